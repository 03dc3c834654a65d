#pragma once
// The ball-throw game of the older kit: two ledges with a dinosaur walking on each; the child
// flicks a ball up, a ball that strikes a dinosaur knocks it flat and another climbs up later.
// Twelve knocked out end the game with stars by the seconds played since it was built, less the
// pauses. Its pause holds every tween of the app but not the world: a ball in flight flies on.
#include <memory>
#include <vector>

#include "Classes/_____OLD___Games/BallThrow/Stage.hpp"
#include "Classes/_____OLD___Games/LegacyGame.hpp"
#include "Classes/_____OLD___Games/Utils/PhysicsWalls.hpp"
#include "engine/Geometry.hpp"

namespace Classes::old_games::BallThrow {

// Seconds rounded halves up: below 70 give 3 stars, below 90 give 2.
inline constexpr StarLimits kStars{69, 89};

struct DinoView {
    engine::Vec2 at{};
    int levelIndex = 1;
    bool facesRight = true, out = false;
    double speed = 0;  // units a second along its walk
    double homeY = 0;
};

struct View {
    engine::Vec2 ball{};
    bool ballWaiting = false;  // still, visible, not thrown: a flick may start on it
    int passedLevel = 0;
    bool hasHit = false;
    std::vector<DinoView> dinos;
    int knockedOut = 0;
    bool flicking = false;
};

class BallThrow : public LegacyGame, public Shows<View> {
public:
    static std::shared_ptr<BallThrow> construct();
    static int secondsOf(double ms);

    BallThrow();
    void pause() override;
    void resume() override;
    void clean() override;

    View shown() const override;
    Stage& stage() const { return *stage_; }
    double playedMs() const;

private:
    void build();
    void complete();

    std::shared_ptr<Utils::PhysicsWalls::WallGroup> walls_;
    std::shared_ptr<Stage> stage_;
    double startMs_ = 0, pausedAtMs_ = 0;
    bool over_ = false;
};

std::shared_ptr<Classes::Games::GameObject> buildForScene();

}  // namespace Classes::old_games::BallThrow
