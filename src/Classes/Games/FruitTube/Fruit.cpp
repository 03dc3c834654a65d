/*
 * Builds a fruit with its round body and two contact listeners, and passes what they hear to the
 * spawner. Contact with an object named "cap" marks arrival at the flap; a pre-collision with
 * another fruit decides which of the two is lost. Knocked out or fed, a fruit goes through
 * leavePlay, which drops its place in line and its pre-collision listener together. The spawner's
 * map holds the fruit strongly and the fruit holds the spawner weakly, so they form no ownership
 * cycle.
 */
#include "Classes/Games/FruitTube/Fruit.hpp"

#include "Assets/Images/Games/FruitTube/FruitTube.hpp"
#include "Classes/Games/FruitTube/FruitManager.hpp"
#include "Classes/Games/GameObject.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"

namespace Classes::Games::FruitTube {
namespace {

constexpr double kFallSoundMs = 200;
constexpr const char* kCapName = "cap";

}  // namespace

std::shared_ptr<Fruit> Fruit::construct(FruitManager& spawner, int color, int index, double x, double y) {
    auto fruit = Assets::Images::Games::FruitTube::FruitTube().image<Fruit>(&spawner, "f" + std::to_string(color));
    fruit->anchorX = fruit->anchorY = 0.5;
    fruit->x = x, fruit->y = y;
    fruit->name = kName;
    fruit->color = color;
    fruit->index = index;
    fruit->spawner_ = spawner.selfAs<FruitManager>();
    engine::physics(engine::rt())
        .addBody(*fruit, {.type = engine::BodyType::Dynamic,
                          .fixtures = {{.friction = kFriction, .radius = kRadius}}});
    Fruit* f = fruit.get();
    engine::onCollision(*fruit, *fruit, [f](engine::CollisionEvent& e) { f->onContact(e.other); });
    fruit->preCollision_ = engine::onPreCollision(*fruit, *fruit, [f](engine::CollisionEvent& e) { f->onPreContact(e.other); });
    return fruit;
}

void Fruit::onContact(const std::shared_ptr<engine::DisplayObject>& other) {
    if (hasFinished || !other || other->name != kCapName) return;
    auto spawner = spawner_.lock();
    if (!spawner) return;
    hasFinished = true;
    spawner->send(kCapTouchedEvent, selfAs<Fruit>());
}

void Fruit::onPreContact(const std::shared_ptr<engine::DisplayObject>& other) {
    auto* younger = dynamic_cast<Fruit*>(other.get());
    if (!younger || other->name != kName) return;
    hasTouchedCap = younger->hasTouchedCap = true;
    Sound::play("egg-hitting-other-egg");
    // Both fruits of a pair listen, so the index picks the one to go: when 4 and 5 touch, 4 takes
    // this branch and 5 does not.
    if (index < younger->index) {
        // The older fruit falls through everything and is gone.
        engine::physics(engine::rt()).bodyOf(*this)->setSensor(true);
        // Leaves play before the event goes out, so listeners that ask getFirstFruit no longer get
        // this fruit.
        delayedRemove();
        toBack();
        if (auto spawner = spawner_.lock()) spawner->send(kEggPlayedEvent, selfAs<Fruit>());
    }
    waitOn(selfAs<Fruit>(), kFallSoundMs, [](Fruit&) { Sound::play("egg-falling-not-eaten"); });
}

void Fruit::leavePlay() {
    if (auto spawner = spawner_.lock()) spawner->leavePlay(*this);
    if (preCollision_) removeEventListener(preCollision_);
    // Zero means no listener, so a second call skips the removal.
    preCollision_ = 0;
}

void Fruit::delayedRemove() {
    leavePlay();
    hasFinished = false;
    waitOn(selfAs<Fruit>(), kRemoveMs, [](Fruit& f) { f.removeSelf(); });
}

void Fruit::softRemove() {
    leavePlay();
    engine::physics(engine::rt()).removeBody(*this);
}

}  // namespace Classes::Games::FruitTube
