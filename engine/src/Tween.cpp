/*
 * Moves numeric properties of a target from a start to an end value over time, with an optional
 * delay, repeats and easing. to(), from() and wait() share make(), which queues the tween unless
 * it is over at once. update() walks a copy of the list, and advance() takes a tween from waiting
 * through startTween() and applyAt() to finish(). Callbacks may cancel tweens, so the state is
 * tested again after onStart and before each advance. The state becomes Done before onComplete or
 * onCancel runs.
 */
#include "engine/Tween.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Log.hpp"

namespace engine {
namespace {

// Frame steps are 1000/60 ms; sums of them miss whole milliseconds by a hair.
constexpr double kEpsilonMs = 1e-6;

// NaN, infinite and negative times become 0, so the later sums and divisions work on finite
// numbers.
double sanitizeMs(double ms) { return std::isfinite(ms) && ms > 0 ? ms : 0; }

bool isInactive(const TweenHandle& t) { return !t->isActive(); }

}  // namespace

TweenHandle TweenManager::to(const std::shared_ptr<Tweenable>& target, TweenOptions opts) {
    return make(target, std::move(opts), false);
}

TweenHandle TweenManager::from(const std::shared_ptr<Tweenable>& target, TweenOptions opts) {
    return make(target, std::move(opts), true);
}

// Without target and properties only the timing and the callbacks are left.
TweenHandle TweenManager::wait(TweenOptions opts) {
    opts.props.clear();
    return make(nullptr, std::move(opts), false);
}

TweenHandle TweenManager::make(const std::shared_ptr<Tweenable>& target, TweenOptions opts, bool fromOptions) {
    auto t = std::make_shared<Tween>();
    opts.time = sanitizeMs(opts.time);
    opts.delay = sanitizeMs(opts.delay);
    // applyAt() calls the easing without a test, so there has to be one.
    if (!opts.easing) opts.easing = easing::linear;
    t->opts_ = std::move(opts);
    t->fromOptions_ = fromOptions;
    if (target) {
        t->target_ = target;
        // Kept for comparing only: cancelling or pausing by target works on the address, without
        // locking the weak reference.
        t->targetKey_ = target.get();
        t->hasTarget_ = true;
        // A target that is already dead gives a finished tween: no values are set and neither
        // onStart nor onComplete runs.
        if (!target->isAlive()) {
            t->state_ = Tween::State::Done;
            return t;
        }
    }
    // Both callbacks run inside this call, before the caller has the handle, and the tween does
    // not enter tweens_. With a delay but no time it is queued instead, and advance() finishes it
    // once the delay is over.
    if (t->opts_.time <= 0 && t->opts_.delay <= 0) {
        // Zero length: the end values hold as soon as the call returns.
        startTween(*t);
        finish(*t);
        return t;
    }
    return add(std::move(t));
}

TweenHandle TweenManager::add(std::shared_ptr<Tween> t) {
    tweens_.push_back(t);
    return t;
}

void TweenManager::startTween(Tween& t) {
    t.state_ = Tween::State::Running;
    t.iteration_ = 0;
    // onStart comes before the values are read, so what it sets on the target counts as the
    // current value. It may also cancel the tween, hence the test that follows.
    if (t.opts_.onStart) t.opts_.onStart();
    if (!t.isActive()) return;
    const auto& props = t.opts_.props;
    // NaN marks a property that is not driven; it stays for names the target does not know, and
    // applyAt() skips those.
    t.from_.assign(props.size(), std::numeric_limits<double>::quiet_NaN());
    t.change_.assign(props.size(), 0);
    auto target = t.target_.lock();
    if (!target) return;
    for (std::size_t i = 0; i < props.size(); ++i) {
        const auto& [name, value] = props[i];
        double now = 0;
        if (!target->getProperty(name, now)) {
            logLine("tween: unknown property '" + name + "' skipped");
            continue;
        }
        // With a current value of 100 and an option of 30, to() runs from 100 to 30, or to 130
        // with delta. from() runs from 30 to 100, or from 130 with delta.
        const double start = !t.fromOptions_ ? now : (t.opts_.delta ? now + value : value);
        const double end = t.fromOptions_ ? now : (t.opts_.delta ? now + value : value);
        t.from_[i] = start;
        t.change_[i] = end - start;
    }
}

// runMs is the time within one round, from 0 to opts_.time, without the delay.
void TweenManager::applyAt(Tween& t, double runMs) {
    if (t.from_.empty()) return;
    auto target = t.target_.lock();
    if (!target) return;
    const auto& props = t.opts_.props;
    for (std::size_t i = 0; i < props.size(); ++i) {
        if (std::isnan(t.from_[i])) continue;
        target->setProperty(props[i].first, t.opts_.easing(runMs, t.opts_.time, t.from_[i], t.change_[i]));
    }
}

void TweenManager::finish(Tween& t) {
    if (!t.isActive()) return;
    // The end values are computed at exactly the full time, however far the last step overshot,
    // and they are in place before onComplete runs.
    applyAt(t, t.opts_.time);
    t.state_ = Tween::State::Done;
    if (t.opts_.onComplete) t.opts_.onComplete();
}

void TweenManager::advance(Tween& t, double dtMs) {
    // hasTarget_ tells a tween whose target has gone from a wait(), which had none and must go on.
    if (t.hasTarget_) {
        auto target = t.target_.lock();
        if (!target || !target->isAlive()) {
            t.state_ = Tween::State::Done;  // the object went away: no callbacks
            return;
        }
    }
    // Time is counted from creation, delay included, and stands still while the tween is paused,
    // because update() skips it.
    t.elapsed_ += dtMs;
    if (t.state_ == Tween::State::Waiting) {
        if (t.elapsed_ + kEpsilonMs < t.opts_.delay) return;
        startTween(t);
        if (!t.isActive()) return;
        // Paused by its own start (a game's tag held from a start callback): it waits at its
        // start values and runs its whole length once resumed.
        if (t.paused_) {
            t.elapsed_ = t.opts_.delay;
            return;
        }
    }
    // What a step overshoots the delay by counts towards the run: a delay of 50 and 66 elapsed
    // give 16. The tolerance above can start a tween a hair early, so a negative run is raised to
    // 0.
    const double run = std::max(0.0, t.elapsed_ - t.opts_.delay);
    const double time = t.opts_.time;
    const int iterations = t.opts_.iterations;
    // A time of 200 with 3 iterations ends at a run of 600. Zero or negative iterations repeat
    // until cancelled, except when the time is 0, which would otherwise be a divisor below.
    if (time <= 0 || (iterations > 0 && run + kEpsilonMs >= time * iterations)) {
        finish(t);
        return;
    }
    // A time of 200 and a run of 450 give 2 full rounds, and the values are those at 50. A run of
    // 399.9999999 also counts as 2 rounds; the remainder is then just below 0 and is raised to 0.
    const double rounds = std::floor((run + kEpsilonMs) / time);
    // An endless tween can pass the range of int, and converting such a double would be undefined.
    t.iteration_ = static_cast<int>(std::min(rounds, static_cast<double>(std::numeric_limits<int>::max())));
    applyAt(t, std::max(0.0, run - rounds * time));
}

void TweenManager::update(double dtMs) {
    // A callback that calls update() gets no nested pass, which would overwrite scratch_ during
    // the walk.
    if (updating_ || tweens_.empty()) return;
    updating_ = true;
    // Callbacks may add and cancel tweens: walk a copy. Its capacity is kept between frames.
    scratch_.assign(tweens_.begin(), tweens_.end());
    // The copied handles keep each tween alive even if a callback cancels it and drops the last
    // other handle. Tweens added by a callback are first advanced in the next update.
    for (const auto& h : scratch_) {
        if (h->isActive() && !h->paused_) advance(*h, dtMs);
    }
    scratch_.clear();
    std::erase_if(tweens_, isInactive);
    updating_ = false;
}

// Finished tweens can still be in the list while update() runs, so only the active ones are
// counted.
std::size_t TweenManager::count() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const TweenHandle& t) { return t->isActive(); }));
}

