/*
 * Runs the game from a still picture to its score. The bubble and the dinosaur are two bodies
 * welded into one, static until the first touch, which frees them and starts both the food chain
 * and the clock. Each touch pushes the pair away from the finger, and a contact with a food leads
 * through eat to endTest, which at kGoal stops the work and sends the stars after a short wait.
 * Meanwhile everyFrame runs two frame counters that decide when the squeezed bubble wobbles and
 * when it goes back to its resting scale.
 */
#include "Classes/_____OLD___Games/Bubbles/Bubbles.hpp"

#include <algorithm>
#include <cmath>

#include "AppContext.hpp"
#include "Classes/Fx/StarsEmitter.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/utils.hpp"
#include "engine/Easing.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::old_games::Bubbles {
namespace {

constexpr const char* kBubblePicture = "Assets/Images/Games/bubbles/bubble.png";
constexpr const char* kHandPicture = "Assets/Images/Games/tap-the-dino/hand-gesture-click.png";
constexpr const char* kStarPicture = "Assets/Images/Games/common/star.png";
constexpr double kRestScale = 1.04;
// Much smaller than the picture: at a scale of 1.25 the body's radius is about 44, while the
// picture is about 201 wide before its resting scale. A food must therefore come well inside the
// picture's box to be touched.
constexpr double kBubbleRadius = 35.31;  // times globalScale
constexpr double kNearCentre = 30;
constexpr double kSettleSpeed = 40;
constexpr double kGameOverDelayMs = 200;
constexpr int kBurstTicks = 10, kStarsPerTick = 2;

engine::Runtime& rt() { return engine::rt(); }
long long randomIn(double lo, double hi) { return rt().random().range(lo, hi); }
double globalScale() { return hasCtx() ? ctx().globalScale : 1.25; }
double bannerHeight() { return hasCtx() && ctx().grayRect ? ctx().grayRect->height() : 0; }

// Puts kTag on the game's tweens in one place, so that a pause, which goes by the tag, holds them
// too.
engine::TweenHandle tweenTo(const std::shared_ptr<engine::DisplayObject>& obj, engine::TweenOptions o) {
    o.tag = kTag;
    return rt().tweens().to(obj, std::move(o));
}

}  // namespace

std::shared_ptr<Bubbles> Bubbles::construct() {
    auto game = std::make_shared<Bubbles>();
    const auto& c = rt().content();
    // The walls start 10 below the banner, or at 10 when there is none.
    game->build(c.width, c.height, bannerHeight() + 10);
    return game;
}

std::shared_ptr<Classes::Games::GameObject> buildForScene() { return Bubbles::construct(); }

void Bubbles::build(double W, double H, double topY) {
    W_ = W, H_ = H;
    walls_ = Utils::PhysicsWallsDynamic::construct(topY, 80, 20, 20, 0, {3, 0.5, 0.8}, {3, 0.5, 0.8}, {3, 0.5, 1.1});
    insert(walls_);
    kinds_ = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    utils::tableShuffle(kinds_);

    const double gs = globalScale();
    hand_ = engine::newImageRect(this, kHandPicture, 46.5 * gs, 94 * gs);
    hand_->anchorX = hand_->anchorY = 0.5;
    hand_->rotation = -45;
    // Unseen until showHand fades it in.
    hand_->setAlpha(0);
    buildBubble(W, H);
    for (int i = 0; i < 2; ++i) {
        const double x = static_cast<double>(randomIn(std::ceil(0.05 * W), std::floor(0.95 * W)));
        // The first foods keep clear of the bubble resting at mid-height: with H at 1000 they lie
        // between 200 and 350 or between 650 and 850. Rounding the lower bound up and the upper
        // one down keeps the whole numbers inside the range.
        const bool above = utils::plusOrMinus() == 1;
        const double y = above ? static_cast<double>(randomIn(std::ceil(0.2 * H), std::floor(0.35 * H)))
                               : static_cast<double>(randomIn(std::ceil(0.65 * H), std::floor(0.85 * H)));
        placeFood(x, y);
    }
    onEachFrame([this](double) { everyFrame(); });
}

