/*
 * Draws a sack centred on the screen, catches one candy at a time and plays the chew and the
 * unicorn. construct() places the pictures, gives the front and the strip their bodies, then adds
 * the opening sensor and a check that runs each frame. A first touch on the strip and a long
 * enough rest in the opening both end in take(), which shuts the sack, announces the catch and
 * schedules the hearts and the candy's removal. Until restartColide() clears closed_, take() turns
 * further candies away.
 */
#include "Classes/Games/CandyCatch/Sack.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "Assets/Images/Games/CandyCatch/CandyCatch.hpp"
#include "Classes/Games/CandyCatch/Candy.hpp"
#include "Classes/Games/CandyCatch/SackPhysics.hpp"
#include "Classes/Games/CartoonFX.hpp"
#include "Classes/Games/GameObject.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/utils.hpp"
#include "engine/Easing.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::CandyCatch {
namespace {

constexpr double kFrontShownBelowBase = 0.85;  // of the front's shown height, above the base line
constexpr double kBackAboveFront = 13;
// With the front's bottom edge at y 500, the strip runs from y 480 to 490 and reaches 57.5 to each
// side of the centre.
constexpr double kStripWidth = 115, kStripHeight = 10, kStripAboveFrontBottom = 20;
constexpr double kBodyScale = 0.75;  // the front's body is written at double resolution
// The opening in the body's units, from the front picture's centre: between the walls' inner
// edges at their tops, from the lower of the two wall tops down (to the strip).
constexpr double kOpeningLeft = -87, kOpeningRight = 89, kOpeningTop = -48;
constexpr double kHeartsOffset = 20;
constexpr double kUnicornScale = 1.25, kUnicornRise = 0.6, kUnicornMs = 1000;

std::shared_ptr<engine::SheetImage> part(engine::Group* sack, const char* frame, double scale, double ax, double ay) {
    auto image = Assets::Images::Games::CandyCatch::CandyCatch().image(sack, frame);
    image->xScale = image->yScale = scale;
    image->anchorX = ax, image->anchorY = ay;
    return image;
}

}  // namespace

std::shared_ptr<Sack> Sack::construct(double baseY) {
    auto sack = std::make_shared<Sack>();
    engine::placeNew(sack, nullptr);
    const double c = engine::rt().content().width / 2;

    sack->shadow = part(sack.get(), "sack-shadow", kScale, 0.5, 0);
    sack->shadow->x = c, sack->shadow->y = baseY;

    sack->back = part(sack.get(), "sack-back", kScale, 0.5, 0);
    // Added after the back and before the front, so the unicorn comes up between the two. Its
    // anchor is at the foot, so it grows upwards when unicorn() scales it.
    sack->unicornImage = part(sack.get(), "Unicorn2", 1, 0.5, 1);
    sack->unicornImage->x = c, sack->unicornImage->y = baseY;
    sack->unicornImage->isVisible = false;

    sack->front = part(sack.get(), "sack-front", kScale, 0.5, 0);
    // The height is taken before scaling, so kScale is applied by hand. A front 200 high shows as
    // 300: its top lies 255 above baseY and the last 45 reach below it.
    const double frontHeight = sack->front->height() * kScale;
    sack->front->x = c;
    sack->front->y = baseY - kFrontShownBelowBase * frontHeight;
    sack->back->x = c;
    sack->back->y = sack->front->y - kBackAboveFront;
    sack->restScale_ = sack->front->xScale;

    sack->strip = engine::newRect(sack.get(), c - kStripWidth / 2,
                                  sack->front->y + frontHeight - kStripAboveFrontBottom, kStripWidth, kStripHeight);
    sack->strip->anchorX = sack->strip->anchorY = 0;
    sack->strip->setAlpha(0);

    engine::Physics& world = engine::physics(engine::rt());
    // Double-resolution outlines on a picture shown at 1.5 give 1.5 / 2 = 0.75. This number,
    // kBodyScale and kScale have to change together, or walls and opening drift away from the
    // picture.
    world.addBody(*sack->front, {.type = engine::BodyType::Static,
                                 .fixtures = SackPhysics::physicsData(0.75).get("sack-front")});
    world.addBody(*sack->strip, {.type = engine::BodyType::Static, .fixtures = {{.bounce = 0}}});
    engine::onCollision(*sack->strip, *sack, [s = sack.get()](engine::CollisionEvent& e) { s->onStripCollision(e); });
    sack->buildOpening();
    return sack;
}

// A sensor over the opening, so that the sack knows which candies may be resting inside.
void Sack::buildOpening() {
    // Needs the front and the strip in their final places. The front is anchored at its top, so
    // half its shown height leads to the centre the outlines are measured from. The sensor then
    // reaches from 65.25 left of cx to 66.75 right of it, 132 wide, and starts 36 above cy.
    const double cx = front->x, cy = front->y + front->height() * kScale / 2;
    const double top = cy + kBodyScale * kOpeningTop, bottom = strip->contentBounds().yMin;
    opening = engine::newRect(this, cx + kBodyScale * kOpeningLeft, top, kBodyScale * (kOpeningRight - kOpeningLeft), bottom - top);
    opening->anchorX = opening->anchorY = 0;
    opening->isVisible = false;
    engine::physics(engine::rt()).addBody(*opening, {.type = engine::BodyType::Static, .fixtures = {{.isSensor = true}}});
    engine::onCollision(*opening, *this, [this](engine::CollisionEvent& e) { onOpeningCollision(e); });
    eachFrameOf(selfAs<Sack>(), [](Sack& s, double) { s.checkResting(); });
}

