/*
 * Runs the game from two sources: a timer that rearms itself and adds flies up to the limit, and
 * touches that swat them. A swat poses the dinosaur, takes the fly out of play and counts it, then
 * either ends the game or startles the flies left. The count of flies out gates the spawning,
 * while the live list names those that can still be startled; a swat must lower both.
 */
#include "Classes/_____OLD___Games/TapFly/TapFly.hpp"

#include <algorithm>
#include <string>

#include "Classes/Fx/CloudEmitter.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/utils.hpp"
#include "engine/Input.hpp"
#include "engine/Runtime.hpp"
#include "engine/Timer.hpp"

namespace Classes::old_games::TapFly {
namespace {

constexpr double kWanderRange = 100;
constexpr double kPuffRadius = 40, kPuffThickness = 1, kPuffMs = 400, kPuffFromAlpha = 1, kPuffToAlpha = 0.3;
constexpr double kPuffW = 39.5, kPuffH = 35, kPuffEveryMs = 10;
constexpr int kPuffClouds = 10;
constexpr double kCloudPuffDelayMs = 180, kGameOverDelayMs = 200;
constexpr const char* kCloud = "Assets/Images/Games/common/cloud.png";

double randomWhole(double lo, double hi) { return static_cast<double>(engine::rt().random().range(lo, hi)); }

// A whole number in one of two ranges, picked at even odds.
double eitherOf(double lo1, double hi1, double lo2, double hi2) {
    return utils::plusOrMinus() < 0 ? randomWhole(lo1, hi1) : randomWhole(lo2, hi2);
}

}  // namespace

std::shared_ptr<TapFly> TapFly::construct(double w, double h) {
    auto game = std::make_shared<TapFly>(w, h);
    game->build();
    return game;
}

TapFly::TapFly(double w, double h) : LegacyGame(kFlyTag), w_(w), h_(h) { pausing.world = false; }

void TapFly::build() {
    dino_ = Dino::construct(w_, h_);
    insert(dino_);
    dino_->x = 0.5 * w_, dino_->y = h_;
    KitParts::setScale(*dino_, KitParts::globalScale());
    // Hears only the touches no object keeps: a swat looks at its fly itself.
    screenListener_ = engine::rt().input().addScreenTouchListener(*this, [this](engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Began) dino_->lookAt(e.x, e.y);
        return false;
    });
    countTimer();
}

// The first fly is already counted by the initial 1 of `onScreen_`, so it is made here without
// raising the count.
void TapFly::show() {
    generateFly();
    startGeneratingFlyes();
}

void TapFly::clean() {
    if (screenListener_) engine::rt().input().removeListener(screenListener_);
    // Zeroing the id keeps a second call from removing the listener again.
    screenListener_ = 0;
    LegacyGame::clean();
}

// Each timer fires once and arms a new one with a fresh delay, so the gaps vary between 900 and
// 2300 ms. It rearms even when five flies are out, so a place freed by a swat is filled at a later
// firing.
void TapFly::startGeneratingFlyes() {
    // A plain timer of the game: the cycle runs on through a pause and only makes no fly.
    engine::rt().timers().performWithDelay(
        randomWhole(900, 2300),
        [this](engine::TimerEvent&) {
            if (onScreen_ < kMostFlies && !isPaused()) {
                ++onScreen_;
                generateFly();
            }
            startGeneratingFlyes();
        },
        1, self());
}

void TapFly::generateFly() {
    auto fly = Fly::construct();
    insert(fly);
    // Two bands on each axis keep new flies off the middle: with w 1000, x falls in 250 to 400 or
    // 600 to 750. The place must be set before `move`, which takes it as the home.
    fly->x = eitherOf(0.25 * w_, 0.4 * w_, 0.6 * w_, 0.75 * w_);
    fly->y = eitherOf(0.3 * h_, 0.45 * h_, 0.6 * h_, 0.8 * h_);
    fly->move(kWanderRange);
    engine::addTouchListener(*fly, *this, [this, f = fly.get()](engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Began && !f->swatted) swat(f->selfAs<Fly>());
        return true;  // every touch on a fly is the fly's
    });
    live_.push_back(fly);
    Sound::play("fly" + std::to_string(static_cast<int>(randomWhole(1, 3))));
}

// Ten emits 10 ms apart spread the puff over about 100 ms. The timer's callback holds only a bare
// pointer to the group, which is why the group has to be the timer's owner.
void TapFly::puffAt(double x, double y) {
    auto emitter = Fx::CloudEmitter::createEmitter(kPuffRadius, kPuffThickness, kPuffMs, kPuffFromAlpha, kPuffToAlpha, kCloud,
                                                   kPuffW, kPuffH);
    auto group = engine::newGroup(this);
    // Owned by the puff's group: its removal stops the emits.
    engine::rt().timers().performWithDelay(
        kPuffEveryMs, [emitter, g = group.get(), x, y](engine::TimerEvent&) { emitter->emit(g, x, y); }, kPuffClouds, group);
}

// The fly's place is copied first, since the puff, the tail, the eyes and the startled flies all
// work from that one point.
void TapFly::swat(const std::shared_ptr<Fly>& fly) {
    const double px = fly->x, py = fly->y;
    puffAt(px, py);
    dino_->hitTail(px, py);
    Sound::play(randomWhole(1, 2) == 1 ? "hit1" : "hit2");
    Classes::Games::waitOn(selfAs<TapFly>(), kCloudPuffDelayMs, [](TapFly&) { Sound::play("cloud-puff"); });
    dino_->lookAt(px, py);
    fly->swatted = true;
    fly->isVisible = false;
    fly->stop();
    // The fly must leave the list before the others are startled: at distance 0 from its own swat
    // it would pass the test for closeness and dash.
    std::erase(live_, fly);
    --onScreen_;
    ++swatted_;
    // Equality lets the end come once: a further swat during the 200 ms wait makes 41 and does not
    // match. The stars are worked out before the wait, so the delay costs the player nothing.
    if (swatted_ == kGoal) {
        stopCounting();
        const int stars = kStarLimits.starsFor(seconds());
        Classes::Games::waitOn(selfAs<TapFly>(), kGameOverDelayMs, [stars](TapFly& g) { g.sendGameOver(stars); });
        return;
    }
    for (const auto& other : std::vector<std::shared_ptr<Fly>>(live_)) other->runAway(px, py, w_, h_);
}

View TapFly::shown() const {
    View v;
    v.swatted = swatted_;
    v.onScreen = onScreen_;
    for (const auto& f : live_) v.flies.push_back({{f->x, f->y}, f.get()});
    return v;
}

}  // namespace Classes::old_games::TapFly
