#pragma once
// A game played in the bench's process: the bench's app (support/GameBench) with no tutorial
// hands, the game entered straight from the main menu.
#include <string>

#include "Classes/Games/GameObject.hpp"
#include "support/GameBench.hpp"

namespace benchsupport {

class GamePlay : public GameBench {
public:
    GamePlay(std::string scene, bool render);

    bool drawing() const { return rendering(); }
    // The game of the scene showing, as its own class; null elsewhere.
    template <class Game>
    Game* game() { return dynamic_cast<Game*>(gameObject()); }

    // The scene afresh, through the menu, settled for `settleMs`.
    void enterGame(double settleMs = 1500);

private:
    std::string scene_;
};

}  // namespace benchsupport
