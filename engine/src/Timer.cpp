/*
 * Counts down delayed and repeating callbacks by the step handed to update(). performWithDelay()
 * puts a shared record in timers_; update() walks a copy of that list and tick() fires what is
 * due. A cancel clears active_ and erases the record before it runs onCancel, so the callback
 * finds the list already settled. An owner is held weakly: once it is gone or no longer alive, the
 * timer is cancelled at its next tick.
 */
#include "engine/Timer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Log.hpp"

namespace engine {
namespace {

// Frame steps are 1000/60 ms; sums of them miss whole milliseconds by a hair.
constexpr double kEpsilonMs = 1e-6;

bool isInactive(const TimerHandle& t) { return !t->isActive(); }

}  // namespace

TimerHandle TimerManager::performWithDelay(double delayMs, std::function<void(TimerEvent&)> fn, int iterations,
                                           const std::shared_ptr<Tweenable>& owner) {
    auto t = std::make_shared<TimerRecord>();
    if (!fn) {
        logLine("timer: no function given; the timer does nothing");
        // The caller still gets a handle that is not null, but the record does not enter timers_,
        // so it is not ticked.
        t->active_ = false;
        return t;
    }
    t->delay_ = std::isfinite(delayMs) && delayMs > 0 ? delayMs : 0;
    t->remaining_ = t->delay_;
    t->iterations_ = iterations;
    t->fn_ = std::move(fn);
    if (owner) {
        t->hasOwner_ = true;
        t->owner_ = owner;
        // The bare address is only compared, not followed, so cancelOwnedBy() can match even when
        // the weak reference no longer locks.
        t->ownerKey_ = owner.get();
        if (!owner->isAlive()) {
            t->active_ = false;
            return t;
        }
    }
    timers_.push_back(t);
    return t;
}

void TimerManager::setOnCancel(const TimerHandle& t, std::function<void()> fn) {
    if (t) t->onCancel_ = std::move(fn);
}

void TimerManager::cancel(const TimerHandle& t) {
    // This keeps onCancel from running twice. A cancel from within the last firing does nothing
    // either, as tick() has cleared active_ by then.
    if (!t || !t->active_) return;
    t->active_ = false;
    std::erase_if(timers_, isInactive);
    if (t->onCancel_) t->onCancel_();
}

template <class Match>
void TimerManager::cancelWhere(Match match) {
    std::vector<TimerHandle> hit;
    for (const auto& t : timers_)
        if (t->active_ && match(*t)) hit.push_back(t);
    if (hit.empty()) return;
    // All are ended before any onCancel runs, so that a callback may start new timers safely.
    for (const auto& t : hit) t->active_ = false;
    std::erase_if(timers_, isInactive);
    for (const auto& t : hit)
        if (t->onCancel_) t->onCancel_();
}

void TimerManager::cancelOwnedBy(const Tweenable* owner) {
    if (!owner) return;
    cancelWhere([owner](const TimerRecord& t) { return t.hasOwner_ && t.ownerKey_ == owner; });
}

void TimerManager::cancelAll() {
    cancelWhere([](const TimerRecord&) { return true; });
}

void TimerManager::pause(const TimerHandle& t) {
    if (t && t->active_) t->paused_ = true;
}

void TimerManager::resume(const TimerHandle& t) {
    if (t) t->paused_ = false;
}

void TimerManager::pauseAll() {
    for (const auto& t : timers_) t->paused_ = true;
}

void TimerManager::resumeAll() {
    for (const auto& t : timers_) t->paused_ = false;
}

void TimerManager::tick(const TimerHandle& t, double dtMs) {
    if (t->hasOwner_) {
        auto owner = t->owner_.lock();
        if (!owner || !owner->isAlive()) {
            cancel(t);
            return;
        }
    }
    t->remaining_ -= dtMs;
    if (t->remaining_ > kEpsilonMs) return;
    ++t->count_;
    // Zero or negative iterations repeat until cancelled.
    const bool last = t->iterations_ > 0 && t->count_ >= t->iterations_;
    // With a delay of 100 and 4 left, a step of 16 leaves -12 and the next wait is 88, so the
    // rhythm holds. With a delay of 10, a step of 35 leaves -25, which becomes 0: due again at the
    // next update.
    if (last) {
        t->active_ = false;
    } else {
        // Once per update at most: a backlog is dropped, not fired later.
        t->remaining_ = std::max(0.0, t->remaining_ + t->delay_);
    }
    TimerEvent e{t->count_, t};
    t->fn_(e);
}

void TimerManager::update(double dtMs) {
    // A callback that calls update() gets no nested pass, which would overwrite scratch_ during
    // the walk.
    if (updating_ || timers_.empty()) return;
    updating_ = true;
    // Callbacks may add and cancel timers: walk a copy. Its capacity is kept between frames.
    scratch_.assign(timers_.begin(), timers_.end());
    for (const auto& t : scratch_) {
        if (t->active_ && !t->paused_) tick(t, dtMs);
    }
    scratch_.clear();
    std::erase_if(timers_, isInactive);
    updating_ = false;
}

// A timer that has fired for the last time stays in timers_ until update() ends, so the list's
// size can be too high.
std::size_t TimerManager::count() const {
    return static_cast<std::size_t>(std::count_if(timers_.begin(), timers_.end(), [](const TimerHandle& t) { return t->isActive(); }));
}

}  // namespace engine
