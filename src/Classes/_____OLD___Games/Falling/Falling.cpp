/*
 * Drops fruit and rocks at random intervals for a dinosaur to catch, and keeps the count, the
 * speed and the end of the game. show starts a chain in which each finished wait drops an item and
 * begins the next wait; a pause breaks the chain when the running wait ends, and resume mends it.
 * Items fall by physics and meet one of two sensors: the mouth, which follows the dinosaur's head
 * every frame, and the floor. Both handlers remove the item, and enough caught fruit sets
 * finished_, which ends the drops.
 */
#include "Classes/_____OLD___Games/Falling/Falling.hpp"

#include "AppContext.hpp"
#include "Classes/Graphics/Button.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/_____OLD___Games/Falling/FallingFood.hpp"
#include "Classes/_____OLD___Games/Falling/FallingRock.hpp"
#include "Classes/utils.hpp"
#include "engine/Input.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"

namespace Classes::old_games::Falling {
namespace {

constexpr double kFeetAboveBottom = 75, kMouthRadius = 50, kMouthDx = 25, kMouthDy = 20, kFloorHeight = 50;
constexpr double kArrowInset = 10, kBarAboveBottom = 5, kFirstDropRight = 50;
constexpr int kMinWaitMs = 1000, kMaxWaitMs = 3000, kGuidedFruits = 3, kMostSpeedUps = 2, kRunForSpeedUp = 3;
constexpr double kEndTweenMs = 200;

engine::Physics& world() { return engine::physics(engine::rt()); }

std::shared_ptr<engine::Rect> zone(engine::Group* bar, double x, double y, double w, double h) {
    auto r = engine::newRect(bar, x, y, w, h);
    r->anchorX = r->anchorY = 0;
    r->setAlpha(0);
    // At alpha 0 the rectangle can't be seen, and this flag lets it take touches all the same.
    r->isHitTestable = true;
    return r;
}

}  // namespace

Falling::Falling() : LegacyGame("falling") {
    // The pause holds the world and the seconds only: the walking, the head and the running
    // drop wait go on.
    pausing.tweens = PausedTweens::None;
}

std::shared_ptr<Falling> Falling::construct() {
    auto game = std::make_shared<Falling>();
    engine::placeNew(game, nullptr);
    // Run after make_shared, because build takes weak pointers to the game, which its constructor
    // could not do yet.
    game->build();
    return game;
}

void Falling::build() {
    const engine::ContentArea& area = engine::rt().content();
    // The world is the runtime's, not the game's, so gravity raised in one game would otherwise
    // carry over to the next.
    world().setGravity(0, kStartGravity);
    dino_ = Dino::construct();
    insert(dino_);
    dino_->x = area.width / 2;
    dino_->y = area.height - kFeetAboveBottom * ctx().globalScale;
    buildSensors();
    buildArrows();
}

void Falling::buildSensors() {
    const engine::ContentArea& area = engine::rt().content();
    mouth_ = engine::newCircle(this, 0, 0, kMouthRadius);
    mouth_->anchorX = mouth_->anchorY = 0.5;
    mouth_->isVisible = false;
    world().addBody(*mouth_, {.type = engine::BodyType::Static,
                              .fixtures = {{.isSensor = true, .radius = kMouthRadius}}});
    auto follow = [weak = weakSelf<Falling>()] {
        const auto g = weak.lock();
        if (!g || g->isRemoved()) return;
        const engine::Vec2 head = g->dino_->getHeadPosition();
        // A head whose bounds start at (400, 300) puts the mouth's centre at (425, 320).
        g->mouth_->x = head.x + kMouthDx, g->mouth_->y = head.y + kMouthDy;
    };
    follow();
    mouthStep_ = engine::rt().addFrameListener([follow](double) { follow(); });
    engine::onCollision(*mouth_, *this, [this](engine::CollisionEvent& e) {
        if (e.phase == engine::CollisionPhase::Began) onMouth(e.other);
    });

    // The floor begins at the bottom edge of the screen, so an item counts as missed when it
    // reaches that edge, not at the height of the dinosaur's feet.
    floor_ = engine::newRect(this, 0, area.height, area.width, kFloorHeight);
    floor_->anchorX = floor_->anchorY = 0;
    floor_->isVisible = false;
    world().addBody(*floor_, {.type = engine::BodyType::Static, .fixtures = {{.isSensor = true}}});
    engine::onCollision(*floor_, *this, [this](engine::CollisionEvent& e) {
        if (e.phase == engine::CollisionPhase::Began) onFloor(e.other);
    });
}

void Falling::buildArrows() {
    namespace Button = Classes::Graphics::Button;
    const engine::ContentArea& area = engine::rt().content();
    auto bar = engine::newGroup(this);
    auto left = Button::constructFromSheet({.on = "arr-left", .off = "arr-left", .parent = bar.get(), .sc = 1});
    left->x = kArrowInset;
    auto right = Button::constructFromSheet({.on = "arr-right", .off = "arr-right", .parent = bar.get(), .sc = 1});
    right->x = area.width - right->width() - kArrowInset;
    const double arrowH = left->height();
    bar->y = area.height - kBarAboveBottom - arrowH;
    // The zones: each half of the screen, twice an arrow high, starting an arrow's height less
    // 10 above the bar.
    const double top = kArrowInset - arrowH;
    // In the bar's coordinates: with a screen 600 high and an arrow of 100, the bar is at 495 and
    // the zones run from 405 to 605, 5 past the bottom edge.
    leftZone_ = zone(bar.get(), 0, top, area.width / 2, 2 * arrowH);
    rightZone_ = zone(bar.get(), area.width / 2, top, area.width / 2, 2 * arrowH);
    for (auto [zoneRect, side] : {std::pair{leftZone_, -1}, {rightZone_, 1}}) {
        engine::addTouchListener(*zoneRect, *this, [this, side](engine::TouchEvent& e) {
            if (e.phase == engine::TouchPhase::Began) {
                side < 0 ? dino_->moveLeft() : dino_->moveRight();
                // Kept after the finger lifts, so that a catch while standing still has a side to
                // pass to the dinosaur.
                facing_ = side;
            } else if (e.phase == engine::TouchPhase::Ended || e.phase == engine::TouchPhase::Cancelled) {
                dino_->endMove();
            }
            return true;
        });
    }
}

void Falling::show() {
    generateNewFood();
    countTimer();
}

void Falling::pause() {
    if (isPaused()) return;
    LegacyGame::pause();
}

void Falling::resume() {
    if (!isPaused()) return;
    LegacyGame::resume();
    // A wait that ended during the pause made its item but started no next wait.
    if (!waiting_ && !finished_) generateNewFood();
}

void Falling::destroy() {
    if (mouthStep_ && engine::Runtime::current()) engine::rt().removeFrameListener(mouthStep_);
    mouthStep_ = 0;
    dino_->stopWalking();
    stopCounting();
    // The loop walks a copy, since onDestroyed erases from items_ and would upset a loop over the
    // list itself.
    for (const auto& item : std::vector(items_)) item->destroy();
    LegacyGame::clean();
}

// --- drops ------------------------------------------------------------------------------------------------

void Falling::generateNewFood() {
    // Each of these ends the chain of waits; after a pause only resume starts it again.
    if (finished_ || isPaused() || isCleaned()) return;
    engine::TweenOptions wait;
    wait.time = static_cast<double>(engine::rt().random().range(kMinWaitMs, kMaxWaitMs));
    // The tween is given no values to change and serves as a timer on the game.
    wait.onComplete = [this] {
        // Cleared before the rest: if the game is paused, generateNewFood returns at once, and
        // this is how resume knows that no wait is running.
        waiting_ = false;
        if (isCleaned()) return;
        dropItem();
        generateNewFood();
    };
    waiting_ = true;
    wait_ = engine::rt().tweens().to(self(), std::move(wait));
}

void Falling::dropItem() {
    // Only the front entry is read, 1 for a fruit and anything else for a rock, so each drop is
    // drawn afresh.
    utils::tableShuffle(pattern_);
    std::shared_ptr<FallingItem> item;
    if (first_) {
        first_ = false;
        item = FallingFood::construct(dino_->getHeadPosition().x + kFirstDropRight);
    } else if (pattern_.front() == 1) {
        item = FallingFood::construct();
    } else {
        item = FallingRock::construct();
    }
    // The count stands behind the cast, so rocks don't use it up: after fruit, rock, fruit the
    // next fruit is still the third and gets its white area.
    if (auto* fruit = dynamic_cast<FallingFood*>(item.get()); fruit && ++dropped_ <= kGuidedFruits) fruit->addWhiteArea();
    items_.push_back(item);
    item->onDestroyed = [this](FallingItem& gone) {
        std::erase_if(items_, [&gone](const std::shared_ptr<FallingItem>& i) { return i.get() == &gone; });
    };
    insert(item);
    item->fall();
}

// --- catching -----------------------------------------------------------------------------------------------

void Falling::onMouth(const std::shared_ptr<engine::DisplayObject>& other) {
    FallingItem* item = FallingItem::of(other);
    // An item counts once: one that is already gone is ignored if it meets a sensor again.
    if (!item || item->isGone()) return;
    const bool rock = item->getName() == "rock";
    const auto keep = item->selfAs<FallingItem>();  // removing it may drop the registry's hold
    item->remove();
    if (rock) {
        resetGatheredFruits();
        dino_->hit(facing_);
        Sound::play("rock-hitting");
    } else {
        dino_->eat(facing_);
        increaseGatheredFruits();
        Sound::play("fruit-eating");
    }
}

void Falling::onFloor(const std::shared_ptr<engine::DisplayObject>& other) {
    FallingItem* item = FallingItem::of(other);
    if (!item || item->isGone()) return;
    resetGatheredFruits();
    const auto keep = item->selfAs<FallingItem>();
    item->remove();
}

void Falling::increaseGatheredFruits() {
    ++caught_;
    // Tested for equality, since fruit already in the air can still be caught after the goal and
    // must not end the game a second time.
    if (caught_ == kGoal) {
        finished_ = true;
        // Without this the wait already running would still drop one more item, as its onComplete
        // doesn't look at finished_.
        if (wait_) engine::rt().tweens().cancel(wait_);
        waiting_ = false;
        stopCounting();
        const int stars = kStars.starsFor(seconds());
        engine::TweenOptions end;
        end.time = kEndTweenMs;
        end.onComplete = [this, stars] { sendGameOver(stars); };
        engine::rt().tweens().to(self(), std::move(end));
    }
    if (speedUps_ < kMostSpeedUps) {
        ++run_;
        checkToIncreaseSpeed();
    }
}

void Falling::checkToIncreaseSpeed() {
    if (run_ != kRunForSpeedUp || speedUps_ >= kMostSpeedUps) return;
    ++speedUps_;
    gravity_ += kGravityStep;
    world().setGravity(0, gravity_);
    // The run starts over: six catches without a reset raise the speed at the third and the sixth,
    // and after those two the gravity stays.
    run_ = 0;
}

// --- the view --------------------------------------------------------------------------------------------------

FallingView Falling::shown() const {
    FallingView v;
    for (const auto& item : items_) {
        if (item->isGone()) continue;
        const engine::Bounds b = item->picture->contentBounds();
        const auto* fruit = dynamic_cast<const FallingFood*>(item.get());
        v.items.push_back({fruit != nullptr, {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2}, fruit && fruit->hasWhiteArea()});
    }
    v.dinoX = dino_->x;
    v.walking = dino_->walking();
    v.facing = facing_;
    v.mouth = {mouth_->x, mouth_->y};
    v.leftZone = leftZone_->contentBounds();
    v.rightZone = rightZone_->contentBounds();
    v.caught = caught_, v.dropped = dropped_, v.run = run_, v.speedUps = speedUps_;
    v.gravity = gravity_;
    v.waiting = waiting_, v.finished = finished_;
    return v;
}

}  // namespace Classes::old_games::Falling