void Bubbles::buildBubble(double W, double H) {
    const double gs = globalScale();
    bubble_ = engine::newImageRect(this, kBubblePicture, 160.5 * gs, 163.5 * gs);
    bubble_->name = "bubble";
    bubble_->anchorX = bubble_->anchorY = 0.5;
    bubble_->x = W / 2, bubble_->y = H / 2;
    bubble_->xScale = bubble_->yScale = kRestScale;
    engine::Physics& world = engine::physics(rt());
    engine::FixtureDef film = engine::FixtureDef::circle(kBubbleRadius * gs);
    film.density = 0.2, film.friction = 0.5, film.bounce = 0.5;
    // Static, so the bubble hangs still until moveBubble. Its small gravity share and the
    // dinosaur's large one act on the welded pair together.
    bubbleBody_ = world.addBody(*bubble_, {.type = engine::BodyType::Static, .fixtures = {film}, .gravityScale = 0.25});

    dino_ = Dino::getBubbleDino();
    insert(dino_);
    dino_->x = bubble_->x, dino_->y = bubble_->y;
    dino_->xScale = dino_->yScale = kRestScale;
    engine::FixtureDef core = engine::FixtureDef::circle(10);
    core.density = 0.2, core.friction = 0.5, core.bounce = 0;
    dinoBody_ = world.addBody(*dino_, {.type = engine::BodyType::Static, .fixtures = {core}, .gravityScale = 4});
    // Joined only after the dinosaur has been put on the bubble's centre, since the weld keeps the
    // offset the two bodies have at this moment.
    world.newWeldJoint(*dino_, *bubble_, bubble_->x, bubble_->y);

    // A touch that begins on the dinosaur passes on to the bubble beneath it.
    engine::addTouchListener(*bubble_, *this, [this](engine::TouchEvent& e) {
        onBubbleTouch(e);
        return true;
    });
}

void Bubbles::onBubbleTouch(const engine::TouchEvent& e) {
    if (e.phase != engine::TouchPhase::Began || ended_) return;
    Sound::playSingle("bubbleball-touch");
    // True for the first touch only, as nothing here turns the bodies static again; so the food
    // chain and the clock start once.
    if (!isBubbleMoving()) {
        // Must come before bubbleJump, because a static body does not answer to impulses.
        moveBubble();
        // The hand's later steps are already queued and would make it show again after the alpha
        // is set to 0.
        rt().tweens().cancel(hand_.get());
        hand_->setAlpha(0);
        generateFoodTimer();
        countTimer();
    }
    bubbleJump(e.x, e.y);
}

// The body's type doubles as the mark that the game has begun.
bool Bubbles::isBubbleMoving() const { return bubbleBody_ && bubbleBody_->bodyType() == engine::BodyType::Dynamic; }

void Bubbles::moveBubble() {
    bubbleBody_->setBodyType(engine::BodyType::Dynamic);
    dinoBody_->setBodyType(engine::BodyType::Dynamic);
}

// Both parts get the same scale, so the dinosaur is deformed along with its bubble.
void Bubbles::squeezeTo(double xs, double ys, double ms, engine::Easing easing, double delay) {
    for (const std::shared_ptr<engine::DisplayObject>& part : {std::shared_ptr<engine::DisplayObject>(bubble_),
                                                                std::shared_ptr<engine::DisplayObject>(dino_)}) {
        engine::TweenOptions o;
        o.time = ms, o.delay = delay, o.easing = easing;
        o.set("xScale", xs).set("yScale", ys);
        tweenTo(part, std::move(o));
    }
}

void Bubbles::bubbleJump(double touchX, double touchY) {
    squeezed_ = true;
    // Each touch starts the countdown afresh, so the bubble cannot settle until kSettleFrames have
    // passed since the last one.
    settle_ = kSettleFrames;
    squeezeTo(kRestScale - 0.1, kRestScale - 0.15, 100, engine::easing::outElastic);
    const double bx = bubble_->x, by = bubble_->y;
    bubbleBody_->applyAngularImpulse(static_cast<double>(randomIn(-3, 3)));
    // The push is the vector from the finger to the centre, so it grows with the distance: a touch
    // 40 to the left gives 40 to the right.
    bubbleBody_->applyLinearImpulse(bx - touchX, by - touchY, bx, by);
    // The hop is left out only when the touch is far off on both axes. One that is 50 to the side
    // but 10 below still gets it, on top of the push.
    if (std::abs(touchX - bx) > kNearCentre && std::abs(touchY - by) > kNearCentre) return;
    // Near the centre the push away is weak: a small hop up and away from the touch's side
    // (to the right at the very centre).
    const double up = static_cast<double>(randomIn(5, 10)) / 2;
    // The sideways part is 1.25 to 2.5 or 1.25 to 2, against an upward part of 2.5 to 5, so the
    // hop goes at least as much up as across.
    const double across = static_cast<double>(utils::plusOrMinus() == 1 ? randomIn(5, 10) : randomIn(5, 8)) / 4;
    const double side = touchX > bx ? -1 : 1;
    bubbleBody_->applyLinearImpulse(side * across, -up, bx, by);
}

