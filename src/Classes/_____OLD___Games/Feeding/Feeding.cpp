/*
 * Runs the feeding game as a chain of timed steps: a request shows the wanted food in a bubble,
 * the table brings a set of foods, and the child drops one on the mouth. A wrong food goes back
 * and the same request stands; the right one is eaten, the request is closed and the next is
 * scheduled, until the goal is reached and the stars are sent. The table reports to the game
 * through callbacks set in build. Held and idle flags decide whether the random calls are heard.
 */
#include "Classes/_____OLD___Games/Feeding/Feeding.hpp"

#include "AppContext.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/Util/Collision.hpp"
#include "Classes/Util/Overlay.hpp"
#include "engine/Easing.hpp"
#include "engine/Input.hpp"
#include "engine/Runtime.hpp"

namespace Classes::old_games::Feeding {
namespace {

constexpr double kDinoAcross = 0.8, kDinoRise = 0.4, kBelowScreen = 100, kRiseMs = 400;
constexpr double kFirstRequestMs = 500, kBubbleDelayMs = 200, kFoodsAfterMs = 1000, kFollowAfterMs = 3500;
constexpr double kIdleAfterDropMs = 2000, kSmileMs = 1800, kMouthBackMs = 2500, kCloseMs = 3000;
constexpr double kNextAfterCloseMs = 1500, kNextRequestMs = 2000, kEndWaitMs = 3000, kEndTweenMs = 200;
constexpr double kEatLeftOfDino = 40;
constexpr int kCallMinMs = 7000, kCallMaxMs = 9000, kKinds = 9;

}  // namespace

std::shared_ptr<Feeding> Feeding::construct() {
    auto game = std::make_shared<Feeding>();
    engine::placeNew(game, nullptr);
    game->build();
    return game;
}

void Feeding::build() {
    const engine::ContentArea& area = engine::rt().content();
    const double gs = ctx().globalScale;
    table_ = Table::construct();
    insert(table_);
    table_->y = area.height - table_->height();
    dino_ = Dino::construct();
    insert(dino_);
    dino_->x = (area.width - dino_->width()) * kDinoAcross;
    // The scale is not set yet, so the height is multiplied by it here. With the table at 600, a
    // rig 300 high and a scale of 0.5, the dinosaur rests at 600 - 300 * 0.5 * 0.4 = 540.
    const double restY = table_->y - dino_->height() * gs * kDinoRise;
    dino_->xScale = dino_->yScale = gs;
    // The dinosaur was added after the table, so the table is brought forward to cover its lower
    // part.
    table_->toFront();
    dino_->y = area.height + kBelowScreen;
    engine::TweenOptions rise;
    rise.time = kRiseMs;
    rise.tag = kFeedingTag;
    rise.easing = engine::easing::outExpo;
    rise.set("y", restY);
    engine::rt().tweens().to(dino_, std::move(rise));

    table_->onFoodIn = [this] {
        dino_->stopTailFlap();
        // Called for each new set, but the arms keep flapping from the first one until finish, so
        // later calls change nothing.
        dino_->startArmFlap();
    };
    table_->onFoodPickedUp = [this] {
        held_ = true;
        idle_ = false;
        dino_->sayA();
    };
    table_->onFoodDropped = [this](TableFood& food) { onFoodDropped(food); };
}

// Waits as a tween on the game itself with the shared tag, so pausing the tag holds the wait, and
// cancelling the game's tweens drops it.
void Feeding::tagWait(double ms, std::function<void()> fn) {
    engine::TweenOptions wait;
    wait.time = ms;
    wait.tag = kFeedingTag;
    wait.onComplete = [this, fn = std::move(fn)] {
        if (!isCleaned()) fn();
    };
    engine::rt().tweens().to(self(), std::move(wait));
}

void Feeding::plainWait(double ms, std::function<void()> fn) {
    Util::Overlay::overlayAndWait(ms, std::move(fn), true, self());
}

void Feeding::show() {
    scheduleRequest(kFirstRequestMs);
    randomSound();
    countTimer();
}

void Feeding::pause() {
    if (isPaused()) return;
    LegacyGame::pause();  // the tag's tweens as they are now
    dino_->isPaused = table_->isPaused = true;
}

void Feeding::resume() {
    if (!isPaused()) return;
    // Cleared before the tweens resume, or one that starts then would see the flag and pause the
    // tag again.
    dino_->isPaused = table_->isPaused = false;
    LegacyGame::resume();
}

void Feeding::clean() {
    if (follower_ && engine::Runtime::current()) engine::rt().input().removeListener(follower_);
    // Zeroed so that a second clean does not remove the listener again.
    follower_ = 0;
    LegacyGame::clean();
}

// --- requests ------------------------------------------------------------------------------------------

void Feeding::scheduleRequest(double ms) {
    plainWait(ms, [this] { request(); });
}

// The looks follow one another without overlap: 0 to 300 ms, 800 to 1100, 1500 to 2500 and 2500 to
// 3000. Following touches begins at 3500, after the last of them.
void Feeding::request() {
    const engine::ContentArea& area = engine::rt().content();
    const double W = area.width, H = area.height;
    dino_->showDialog(static_cast<int>(engine::rt().random().range(1, kKinds)), kBubbleDelayMs);
    dino_->startTailFlap();
    dino_->animatedLookAt(300, 0, W, 0);
    dino_->animatedLookAt(300, 800, W, H);
    dino_->animatedLookAt(1000, 1500, W / 2, H);
    dino_->animatedLookAt(500, 2500, W / 2, W / 2);
    // The bubble starts after 200 ms and takes 800, so it is fully shown as the foods are called
    // in.
    plainWait(kFoodsAfterMs, [this] { table_->showFood(dino_->getFoodIndex(), nextSet_++); });
    plainWait(kFollowAfterMs, [this] { followEyes(); });
}

void Feeding::followEyes() {
    // Each request ends up here, but one listener serves the whole game.
    if (follower_) return;
    follower_ = engine::rt().input().addScreenTouchListener(*this, [this](engine::TouchEvent& e) {
        dino_->lookAt(e.x, e.y);
        return false;
    });
}

void Feeding::randomSound() {
    const auto ms = static_cast<double>(engine::rt().random().range(kCallMinMs, kCallMaxMs));
    tagWait(ms, [this] {
        if (idle_ && !finished_) Sound::playSingle(engine::rt().random().range(1, 2) == 1 ? "dino1" : "dino2");
        // Schedules the next call whether or not this one was heard, so the chain runs on until
        // the game's tweens are cancelled.
        randomSound();
    });
}

// --- drops ------------------------------------------------------------------------------------------------

void Feeding::onFoodDropped(TableFood& food) {
    held_ = false;
    tagWait(kIdleAfterDropMs, [this] {
        // Looks at the state when the wait ends: a food picked up again in the meantime keeps the
        // game from counting as idle.
        if (!held_) idle_ = true;
    });
    // Tested before placeBack, which moves the food away from where it was dropped.
    const bool onMouth = Util::Collision::hasCollided(food.picture.get(), dino_->getMouth().get());
    if (onMouth && food.getIndex() == dino_->getFoodIndex()) {
        rightFood(food);
        return;
    }
    food.placeBack();
    dino_->startTailFlap();
    if (onMouth)
        dino_->sayNo();
    else
        dino_->sayDefault();
}

// Without a pause, the smile comes at 1800 ms, the normal mouth at 2500 and the close at 3000. The
// next request follows 1500 + 500 ms later, 5000 ms after the bite.
void Feeding::rightFood(TableFood& food) {
    ++feedings_;
    dino_->sayEat();
    // The x is the dinosaur's, taken in the food group's frame as it is: the food shrinks on
    // its way there, whatever lies at that x.
    food.eat(dino_->x - kEatLeftOfDino);
    plainWait(kSmileMs, [this] { dino_->saySmile(); });
    plainWait(kMouthBackMs, [this] { dino_->sayDefault(); });
    // The last feeding skips closeRequest, so its bubble stays up and no new request is scheduled.
    if (feedings_ >= kGoal) {
        finish();
        return;
    }
    plainWait(kCloseMs, [this] { closeRequest(); });
}

void Feeding::closeRequest() {
    dino_->hideDialog();
    table_->hideFood(nextCleared_++);
    plainWait(kNextAfterCloseMs, [this] { scheduleRequest(kFirstRequestMs); });
}

void Feeding::finish() {
    finished_ = true;
    dino_->stopArmFlap();
    stopCounting();
    // Counted now, so the waits before the end do not cost the child any stars.
    const int stars = kStars.starsFor(seconds());
    plainWait(kEndWaitMs, [this, stars] {
        // This second wait carries the tag, so a paused game does not send its result until it
        // resumes.
        tagWait(kEndTweenMs, [this, stars] {
            engine::rt().tweens().cancel(this);  // the random calls end here
            sendGameOver(stars);
        });
    });
}

// --- the view ----------------------------------------------------------------------------------------------

FeedingView Feeding::shown() const {
    FeedingView v;
    v.wanted = dino_->getFoodIndex();
    v.bubbleShown = dino_->dialog() != nullptr;
    for (const auto& food : table_->currentSet()) {
        if (food->picture->isRemoved()) continue;
        const engine::Bounds b = food->picture->contentBounds();
        const auto& p = *food->picture;
        // The last value tells whether the food lies untouched at its own place: same x and y, and
        // not turned.
        v.foods.push_back({food->getIndex(), {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2},
                           p.acceptsTouches() && food->hasTouch(), p.x == food->ox && p.y == food->oy && p.rotation == 0});
    }
    v.mouth = dino_->getMouth()->contentBounds();
    v.feedings = feedings_;
    v.held = held_, v.idle = idle_, v.finished = finished_, v.following = follower_ != 0;
    return v;
}

}  // namespace Classes::old_games::Feeding
