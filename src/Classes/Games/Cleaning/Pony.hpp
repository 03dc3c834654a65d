#pragma once
// The pony and everything on it that is cleaned: 15 leaves and 8 stains at first, then the foam
// each stain becomes, the drops that falling foam leaves, and the steam a dried drop turns into.
// Each check takes at most one item under a tool's sensor; the check after a kind's last item
// is gone says that the kind is done, once. While a tool is held the timed action takes one
// item of its kind now and then, with no overlap needed.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Display.hpp"
#include "engine/Geometry.hpp"

namespace Classes::Games::Cleaning {

inline constexpr const char* kProgressEvent = "onProgress";  // field "value", 0 to 1
inline constexpr const char* kLeavesEndEvent = "onLeavesEnd";
inline constexpr const char* kDirtEndEvent = "onDirtEnd";
inline constexpr const char* kFoamEndEvent = "onFoamEnd";
inline constexpr const char* kDropsEndEvent = "onDropsEnd";
inline constexpr const char* kPonyTimerTag = "ponyTimer";

// The timed action's kinds, as the game names them.
inline constexpr const char* kLeavesKind = "laves";
inline constexpr const char* kDirtKind = "dirt";
inline constexpr const char* kFoamKind = "rain";
inline constexpr const char* kDropsKind = "sun";

class Pony : public engine::Group {
public:
    static constexpr int kLeaves = 15, kStains = 8, kFoamPerStain = 5;
    static constexpr double kFirstTimedDelayMs = 2000;

    // One of the two ponies at random, with its leaves and stains, scaled by globalScale.
    static std::shared_ptr<Pony> construct();

    int type = 1;

    // What lies on the pony: the items of one kind, how many there were and are left, and
    // whether its end was said.
    struct Items {
        explicit Items(const char* end) : endEvent(end) {}
        std::vector<std::shared_ptr<engine::DisplayObject>> set;
        int total = 0, left = 0;
        bool endSent = false;
        const char* endEvent;
    };

    void addStains();
    void addLeaves();
    void dirtToFoam(const std::shared_ptr<engine::DisplayObject>& stain);
    void foamToDrops(const engine::DisplayObject& foam);
    void dropToVapor(double x, double y);

    void checkCollisionWithLeaves(const engine::DisplayObject* sensor) { check(leaves_, sensor); }
    void checkCollisionWithDirt(const engine::DisplayObject* sensor) { check(stains_, sensor); }
    void checkCollisionWithFoam(const engine::DisplayObject* sensor) { check(foam_, sensor); }
    void checkCollisionWithRain(const engine::DisplayObject* sensor) { check(drops_, sensor); }

    // Cancels the "ponyTimer" chain and starts it again for `kind` (the interval, when given,
    // stays for later calls); the first item goes after 2000 ms + the interval.
    void startTimedAction(const std::string& kind, std::optional<double> intervalMs = std::nullopt);
    void doTimedAction();
    void stopTimedAction();

    const Items& leaves() const { return leaves_; }
    const Items& stains() const { return stains_; }
    const Items& foam() const { return foam_; }
    const Items& drops() const { return drops_; }
    const std::vector<engine::Vec2>& spots() const { return spots_; }
    double timedIntervalMs() const { return intervalMs_; }

private:
    Items* itemsOfKind(const std::string& kind);
    void check(Items& items, const engine::DisplayObject* sensor);
    void take(Items& items, const std::shared_ptr<engine::DisplayObject>& item);
    void foamFalls(const std::shared_ptr<engine::DisplayObject>& foam);
    void dropFalls(const std::shared_ptr<engine::DisplayObject>& drop, engine::Vec2 from);
    void steamPuff(double x, double y);

    std::vector<engine::Vec2> spots_;
    Items leaves_{kLeavesEndEvent}, stains_{kDirtEndEvent}, foam_{kFoamEndEvent}, drops_{kDropsEndEvent};
    std::string timedKind_;
    double intervalMs_ = 1000, timedDelayMs_ = kFirstTimedDelayMs;
};

}  // namespace Classes::Games::Cleaning
