/*
 * Runs the race frame by frame: the player's speed is stepped first, then sets the loop's volume
 * and pitch, the road's roll and the car's height on the screen. Once the finish line passes the
 * car, the speed falls while a wait runs towards the game over. The stars come from the time since
 * startMs_, which resume moves forward to leave pauses out.
 */
#include "Classes/_____OLD___Games/Racing/Racing.hpp"

#include <algorithm>
#include <cmath>

#include "AppContext.hpp"
#include "Classes/Games/GameObject.hpp"
#include "engine/Runtime.hpp"

namespace Classes::old_games::Racing {
namespace {

constexpr const char* kLoop = "Racing-Loop";
constexpr double kHomeAbove = 150, kRiseAtTop = 100, kEasing = 0.1;
constexpr double kArrowMargin = 10, kArrowBottom = 5;

void setGamePaused(bool on) {
    if (hasCtx()) ctx().isGamePaused = on;
}
bool gamePaused() { return hasCtx() && ctx().isGamePaused; }
double now() { return engine::rt().now(); }

}  // namespace

Racing::Racing() : LegacyGame() { pausing = {.tweens = PausedTweens::None, .world = false}; }

std::shared_ptr<Racing> Racing::construct() {
    auto game = std::make_shared<Racing>();
    engine::placeNew(game, nullptr);
    game->build();
    return game;
}

std::shared_ptr<Classes::Games::GameObject> buildForScene() { return Racing::construct(); }

// 69499 ms gives 69 and 69500 gives 70, just past the limit for three stars.
int Racing::secondsOf(double ms) { return static_cast<int>(std::floor(ms / 1000 + 0.5)); }

void Racing::build() {
    const auto& area = engine::rt().content();
    // The flag is app-wide: left set from before, it would hold this race from its first frame.
    setGamePaused(false);
    startMs_ = now();
    road_ = Road::construct();
    insert(road_);
    player_ = Player::construct();
    insert(player_);
    player_->x = area.width / 2;
    player_->y = player_->oy = area.height - kHomeAbove;
    loop_ = Sound::playLoopWithSource(kLoop);
    onEachFrame([this](double) {
        if (gamePaused()) return;
        player_->speedStep();
        step();
    });
    buildArrows();
}

void Racing::step() {
    const double s = player_->getSpeed();
    // At speed 5 the volume is about 0.71 and the pitch 1; near a standstill both stay at 0.1, so
    // the loop never falls silent by itself.
    if (auto* sound = hasCtx() ? ctx().sound_controls.get() : nullptr) sound->setLoopVolume(loop_.channel, std::max(0.1, s / 7));
    loop_.source.setPitch(std::max(0.1, s / 5));
    road_->update(s);
    // The line is past the car once its y is the greater; finished_ keeps later frames from
    // starting the end again.
    if (!finished_ && road_->getEndingY() > player_->y) {
        finished_ = true;
        player_->setFinished();
        startEnd();
    }
    moveCar(s);
}

void Racing::moveCar(double s) {
    // At speed 5 the car aims 100 above oy, at 0.1 only 2 above. Each frame covers a tenth of the
    // way left, reckoned from lastY so that whatever physics did to y is overridden; the first
    // frame goes straight to the target.
    const double target = player_->oy - s / 5 * kRiseAtTop;
    const double y = player_->lastY ? *player_->lastY + (target - *player_->lastY) * kEasing : target;
    player_->y = y;
    player_->lastY = y;
}

void Racing::startEnd() {
    // Not the game's wait: the end comes during a pause too, and counts it.
    Classes::Games::waitOn(selfAs<Racing>(), kEndWaitMs, [](Racing& g) {
        // The clock is read when the wait ends, so its 2500 ms count: a line crossed at 67 s rates
        // as 70 s, two stars.
        g.sendGameOver(kStars.starsFor(secondsOf(now() - g.startMs_)));
    });
}

void Racing::buildArrows() {
    const auto& area = engine::rt().content();
    auto row = engine::newGroup(this);
    leftArrow_ = makeArrow(true, *row);
    rightArrow_ = makeArrow(false, *row);
    leftArrow_->x = kArrowMargin;
    rightArrow_->x = area.width - rightArrow_->contentBounds().width() - kArrowMargin;
    row->y = area.height - row->contentBounds().height() - kArrowBottom;
}

std::shared_ptr<Graphics::Button::SheetButton> Racing::makeArrow(bool left, engine::Group& row) {
    const char* frame = left ? "arr-left" : "arr-right";
    auto button = Graphics::Button::constructFromSheet({.on = frame, .off = frame, .parent = &row, .sc = 1});
    button->name = left ? "racing-arrow-left" : "racing-arrow-right";
    button->setTouch([this, left](engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Began) {
            if (left) player_->moveLeft();
            else player_->moveRight();
        } else if (e.phase == engine::TouchPhase::Ended || e.phase == engine::TouchPhase::Cancelled) {
            player_->stopMove();
        }
        return true;
    });
    return button;
}

void Racing::pause() {
    // A second pause would overwrite pausedAtMs_, and resume would then leave out too little time.
    if (gamePaused()) return;
    GameObject::pause();
    setGamePaused(true);
    pausedAtMs_ = now();
    Sound::stopLoop(loop_.channel);
}

void Racing::resume() {
    if (!gamePaused()) return;
    GameObject::resume();
    // The new play replaces loop_, since step and clean reach the sound through its channel and
    // source.
    loop_ = Sound::playLoopWithSource(kLoop);
    setGamePaused(false);
    // A pause from 10000 to 14000 ms moves the start 4000 later, so the race's time does not grow.
    startMs_ += now() - pausedAtMs_;
}

void Racing::clean() {
    LegacyGame::clean();
    Sound::stopLoop(loop_.channel);
}

View Racing::shown() const {
    View v;
    v.speed = player_->getSpeed();
    v.car = {player_->x, player_->y};
    v.carRotation = player_->rotation;
    v.skidding = player_->isSkewing;
    v.finished = finished_;
    v.paused = gamePaused();
    v.rolls = road_->rolls();
    v.endingY = road_->getEndingY();
    v.lowerTileY = road_->lower().y;
    for (const auto& e : road_->spawner().alive()) v.enemies.push_back({{e->x, e->y}, e->kind, e->slotIndex});
    v.loopChannel = loop_.channel;
    return v;
}

}  // namespace Classes::old_games::Racing
