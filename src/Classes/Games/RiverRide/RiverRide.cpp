/*
 * Assembles the ride and keeps it in step. Each frame the boat's speed scrolls the road, the
 * road's progress shifts the backdrop, and the boat eases to a height that depends on its speed. A
 * slower chain of waits refreshes the progress bar, and the arrows act on the boat alone. Passing
 * the finish starts the closing waits, while a pause also shifts the start time so that paused
 * time is not graded.
 */
#include "Classes/Games/RiverRide/RiverRide.hpp"

#include <algorithm>
#include <cmath>

#include "AppContext.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "engine/Image.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"

namespace Classes::Games::RiverRide {
namespace {

// The backdrop's bottom edge goes from H to 4 H over the ride. Being 4.5 screens tall, its top
// then stands at -0.5 H, so the screen stays covered.
constexpr double kBackdropScreens = 4.5, kBackdropTravel = 3;
constexpr double kEasing = 0.1, kRiseBySpeed = 100.0 / 5;
constexpr double kBarMargin = 20, kArrowMargin = 10, kArrowBottom = 5;

void setGamePaused(bool on) {
    if (hasCtx()) ctx().isGamePaused = on;
}
bool gamePaused() { return hasCtx() && ctx().isGamePaused; }

}  // namespace

RiverRide::RiverRide() : GameObject() { pausing = {.tweens = PausedTweens::All, .world = false}; }

std::shared_ptr<RiverRide> RiverRide::construct() {
    auto game = std::make_shared<RiverRide>();
    engine::placeNew(game, nullptr);
    // The build runs after construction, not in the constructor, so that a derived class's hooks
    // are the ones called.
    game->build();
    return game;
}

const std::vector<std::pair<std::string, std::string>>& RiverRide::effects() const {
    static const std::vector<std::pair<std::string, std::string>> list = [] {
        std::vector<std::pair<std::string, std::string>> l;
        for (const char* name : {"paddle", "collision1", "collision2", "collision3", "collision4", "end", "turn"})
            l.emplace_back(name, std::string("Assets/Images/Games/RiverRide/Sounds/") + name + ".mp3");
        return l;
    }();
    return list;
}

void RiverRide::build() {
    const engine::ContentArea& area = engine::rt().content();
    const double W = area.width, H = area.height;
    // The flag lives in the shared context and may still be set from an earlier ride.
    setGamePaused(false);
    Sound::prepare(effects());
    startMs_ = engine::rt().now();

    backdrop_ = engine::newImageRect(this, backdropPicture(), W, kBackdropScreens * H);
    backdrop_->anchorX = 0.5, backdrop_->anchorY = 1;
    backdrop_->x = W / 2, backdrop_->y = H;

    road_ = makeRoad();
    insert(road_);

    player_ = makePlayer();
    // The boat goes in after the road, to be drawn over it, and must have its parent and place
    // before addTail welds parts to it.
    insert(player_);
    player_->x = W / 2;
    player_->y = player_->oy = playerRestY();
    player_->addTail();

    progress_ = Common::ProgressIndicatorVertical::construct();
    insert(progress_);
    progress_->x = W - progress_->width() - kBarMargin;
    progress_->y = (H - progress_->height()) / 2;
    progress_->setPC(0.01);

    onEachFrame([this](double) { step(); });
    progressLoop();
    buildArrows();
}

void RiverRide::step() {
    const double s = player_->getSpeed();
    road_->update(s);
    if (!finished_ && road_->getEndingY() > player_->y) {
        // Set before anything else happens, as the finish condition can hold on later frames and
        // the closing must start only once.
        finished_ = true;
        player_->setFinished();
        endSequence();
    }
    moveBoat();
    const double H = engine::rt().content().height;
    backdrop_->y = H + road_->getCurrentHeight() / road_->getMaxHeight() * kBackdropTravel * H;
}

void RiverRide::moveBoat() {
    // With a rest height of 250 the target is 220 at speed 1.5 and 270 at -1.
    const double target = player_->oy - player_->speed() * kRiseBySpeed;
    // Each frame covers a tenth of the gap: from 250 toward 220 come 247, then 244.3. The easing
    // starts from lastY, not y, so shifts from the physics don't add up; the first frame has no
    // lastY and takes the target directly.
    const double y = player_->lastY ? *player_->lastY + (target - *player_->lastY) * kEasing : target;
    player_->y = y;
    player_->lastY = y;
}

double RiverRide::progressFraction() const {
    const double H = engine::rt().content().height;
    // The extra half screen keeps the bar just short of full: 15 screens out of 15.5 is about
    // 0.97.
    return road_->getCurrentHeight() / (road_->getMaxHeight() + 0.5 * H);
}

void RiverRide::progressLoop() {
    after(kProgressWaitMs, [this] {
        // The bar is written before the test, so it gets one last value after the finish.
        progress_->setPC(std::min(1.0, progressFraction()));
        if (!finished_ && !gamePaused()) progressLoop();
    });
}

void RiverRide::takeRideTime() {
    // Rounds to the nearest second: 69.4 s counts as 69 and grades three, 69.5 s counts as 70 and
    // grades two.
    rideSeconds_ = static_cast<int>(std::lround((engine::rt().now() - startMs_) / 1000));
    grade_ = gradeOf(rideSeconds_);
}

void RiverRide::endSequence() {
    // The time is read after this wait and so includes its half second; completion follows 2.5
    // seconds after the finish.
    after(kFirstEndWaitMs, [this] {
        takeRideTime();
        // Every ride earns three stars; the grade is kept for whoever wants it.
        after(kSecondEndWaitMs, [this] { sendCompletion(kGameOverEvent, 3); });
    });
}

void RiverRide::buildArrows() {
    arrows_ = engine::newGroup(this);
    leftArrow_ = makeArrow(true);
    rightArrow_ = makeArrow(false);
    const engine::ContentArea& area = engine::rt().content();
    leftArrow_->x = kArrowMargin;
    rightArrow_->x = area.width - rightArrow_->width() / 2 - kArrowMargin;
    arrows_->y = area.height - arrows_->height() / 2 - kArrowBottom;
}

std::shared_ptr<Graphics::Button::SheetButton> RiverRide::makeArrow(bool left) {
    const char* frame = left ? "btn-arr-left" : "btn-arr-right";
    auto button = Graphics::Button::constructFromSheet({.on = frame, .off = frame, .parent = arrows_.get(), .sc = 1});
    button->name = left ? "arrow-left" : "arrow-right";
    // Measured before the touch area is added, which would enlarge the button's bounds.
    const double w = button->width(), h = button->height();
    // The touch area: twice the picture, reaching inward and upward from it.
    auto area = engine::newRect(button.get(), 0, 0, 2 * w, 2 * h);
    area->anchorX = area->anchorY = 0;
    area->x = left ? 0 : -w;
    area->y = -h;
    area->setAlpha(0);
    // A fully transparent object gets no touches unless this is set.
    area->isHitTestable = true;
    button->setTouch([this, left](engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Began)
            onArrowBegan(left);
        else if (e.phase == engine::TouchPhase::Ended || e.phase == engine::TouchPhase::Cancelled)
            player_->stopMove();
        return true;
    });
    return button;
}

void RiverRide::onArrowBegan(bool left) {
    if (left) {
        player_->moveLeft();
        player_->switchSide("left");
    } else {
        player_->moveRight();
        player_->switchSide("right");
    }
}

void RiverRide::pause() {
    // A second pause would overwrite the pause's start and lose the time already spent in it.
    if (gamePaused()) return;
    GameObject::pause();
    setGamePaused(true);
    pauseStartMs_ = engine::rt().now();
    player_->stopLoop();
}

void RiverRide::resume() {
    if (!gamePaused()) return;
    GameObject::resume();
    player_->startLoop();
    setGamePaused(false);
    // A ride started at 0 s and paused from 20 s to 50 s now counts from 30 s, so finishing at 100
    // s reads as 70.
    startMs_ += engine::rt().now() - pauseStartMs_;
}

void RiverRide::clean() {
    GameObject::clean();
    // The boat's step is registered with the runtime by the boat itself, so it is stopped here
    // along with its sound.
    player_->stopLoop();
}

}  // namespace Classes::Games::RiverRide
