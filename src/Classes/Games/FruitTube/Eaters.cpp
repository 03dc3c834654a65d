/*
 * Shows the row of touchable monsters and turns a finished touch into an event carrying the
 * monster's number. Numbers count from 1 everywhere outside, while monsters_ and restX_ share the
 * same slots counted from 0. Touching changes only the scale and shaking only x, so the two can
 * overlap without disturbing each other.
 */
#include "Classes/Games/FruitTube/Eaters.hpp"

#include "Assets/Images/Games/FruitTube/FruitTube.hpp"
#include "Classes/Games/GameObject.hpp"
#include "Classes/Games/TutorialHand.hpp"
#include "engine/Easing.hpp"
#include "engine/Input.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::FruitTube {
namespace {

constexpr double kFrame = 52, kStep = kFrame * Eaters::kScale;

// One x tween of the shake: `dx` from the rest place, `ms` long, starting at `delay`.
struct ShakeStep {
    double dx, delay, ms;
};
// Each step starts when the one before ends, 550 ms in all: a monster resting at 100 goes to 120,
// 80, 110, 90 and back to 100.
constexpr ShakeStep kShake[] = {{20, 0, 150}, {-20, 150, 150}, {10, 300, 100}, {-10, 400, 100}, {0, 500, 50}};

}  // namespace

std::shared_ptr<Eaters> Eaters::construct() {
    auto group = std::make_shared<Eaters>();
    engine::placeNew(group, nullptr);
    group->setFruits();
    return group;
}

void Eaters::setFruits() {
    for (int k = 1; k <= kCount; ++k) {
        auto m = Assets::Images::Games::FruitTube::FruitTube().image(this, "b" + std::to_string(k));
        m->anchorX = m->anchorY = 0.5;
        m->name = "monster-" + std::to_string(k);  // for scripts
        m->xScale = m->yScale = kScale;
        const int column = (k - 1) % 3 + 1;
        // Three to a row: the fifth has column 2 and stands in the second row, whose y is 71.5 +
        // 10 + 26 = 107.5 against 26 for the first.
        m->x = kStep * column + 10 + kFrame / 2;
        m->y = k <= 3 ? kFrame / 2 : kFrame * 1.375 + 10 + kFrame / 2;
        engine::addTouchListener(*m, *this, [this, k](engine::TouchEvent& e) {
            onTouch(k, e.phase);
            return true;
        });
        monsters_.push_back(m);
    }
    // Empty until a monster first shakes.
    restX_.assign(kCount, std::nullopt);
}

engine::SheetImage* Eaters::monster(int index) const {
    return index >= 1 && index <= kCount ? monsters_[index - 1].get() : nullptr;
}

void Eaters::onTouch(int index, engine::TouchPhase phase) {
    const std::shared_ptr<engine::SheetImage>& m = monsters_[index - 1];
    if (phase == engine::TouchPhase::Began) {
        m->xScale = m->yScale = kScale * kGrow;
        m->toFront();
        // The monster shrinks back after this wait even while the finger stays down; lifting it
        // sooner restores the size at once.
        waitOn(m, kGrowMs, [](engine::SheetImage& grown) { grown.xScale = grown.yScale = kScale; });
    } else if (phase == engine::TouchPhase::Ended) {
        m->xScale = m->yScale = kScale;
        engine::Event e(kEaterTouchedEvent);
        e.set("index", index);
        dispatchEvent(e);
    }
}

void Eaters::shake(engine::SheetImage& monster) {
    int slot = 0;
    while (slot < kCount && monsters_[slot].get() != &monster) ++slot;
    // A picture that is not one of this group's monsters is ignored.
    if (slot == kCount) return;
    // The rest place is taken once and kept. Reading x at every call would let a shake begun
    // during another take a displaced x as home, and the monster would drift.
    if (!restX_[slot]) restX_[slot] = monster.x;
    for (const ShakeStep& s : kShake) {
        engine::TweenOptions o;
        o.time = s.ms;
        o.delay = s.delay;
        o.easing = engine::easing::outBack;
        o.set("x", *restX_[slot] + s.dx);
        engine::rt().tweens().to(monsters_[slot], o);
    }
}

void Eaters::showSefte(int colour) {
    engine::SheetImage* m = monster(colour);
    // A number outside the range has no monster, and then no hand is made.
    if (!m) return;
    auto hand = TutorialHand::make(this);
    TutorialHand::tap(hand, m->x, m->y);
}

}  // namespace Classes::Games::FruitTube
