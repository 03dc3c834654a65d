#pragma once
// The feeding game: a dinosaur behind a table asks for a food in a speech bubble, three foods
// fly onto the table, and the child drags the wanted one into its mouth. Eight feedings end the
// game with 1 to 3 stars by the seconds played. The dinosaur's eyes look round while it asks,
// then follow the child's finger.
#include <memory>
#include <vector>

#include "Classes/_____OLD___Games/Feeding/Dino.hpp"
#include "Classes/_____OLD___Games/Feeding/Table.hpp"
#include "Classes/_____OLD___Games/LegacyGame.hpp"
#include "engine/Geometry.hpp"

namespace Classes::old_games::Feeding {

inline constexpr int kGoal = 8;
inline constexpr StarLimits kStars{65, 95};

// What the screen shows now, for drivers and tests.
struct FeedingView {
    struct ShownFood {
        int kind = 0;
        engine::Vec2 centre;  // on screen
        bool takesTouches = false;
        bool atItsPlace = false;  // on the table at its own place, upright
    };
    int wanted = 0;          // the kind in the bubble (0 before the first request)
    bool bubbleShown = false;
    std::vector<ShownFood> foods;  // the current set, in its order on the table
    engine::Bounds mouth;          // the mouth's screen bounds
    int feedings = 0;
    bool held = false, idle = true, finished = false, following = false;
};

class Feeding : public LegacyGame, public Shows<FeedingView> {
public:
    Feeding() : LegacyGame(kFeedingTag) { pausing.world = false; }
    static std::shared_ptr<Feeding> construct();

    void show() override;
    void pause() override;
    void resume() override;
    void clean() override;

    FeedingView shown() const override;
    Dino& dino() const { return *dino_; }
    Table& table() const { return *table_; }

private:
    void build();
    // A tween of the game group with the tag: the pause holds it only when it already runs.
    void tagWait(double ms, std::function<void()> fn);
    // A plain wait of `ms` that runs on through a pause and never blocks the screen.
    void plainWait(double ms, std::function<void()> fn);
    void scheduleRequest(double ms);
    void request();
    void followEyes();
    void randomSound();
    void onFoodDropped(TableFood& food);
    void rightFood(TableFood& food);
    void closeRequest();
    void finish();

    std::shared_ptr<Dino> dino_;
    std::shared_ptr<Table> table_;
    bool held_ = false, idle_ = true, finished_ = false;
    int feedings_ = 0, nextSet_ = 1, nextCleared_ = 1;
    engine::ListenerId follower_ = 0;
};

}  // namespace Classes::old_games::Feeding
