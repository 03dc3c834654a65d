#pragma once
// Timers: one-shot, repeating n times or endlessly. Pause keeps the remaining time, so later
// ticks shift by the length of the pause. A timer may belong to an object: when that object is
// removed the timer is cancelled.
//
// The app's timers live in Runtime::timers(); the platform's own use Runtime::systemTimers(),
// which the app's "cancel all" never touches.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Display.hpp"

namespace engine {

class TimerRecord;
using TimerHandle = std::shared_ptr<TimerRecord>;

struct TimerEvent {
    int count = 0;  // 1 on the first call
    TimerHandle source;
};

class TimerRecord {
public:
    bool isActive() const { return active_; }
    bool isPaused() const { return paused_; }
    double remaining() const { return remaining_; }

private:
    friend class TimerManager;
    double delay_ = 0;
    double remaining_ = 0;
    int iterations_ = 1;  // 0 or less: endless
    int count_ = 0;
    bool active_ = true;
    bool paused_ = false;
    bool hasOwner_ = false;
    std::weak_ptr<Tweenable> owner_;
    const Tweenable* ownerKey_ = nullptr;  // for matching only, never dereferenced
    std::function<void(TimerEvent&)> fn_;
    std::function<void()> onCancel_;
};

class TimerManager {
public:
    // Calls fn after `delayMs`, `iterations` times (0 or less: for ever).
    TimerHandle performWithDelay(double delayMs, std::function<void(TimerEvent&)> fn, int iterations = 1,
                                 const std::shared_ptr<Tweenable>& owner = nullptr);
    // Called when the timer is cancelled by anyone (not when it ends by itself).
    void setOnCancel(const TimerHandle& t, std::function<void()> fn);
    void cancel(const TimerHandle& t);
    void cancelOwnedBy(const Tweenable* owner);
    // Every timer, running or paused.
    void cancelAll();
    void pause(const TimerHandle& t);
    void resume(const TimerHandle& t);
    void pauseAll();
    void resumeAll();
    // Runs the timers that fell due. A timer due several times within one update fires once;
    // it does not catch up later, so a timer shorter than a frame fires once a frame.
    void update(double dtMs);
    std::size_t count() const;

private:
    void tick(const TimerHandle& t, double dtMs);
    template <class Match>
    void cancelWhere(Match match);
    std::vector<TimerHandle> timers_;
    std::vector<TimerHandle> scratch_;
    bool updating_ = false;
};

}  // namespace engine
