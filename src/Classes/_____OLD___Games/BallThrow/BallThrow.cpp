/*
 * Runs the game around its stage: it sets up the walls and the stage, keeps the playing time and
 * turns that time into stars when the stage reports completion. The clock is a start moment that
 * resume() shifts forward by the length of the pause, so the time played is always one
 * subtraction. shown() copies the state of the ball, the dinosaurs and the flick into a plain
 * view.
 */
#include "Classes/_____OLD___Games/BallThrow/BallThrow.hpp"

#include <cmath>

#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"

namespace Classes::old_games::BallThrow {
namespace {

double now() { return engine::rt().now(); }

}  // namespace

BallThrow::BallThrow() : LegacyGame() { pausing = {.tweens = PausedTweens::All, .world = false}; }

std::shared_ptr<BallThrow> BallThrow::construct() {
    auto game = std::make_shared<BallThrow>();
    engine::placeNew(game, nullptr);
    game->build();
    return game;
}

std::shared_ptr<Classes::Games::GameObject> buildForScene() { return BallThrow::construct(); }

// 69499 ms counts as 69 seconds and earns 3 stars; 69500 ms counts as 70 and earns 2.
int BallThrow::secondsOf(double ms) { return static_cast<int>(std::floor(ms / 1000 + 0.5)); }

void BallThrow::build() {
    startMs_ = now();
    engine::Physics& world = engine::physics(engine::rt());
    if (!world.isRunning()) world.start();
    walls_ = Utils::PhysicsWalls::construct(70, 80, {3, 0.5, 0.3}, 20, 20);
    insert(walls_);
    // No floor: a ball drops out below the screen.
    world.removeBody(*walls_->b);
    stage_ = Stage::construct();
    insert(stage_);
    stage_->addEventListener(kGameCompleteEvent, *this, [this](engine::Event&) {
        complete();
        return false;
    });
}

// During a pause the time stands still at the moment the pause began.
double BallThrow::playedMs() const { return (isPaused() ? pausedAtMs_ : now()) - startMs_; }

void BallThrow::complete() {
    // The result is sent once, even if the stage reports completion again.
    if (over_) return;
    over_ = true;
    sendGameOver(kStars.starsFor(secondsOf(playedMs())));
}

void BallThrow::pause() {
    // A second call must not move pausedAtMs_, or the pause so far would count as play.
    if (isPaused()) return;
    GameObject::pause();
    pausedAtMs_ = now();
}

void BallThrow::resume() {
    if (!isPaused()) return;
    GameObject::resume();
    // Started at 1000, paused at 5000, resumed at 8000: the start becomes 4000, and at 9000 the
    // time played is 5000.
    startMs_ += now() - pausedAtMs_;
}

void BallThrow::clean() {
    stage_->clean();
    LegacyGame::clean();
}

View BallThrow::shown() const {
    View v;
    if (Ball* b = stage_->ball()) {
        v.ball = {b->x, b->y};
        v.ballWaiting = !b->wasThrown && b->isVisible && !stage_->isFlicking();
        v.passedLevel = b->passedLevel;
        v.hasHit = b->hasHit;
    }
    // A ledge without a dinosaur adds no entry. The speed comes from a stride of 100 units in
    // walkMs: 2000 ms gives 50 units a second.
    for (const Ledge* l : {&stage_->near(), &stage_->far()})
        if (l->dino)
            v.dinos.push_back({{l->dino->x, l->dino->y}, l->dino->levelIndex, l->dino->facesRight(), l->dino->isOut,
                               100000 / l->dino->walkMs, l->dino->oy});
    v.knockedOut = stage_->knockedOut();
    v.flicking = stage_->isFlicking();
    return v;
}

}  // namespace Classes::old_games::BallThrow
