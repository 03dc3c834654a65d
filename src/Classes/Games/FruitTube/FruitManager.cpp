/*
 * Runs a self-renewing timer that makes fruits until the total is reached, and keeps those in play
 * in a map ordered by index. Fruits report back through send and leavePlay, so the map's first
 * entry is the oldest fruit still in line. Colours come from a shuffled bag, which spreads them
 * evenly over each run of six.
 */
#include "Classes/Games/FruitTube/FruitManager.hpp"

#include "Classes/Games/FruitTube/Fruit.hpp"
#include "Classes/Games/GameObject.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/utils.hpp"
#include "engine/Runtime.hpp"

namespace Classes::Games::FruitTube {

std::shared_ptr<FruitManager> FruitManager::construct(double dropX, double dropY, int total) {
    auto spawner = std::make_shared<FruitManager>();
    engine::placeNew(spawner, nullptr);
    spawner->dropX_ = dropX, spawner->dropY_ = dropY, spawner->total_ = total;
    for (int c = 1; c <= kColours; ++c) spawner->bag_.push_back(c);
    utils::tableShuffle(spawner->bag_);
    waitOn(spawner, kFirstMs, [](FruitManager& s) { s.tick(); });
    return spawner;
}

double FruitManager::nextWaitMs(int made) {
    engine::Random& random = engine::rt().random();
    if (made < 10) return static_cast<double>(random.range(3000, 5000));
    if (made < 20) return static_cast<double>(random.range(2000, 4000));
    return static_cast<double>(random.range(1000, 3000));
}

void FruitManager::tick() {
    // The wait is drawn before the count moves on, and the loop keeps ticking after the last.
    engine::TweenOptions wait;
    // The tick that makes fruit 10 still sees made_ at 9 and draws 3 to 5 s, so the shorter 2 to 4
    // s wait first comes before fruit 12.
    wait.time = nextWaitMs(made_);
    wait.tag = kSpawnTag;
    wait.onComplete = [this] { tick(); };
    engine::rt().tweens().to(selfAs<FruitManager>(), wait);
    // The first wait has no spawn tag, so a tick can arrive while paused; this check keeps it from
    // making a fruit.
    if (!running_ || made_ >= total_) return;
    ++made_;
    // Sent before the fruit exists: a listener that calls getFirstFruit here does not see the new
    // one.
    dispatchEvent(kEggCreatedEvent);
    spawn();
}

int FruitManager::drawColour() {
    const int colour = bag_[bagPosition_];
    if (++bagPosition_ >= bag_.size()) {
        bagPosition_ = 0;
        utils::tableShuffle(bag_);
    }
    return colour;
}

void FruitManager::spawn() { spawnAt(dropX_, dropY_); }

std::shared_ptr<Fruit> FruitManager::spawnAt(double x, double y) {
    const int index = nextIndex_++;
    auto fruit = Fruit::construct(*this, drawColour(), index, x, y);
    Sound::play("egg-coming");
    inPlay_[index] = fruit;
    return fruit;
}

std::shared_ptr<Fruit> FruitManager::getFirstFruit() const {
    return inPlay_.empty() ? nullptr : inPlay_.begin()->second;
}

void FruitManager::pause() {
    engine::rt().tweens().pauseTag(kSpawnTag);
    running_ = false;
}

void FruitManager::resume() {
    engine::rt().tweens().resumeTag(kSpawnTag);
    running_ = true;
}

void FruitManager::leavePlay(const Fruit& fruit) { inPlay_.erase(fruit.index); }

void FruitManager::send(const char* event, const std::shared_ptr<Fruit>& fruit) {
    FruitEvent e(event);
    e.egg = fruit;
    dispatchEvent(e);
}

}  // namespace Classes::Games::FruitTube
