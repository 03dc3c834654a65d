#pragma once
// The candy catch: twenty candies, each on a new chain swinging above the screen; a swipe cuts
// the chain and the candy drops, into the sack or onto the floor. After the twentieth the unicorn
// pops out of the sack and the game ends with one to three stars by the share caught. A pause
// holds the "Candy" tag (the swing, the game's waits) and the world, as the default does.
#include <memory>

#include "Classes/Common/Stars.hpp"
#include "Classes/Games/CandyCatch/Rope.hpp"
#include "Classes/Games/CandyCatch/Sack.hpp"
#include "Classes/Games/GameObject.hpp"
#include "engine/Shapes.hpp"

namespace Classes::Games::CandyCatch {

inline constexpr const char* kGameEndEvent = "onGameEnd";
inline constexpr const char* kTutorialKey = "seftecandy";

class CandyCatch : public GameObject {
public:
    static constexpr int kTotal = 20;
    static constexpr double kRemoveRopeMs = 1000, kNextRopeMs = 2000;
    static constexpr double kUnicornMs = 4000, kEndMs = 3500;

    // The game with the sack's base line at sackY; the first candy comes at once.
    static std::shared_ptr<CandyCatch> construct(double sackY);

    // Stars for a number caught out of the total: a share of 0.33 or less gives 1, up to 0.66
    // gives 2, above gives 3.
    static int starsFor(int caught, int total = kTotal);

    CandyCatch() : GameObject(kCandyTag) {}

    void addRope();
    void restartStage();
    void clean() override;

    // State, for the scene and for tests.
    int ropesMade() const { return ropesMade_; }
    int caught() const { return caught_; }
    Rope* currentRope() const { return rope_.get(); }
    Sack* sack() const { return sack_.get(); }
    Common::Stars::StarBar* starBar() const { return stars_.get(); }
    engine::DisplayObject* floorStrip() const { return floor_.get(); }

private:
    void buildScenery(double W, double H);
    void onCut();
    void onSackAdded();
    void endGame();
    void showTutorial();

    int ropesMade_ = 0, caught_ = 0;
    std::shared_ptr<Sack> sack_;
    std::shared_ptr<Rope> rope_;
    std::shared_ptr<Common::Stars::StarBar> stars_;
    std::shared_ptr<engine::Rect> floor_, leftWall_, rightWall_;
};

// The effects the game registers at every construction: name and file.
const std::vector<std::pair<std::string, std::string>>& candyCatchEffects();

}  // namespace Classes::Games::CandyCatch