// Makes two pictures of one kind at the same spot: a white flash that grows and fades, and over it
// the food itself, which carries the sensor body and stays until eaten.
void Bubbles::placeFood(double x, double y) {
    // The draw runs from 1 to the number of kinds, hence the step down to an index from 0.
    const int kind = kinds_[static_cast<std::size_t>(randomIn(1, static_cast<double>(kinds_.size()))) - 1];
    auto flash = Food::construct(kind);
    insert(flash);
    flash->toWhite();
    flash->x = x, flash->y = y;
    flash->xScale = flash->yScale = 0.3;
    auto food = Food::construct(kind);
    insert(food);
    food->x = x, food->y = y;
    food->name = "food";
    engine::FixtureDef box = engine::FixtureDef::box();
    box.isSensor = true;
    engine::physics(rt()).addBody(*food, {.type = engine::BodyType::Static, .fixtures = {box}});
    // The listener sits on the food, so an owning pointer in it would keep the food alive for
    // good.
    std::weak_ptr<Food::FoodPicture> weak = food;
    engine::onCollision(*food, *this, [this, weak](engine::CollisionEvent& e) {
        auto eaten = weak.lock();
        // A food already removed by an earlier contact of the same step is passed over here.
        if (e.phase != engine::CollisionPhase::Began || !eaten || eaten->isRemoved()) return;
        // Walls and anything else that is not the bubble or the dinosaur eat nothing.
        if (e.other.get() != bubble_.get() && e.other.get() != dino_.get()) return;
        eat(eaten);
    });
    foods_.push_back(food);
    Sound::playSingle("fruit-appearing");

    engine::TweenOptions grow;
    grow.time = 400, grow.easing = engine::easing::outBack;
    grow.set("xScale", 1.3).set("yScale", 1.3);
    tweenTo(flash, grow);
    engine::TweenOptions dim;
    dim.time = 200, dim.easing = engine::easing::outBack;
    dim.set("alpha", 0.3);
    tweenTo(flash, dim);
    engine::TweenOptions fade;
    // Begins as the dimming ends at 200 ms and is over at 500, after the 400 ms of growth, so
    // removing the flash cuts nothing short.
    fade.time = 300, fade.delay = 200, fade.easing = engine::easing::outBack;
    fade.set("alpha", 0);
    fade.onComplete = [f = flash.get()] { f->removeSelf(); };
    tweenTo(flash, fade);
}

// Compares addresses, and leaves the list as it is when the food is not in it.
void Bubbles::dropFood(const Food::FoodPicture* food) {
    std::erase_if(foods_, [food](const auto& f) { return f.get() == food; });
}

void Bubbles::eat(const std::shared_ptr<Food::FoodPicture>& food) {
    // Gone at its first contact: the bubble and the dinosaur touching it in one step eat it once.
    starBurst(food->x, food->y);
    // Frees a place under kMostFoods. The collision listener's locked pointer keeps the food alive
    // through the rest of this method.
    dropFood(food.get());
    food->removeSelf();
    ++eaten_;
    Sound::playSingle("fruit-eating");
    endTest();
}

void Bubbles::starBurst(double x, double y) {
    auto emitter = Fx::StarsEmitter::createEmitter(60, 1, 300, 1, 0.3, std::string(kStarPicture), 20, 20);
    emitter->setColor(-1);
    auto stars = engine::newGroup(this);
    // Ten ticks of two stars, 10 ms apart, make 20 stars in about 100 ms. The callback holds the
    // group weakly and emits nothing once it is gone.
    rt().timers().performWithDelay(
        10,
        [emitter, weak = std::weak_ptr<engine::Group>(stars), x, y](engine::TimerEvent&) {
            auto into = weak.lock();
            if (!into || into->isRemoved()) return;
            for (int i = 0; i < kStarsPerTick; ++i) emitter->emit(into.get(), x, y);
        },
        kBurstTicks, stars);
}

void Bubbles::endTest() {
    if (eaten_ < kGoal) return;
    // Set first, because it shuts out further touches and breaks the food chain at its next step.
    ended_ = true;
    // The clock is stopped before seconds() is read for the stars.
    stopCounting();
    destroy();
    const int stars = kStars.starsFor(seconds());
    // Not the game's wait: a pause does not hold it.
    Classes::Games::waitOn(selfAs<Bubbles>(), kGameOverDelayMs, [stars](Bubbles& g) { g.sendGameOver(stars); });
}