// Counted at the first touch: a candy that rests on the strip never ends its contact.
void Sack::onStripCollision(engine::CollisionEvent& e) {
    if (e.phase != engine::CollisionPhase::Began) return;
    if (auto candy = std::dynamic_pointer_cast<Candy>(e.other)) take(candy);
}

void Sack::onOpeningCollision(engine::CollisionEvent& e) {
    auto candy = std::dynamic_pointer_cast<Candy>(e.other);
    if (!candy) return;
    const auto same = [&candy](const Inside& in) { return in.candy.lock() == candy; };
    if (e.phase == engine::CollisionPhase::Began) {
        // One entry per candy: a repeated Began must not add a second still-frame counter.
        if (std::none_of(inside_.begin(), inside_.end(), same)) inside_.push_back({candy});
    } else if (e.phase == engine::CollisionPhase::Ended) {
        std::erase_if(inside_, same);
    }
}

// A candy that stays still with its centre inside the opening counts, though it never reached
// the strip: one wedged between the walls, or lying on another.
void Sack::checkResting() {
    // Drops dead, removed and caught candies first, so the lock() calls in the loop below cannot
    // come back empty.
    std::erase_if(inside_, [](const Inside& in) {
        auto c = in.candy.lock();
        return !c || c->isRemoved() || c->caught;
    });
    // Collected first and taken after the loop, because take() dispatches an event and a listener
    // must not disturb the walk over inside_.
    std::vector<std::shared_ptr<Candy>> resting;
    for (Inside& in : inside_) {
        auto candy = in.candy.lock();
        // One fast frame, or a centre outside the opening, starts the count again. While the sack
        // is closed the count keeps growing, so a candy still resting there is taken at the first
        // check after reopening.
        in.stillFrames = restsInside(*candy) ? in.stillFrames + 1 : 0;
        if (in.stillFrames >= kRestFrames) resting.push_back(candy);
    }
    for (const auto& candy : resting) take(candy);
}

bool Sack::restsInside(const Candy& candy) const {
    const engine::Bounds box = opening->contentBounds(), own = candy.contentBounds();
    const double cx = (own.xMin + own.xMax) / 2, cy = (own.yMin + own.yMax) / 2;
    if (cx < box.xMin || cx > box.xMax || cy < box.yMin || cy > box.yMax) return false;
    const auto body = engine::physics(engine::rt()).bodyOf(candy);
    if (!body) return false;
    const engine::Vec2 v = body->linearVelocity();
    return std::hypot(v.x, v.y) < kRestSpeed;
}

void Sack::take(const std::shared_ptr<Candy>& candy) {
    if (closed_ || candy->caught || candy->isRemoved()) return;
    // Both flags are set before the event goes out, so a listener that leads back here cannot
    // count the same candy twice.
    closed_ = true;
    candy->caught = true;
    dispatchEvent(kSackAddedEvent);

    const std::vector<std::string> colours = candy->getColor();  // as they are at the catch
    waitOn(selfAs<Sack>(), kHeartsDelayMs, [colours](Sack& s) {
        s.insert(CartoonFX::emitSmallHeartsFromPoint(s.back->x - kHeartsOffset, s.back->y + kHeartsOffset, colours));
    });
    waitOn(candy, kRemoveCaughtMs, [](Candy& c) { c.removeSelf(); });
}

// A candy already taken keeps its caught flag, so one still lying in the sack is not counted again
// after this.
void Sack::restartColide() { closed_ = false; }

void Sack::backToBack() {
    if (back) back->toBack();
}

void Sack::eat() { bite(1); }

void Sack::bite(int step) {
    if (step > 4) {
        Sound::play(engine::rt().random().range(1, 2) == 1 ? "yummy1" : "yummy2");
        return;
    }
    Sound::play("bite" + std::to_string(step));
    // Measured from restScale_, not from the current width, so the bites do not add up: at 1.5,
    // odd steps go to 1.575 and even steps to 1.425. The back's tween alone calls the next step; a
    // second caller would double the chain.
    const double widen = (step % 2 == 1 ? 1.05 : 0.95) * restScale_;
    const auto tween = [](const std::shared_ptr<engine::SheetImage>& image, double xScale, std::function<void()> done) {
        engine::TweenOptions o;
        o.time = kBiteMs;
        o.easing = engine::easing::outSine;
        o.set("xScale", xScale);
        o.onComplete = std::move(done);
        engine::rt().tweens().to(image, o);
    };
    tween(shadow, 1.01 * restScale_, nullptr);
    tween(front, widen, nullptr);
    // A tween of the sack's own back picture, which lives as long as the sack holds it.
    tween(back, widen, [this, step] { bite(step + 1); });
}

void Sack::unicorn() {
    if (!unicornImage) return;
    unicornImage->isVisible = true;
    Sound::play("unicorn");
    engine::TweenOptions rise;
    rise.time = kUnicornMs;
    rise.easing = engine::easing::outQuart;
    rise.set("xScale", kUnicornScale).set("yScale", kUnicornScale).set("y", unicornImage->y - kUnicornRise * unicornImage->height());
    rise.onComplete = [u = unicornImage.get()] { Classes::utils::moveUpDown(u->self()); };
    engine::rt().tweens().to(unicornImage, rise);
}

}  // namespace Classes::Games::CandyCatch
