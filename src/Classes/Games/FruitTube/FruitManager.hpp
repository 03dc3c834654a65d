#pragma once
// The fruit pipe's spawner: drops the fruits one by one at the drop point, at waits that
// shorten as the game goes on, in colours from a bag of the six that is shuffled again after
// every six. It tells the game of each spawn, each arrival at the flap and each knock-out (of
// two fruits that touch, the older is lost), and which fruit is first in line.
#include <map>
#include <memory>
#include <vector>

#include "engine/Display.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::FruitTube {

class Fruit;

inline constexpr const char* kEggCreatedEvent = "eggCreated";
inline constexpr const char* kCapTouchedEvent = "onCapTouched";
inline constexpr const char* kEggPlayedEvent = "onEggPlayed";
inline constexpr const char* kSpawnTag = "eggCreate";

// The spawner's events carry the fruit they are about.
struct FruitEvent : engine::Event {
    using engine::Event::Event;
    std::shared_ptr<Fruit> egg;
};

class FruitManager : public engine::Group {
public:
    static constexpr double kFirstMs = 1000;
    static constexpr int kColours = 6;

    // An empty spawner; the first fruit drops 1000 ms from now (an untagged wait).
    static std::shared_ptr<FruitManager> construct(double dropX, double dropY, int total);

    // The wait before the next spawn, drawn from the number made so far: 3-5 s below 10, 2-4 s
    // below 20, 1-3 s from then on.
    static double nextWaitMs(int made);

    // The fruit in play with the smallest index; null when none is.
    std::shared_ptr<Fruit> getFirstFruit() const;
    // Hold and let go of the spawn wait; a held spawner makes no fruit.
    void pause();
    void resume();

    // A fruit of the next colour and index at (x, y), in play and heard like any other; the
    // spawn puts it at the drop point (tests and the bench place their own).
    std::shared_ptr<Fruit> spawnAt(double x, double y);

    int made() const { return made_; }
    bool isRunning() const { return running_; }
    const std::vector<int>& colourBag() const { return bag_; }

private:
    friend class Fruit;
    void tick();
    void spawn();
    int drawColour();
    void leavePlay(const Fruit& fruit);
    void send(const char* event, const std::shared_ptr<Fruit>& fruit);

    double dropX_ = 0, dropY_ = 0;
    int total_ = 0, made_ = 0, nextIndex_ = 1;
    std::vector<int> bag_;
    std::size_t bagPosition_ = 0;
    std::map<int, std::shared_ptr<Fruit>> inPlay_;
    bool running_ = true;
};

}  // namespace Classes::Games::FruitTube
