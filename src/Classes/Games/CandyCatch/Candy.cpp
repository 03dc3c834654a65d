/*
 * Makes candies and carries them from first floor contact to disappearance. construct gives the
 * picture its kind, scale, body and collision listener; the first touch of the floor starts a
 * wait, and puff then leaves a burst in the candy's colours and shrinks the candy until it removes
 * itself.
 */
#include "Classes/Games/CandyCatch/Candy.hpp"

#include <algorithm>

#include "Assets/Images/Games/CandyCatch/CandyCatch.hpp"
#include "Classes/Games/CandyCatch/SackPhysics.hpp"
#include "Classes/Games/CartoonFX.hpp"
#include "Classes/Games/GameObject.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "engine/Easing.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::CandyCatch {
namespace {

constexpr double kBodyScale = 0.75;  // the bodies are drawn at double resolution
constexpr double kPuffScale = 0.01, kPuffMs = 250;

}  // namespace

const std::vector<CandyKind>& candyKinds() {
    static const std::vector<CandyKind> kinds = {
        {"candy1", {"e90c6f", "ffec52", "8d001e"}}, {"candy2", {"08a701", "f8e702", "006d00"}},
        {"candy3", {"c00bcd", "4a0058", "fbc304"}}, {"candy4", {"fceb8f", "f9d296", "e4392a"}},
        {"candy5", {"6e0079", "ed3df3", "a915b0"}}, {"candy6", {"d5005d", "f9d4e1", "e971a8"}},
    };
    return kinds;
}

std::shared_ptr<Candy> Candy::construct() {
    return construct(static_cast<int>(engine::rt().random().range(1, static_cast<double>(candyKinds().size()))));
}

// A kind out of range is pulled to the nearest valid one: 0 gives candy1 and 9 gives candy6.
std::shared_ptr<Candy> Candy::construct(int kind) {
    const auto& kinds = candyKinds();
    const CandyKind& k = kinds[std::clamp(kind, 1, static_cast<int>(kinds.size())) - 1];
    auto candy = Assets::Images::Games::CandyCatch::CandyCatch().image<Candy>(nullptr, k.name);
    // Must be set before addBody, which looks up the fixtures by kind name. The pointer goes into
    // the static table, so it stays valid.
    candy->kind_ = &k;
    candy->anchorX = candy->anchorY = 0.5;
    candy->xScale = candy->yScale = kScale;
    candy->addBody();
    // The candy owns this listener, so the capture is a plain pointer; a shared one would make the
    // candy hold itself.
    engine::onCollision(*candy, *candy, [c = candy.get()](engine::CollisionEvent& e) { c->onCollision(e.other); });
    return candy;
}

void Candy::addBody() {
    engine::physics(engine::rt())
        .addBody(*this, {.type = engine::BodyType::Dynamic,
                         .fixtures = SackPhysics::physicsData(kBodyScale).get(kind_->name),
                         .gravityScale = 3,
                         .angularDamping = 500});
}

// The body is rebuilt from the same definition, so gravity scale and damping carry over to the new
// place.
void Candy::placeAt(double px, double py) {
    x = px, y = py;
    engine::physics(engine::rt()).removeBody(*this);
    addBody();
}

void Candy::onCollision(const std::shared_ptr<engine::DisplayObject>& other) {
    // hasFired lets only the first floor contact through, so bounces start no second sound or
    // wait. The name "floor" is given to the strip in CandyCatch::buildScenery.
    if (hasFired || !other || other->cname != "floor") return;
    Sound::playSingle("floor");
    startPuffTimer();
    hasFired = true;
}

void Candy::startPuffTimer() {
    waitOn(selfAs<Candy>(), kPuffDelayMs, [](Candy& c) { c.puff(); });
}

void Candy::puff() {
    // The candy may have been removed during the wait.
    if (isRemoved()) return;
    // The burst goes into the candy's parent, not the candy, so it neither shrinks nor vanishes
    // with it.
    if (engine::Group* into = parent()) into->insert(CartoonFX::emitSmallCirclesFromPoint(x, y, getColor()));
    engine::TweenOptions shrink;
    shrink.time = kPuffMs;
    shrink.easing = engine::easing::outExpo;
    shrink.set("xScale", kPuffScale).set("yScale", kPuffScale);
    shrink.onComplete = [this] { removeSelf(); };
    engine::rt().tweens().to(self(), shrink);
}

}  // namespace Classes::Games::CandyCatch