template <class Match>
void TweenManager::cancelWhere(Match match) {
    // These handles keep the tweens alive for the onCancel calls once they are erased from
    // tweens_.
    std::vector<TweenHandle> hit;
    for (const auto& h : tweens_)
        if (h->isActive() && match(*h)) hit.push_back(h);
    if (hit.empty()) return;
    // All are ended before any onCancel runs, so that a callback may start new tweens safely.
    for (const auto& h : hit) h->state_ = Tween::State::Done;
    std::erase_if(tweens_, isInactive);
    for (const auto& h : hit)
        if (h->opts_.onCancel) h->opts_.onCancel();
}

template <class Match>
void TweenManager::setPausedWhere(Match match, bool paused) {
    for (const auto& h : tweens_)
        if (h->isActive() && match(*h)) h->paused_ = paused;
}

// The target keeps the values it has at this moment; neither the end nor the start values are
// applied.
void TweenManager::cancel(const TweenHandle& t) {
    if (!t || !t->isActive()) return;
    t->state_ = Tween::State::Done;
    std::erase_if(tweens_, isInactive);
    if (t->opts_.onCancel) t->opts_.onCancel();
}

void TweenManager::cancel(const Tweenable* target) {
    if (!target) return;
    cancelWhere([target](const Tween& t) { return t.targetKey_ == target; });
}

void TweenManager::cancelTag(const std::string& tag) {
    // An empty tag would match the tweens that carry no tag, so it selects nothing.
    if (tag.empty()) return;
    cancelWhere([&tag](const Tween& t) { return t.opts_.tag == tag; });
}

void TweenManager::cancelAll() {
    cancelWhere([](const Tween&) { return true; });
}

// Climbs from the target through its parents, so root's own tweens are cancelled along with those
// of its descendants. Targets that are gone or are not display objects give a null pointer and do
// not match.
void TweenManager::cancelWithin(const DisplayObject& root) {
    cancelWhere([&root](const Tween& t) {
        const auto target = t.target_.lock();
        for (const DisplayObject* o = dynamic_cast<const DisplayObject*>(target.get()); o; o = o->parent())
            if (o == &root) return true;
        return false;
    });
}

void TweenManager::pause(const TweenHandle& t) {
    if (t && t->isActive()) t->paused_ = true;
}

void TweenManager::resume(const TweenHandle& t) {
    if (t) t->paused_ = false;
}

void TweenManager::setPausedByTarget(const Tweenable* target, bool paused) {
    if (target) setPausedWhere([target](const Tween& t) { return t.targetKey_ == target; }, paused);
}

void TweenManager::setPausedByTag(const std::string& tag, bool paused) {
    if (!tag.empty()) setPausedWhere([&tag](const Tween& t) { return t.opts_.tag == tag; }, paused);
}

void TweenManager::pause(const Tweenable* target) { setPausedByTarget(target, true); }
void TweenManager::resume(const Tweenable* target) { setPausedByTarget(target, false); }
void TweenManager::pauseTag(const std::string& tag) { setPausedByTag(tag, true); }
void TweenManager::resumeTag(const std::string& tag) { setPausedByTag(tag, false); }
void TweenManager::pauseAll() { setPausedWhere([](const Tween&) { return true; }, true); }
void TweenManager::resumeAll() { setPausedWhere([](const Tween&) { return true; }, false); }

}  // namespace engine