// Each step plans the next one itself, even if the box was full and no food came. The chain thus
// goes on at five foods and fills the place of an eaten one later.
void Bubbles::generateFoodTimer() {
    if (ended_ || isPaused()) return;
    ++spawnSteps_;
    if (spawnSteps_ % 3 == 0) Sound::playSingle(randomIn(1, 2) == 1 ? "dino1" : "dino2");
    // Mixing a short range with a long one makes waits under two seconds more frequent than a
    // plain draw from 1000 to 5000 would.
    const double waitMs = utils::plusOrMinus() == 1 ? static_cast<double>(randomIn(1000, 2000)) : static_cast<double>(randomIn(1000, 5000));
    after(waitMs, [this] {
        if (static_cast<int>(foods_.size()) < kMostFoods)
            placeFood(static_cast<double>(randomIn(std::ceil(0.05 * W_), std::floor(0.95 * W_))),
                      static_cast<double>(randomIn(std::ceil(0.2 * H_), std::floor(0.85 * H_))));
        generateFoodTimer();
    });
}

void Bubbles::destroy() { frameWork_ = false; }

void Bubbles::everyFrame() {
    if (!frameWork_) return;
    // The body's handle reads zero once the scene has stopped the world, before destroy.
    const engine::Vec2 v = bubbleBody_->linearVelocity();
    // Goes on falling below zero while no touch comes; settleAndWobble asks only whether it has
    // reached zero.
    --settle_;
    --wobble_;
    settleAndWobble(v);
}

void Bubbles::settleAndWobble(engine::Vec2 v) {
    // Rest needs both a run-out countdown and a slow bubble on each axis: a speed of 10 across and
    // 55 down keeps it squeezed.
    if (squeezed_ && settle_ <= 0 && std::abs(v.x) < kSettleSpeed && std::abs(v.y) < kSettleSpeed) {
        squeezed_ = false;
        // Clears wobble tweens still waiting on their delay, which would otherwise pull the scale
        // away from rest again.
        rt().tweens().cancel(bubble_.get());
        rt().tweens().cancel(dino_.get());
        squeezeTo(kRestScale, kRestScale, 200, engine::easing::outElastic);
    }
    if (wobble_ > 0) return;
    // Restarted even when nothing is squeezed, so the check comes round every kWobbleFrames
    // frames.
    wobble_ = kWobbleFrames;
    if (!squeezed_) return;
    auto scale = [] { return static_cast<double>(randomIn(90, 104)) / 100; };
    const double a = scale(), b = scale(), c = scale(), d = scale();
    squeezeTo(a, b, 500, engine::easing::inOutBounce);
    // Waits out the first 500 ms, so the two random shapes, each axis between 0.90 and 1.04,
    // follow one another.
    squeezeTo(c, d, 500, engine::easing::inOutBounce, 500);
}

void Bubbles::show() { showHand(bubble_->x, bubble_->y + 60); }

void Bubbles::showHand(double x, double y) {
    hand_->x = x + 20, hand_->y = y;
    hand_->toFront();
    struct Step { double alpha, scale; engine::Easing easing; };
    const Step steps[] = {{0.8, 1.2, engine::easing::inExpo}, {1, 0.9, engine::easing::outExpo},
                          {0.8, 1.2, engine::easing::outExpo}, {1, 0.9, engine::easing::outExpo},
                          {0, 1.2, engine::easing::outExpo}};
    // All five steps are handed over at once and kept apart by their delays: they start at 0, 500,
    // 1000, 1500 and 2000 ms, and the last leaves the hand invisible at 2500.
    double delay = 0;
    for (const Step& s : steps) {
        engine::TweenOptions o;
        o.time = 500, o.delay = delay, o.easing = s.easing;
        o.set("alpha", s.alpha).set("xScale", s.scale).set("yScale", s.scale);
        tweenTo(hand_, o);
        delay += 500;
    }
}

View Bubbles::shown() const {
    View v;
    v.bubble = {bubble_->x, bubble_->y};
    // The same product as the film's radius in buildBubble; the two must change together.
    v.bubbleRadius = kBubbleRadius * globalScale();
    v.moving = isBubbleMoving();
    v.squeezed = squeezed_;
    v.settleCountdown = settle_;
    for (const auto& f : foods_) v.foods.push_back({f->x, f->y});
    v.eaten = eaten_;
    v.spawnSteps = spawnSteps_;
    v.ended = ended_;
    v.handAlpha = hand_->alpha();
    return v;
}

}  // namespace Classes::old_games::Bubbles
