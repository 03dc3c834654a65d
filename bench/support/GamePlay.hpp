#pragma once
// A game played in the bench's process: the whole app at 540x960 with virtual audio (its log
// off), a fixed seed, no tutorial hands, entered straight from the main menu. A frame is one
// step of the runtime, drawn (and finished on the GPU) when there is a renderer.
#include <memory>
#include <string>

#include "Classes/Games/GameObject.hpp"
#include "engine/Driver.hpp"
#include "engine/Runtime.hpp"

namespace benchsupport {

class GamePlay {
public:
    GamePlay(std::string scene, bool render);
    ~GamePlay();
    GamePlay(const GamePlay&) = delete;
    GamePlay& operator=(const GamePlay&) = delete;

    bool drawing() const { return rendering_; }
    engine::Runtime& runtime() { return *rt_; }
    engine::Driver& driver() { return *driver_; }
    // The game of the scene showing, as its own class; null elsewhere.
    template <class Game>
    Game* game() { return dynamic_cast<Game*>(gameObject()); }

    // The scene afresh, through the menu, settled for `settleMs`.
    void enterGame(double settleMs = 1500);
    void frame();

private:
    Classes::Games::GameObject* gameObject();
    void go(const std::string& scene);

    std::string scene_;
    std::unique_ptr<engine::Runtime> rt_;
    std::unique_ptr<engine::Driver> driver_;
    bool rendering_ = false;
};

}  // namespace benchsupport
