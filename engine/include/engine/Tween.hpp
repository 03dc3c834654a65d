#pragma once
// Tweens of numeric properties. Start values are read when the tween starts (after its delay);
// a tween of zero time and zero delay applies its end values at once, when it is created.
// Cancelling never runs onComplete. Pause (by tween, object, tag or all) acts on the tweens that
// exist at the call; tweens made afterwards run. Pause holds a delay too.
//
// The app's tweens live in Runtime::tweens(); the platform's own animations (scene transitions,
// audio fades, the advertising stand-in) use Runtime::systemTweens(), which "cancel all" and
// "pause all" of the app never touch.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Display.hpp"
#include "engine/Easing.hpp"

namespace engine {

struct TweenOptions {
    double time = 500;   // ms
    double delay = 0;    // ms
    Easing easing = nullptr;  // linear when null
    std::string tag;
    bool delta = false;  // end values are offsets from the start values
    int iterations = 1;  // 0 or less: endless
    std::vector<std::pair<std::string, double>> props;  // empty: a plain wait
    std::function<void()> onStart;
    std::function<void()> onComplete;
    std::function<void()> onCancel;

    TweenOptions& set(std::string name, double value) { props.emplace_back(std::move(name), value); return *this; }
};

class Tween;
using TweenHandle = std::shared_ptr<Tween>;

class Tween {
public:
    bool isActive() const { return state_ != State::Done; }
    bool isPaused() const { return paused_; }
    const std::string& tag() const { return opts_.tag; }
    Tweenable* target() const { return target_.lock().get(); }

private:
    friend class TweenManager;
    enum class State { Waiting, Running, Done };
    std::weak_ptr<Tweenable> target_;
    const Tweenable* targetKey_ = nullptr;  // for matching only, never dereferenced
    bool hasTarget_ = false;
    bool fromOptions_ = false;  // from(): the options hold the start values
    TweenOptions opts_;
    State state_ = State::Waiting;
    bool paused_ = false;
    double elapsed_ = 0;  // ms since creation, not counting paused time
    int iteration_ = 0;
    std::vector<double> from_, change_;
};

class TweenManager {
public:
    // A tween of `target` toward the options' values.
    TweenHandle to(const std::shared_ptr<Tweenable>& target, TweenOptions opts);
    // A tween from the options' values back to the target's present values.
    TweenHandle from(const std::shared_ptr<Tweenable>& target, TweenOptions opts);
    // A wait with no target: onComplete after time + delay.
    TweenHandle wait(TweenOptions opts);

    void cancel(const TweenHandle& t);
    void cancel(const Tweenable* target);
    void cancelTag(const std::string& tag);
    void cancelAll();
    // The tweens whose object is `root` or lies inside it (a scene's view); tweens of other
    // objects and waits with no object run on.
    void cancelWithin(const DisplayObject& root);
    void pause(const TweenHandle& t);
    void pause(const Tweenable* target);
    void pauseTag(const std::string& tag);
    void pauseAll();
    void resume(const TweenHandle& t);
    void resume(const Tweenable* target);
    void resumeTag(const std::string& tag);
    void resumeAll();

    // Advances every tween by dt ms; runs callbacks.
    void update(double dtMs);
    std::size_t count() const;

private:
    TweenHandle add(std::shared_ptr<Tween> t);
    TweenHandle make(const std::shared_ptr<Tweenable>& target, TweenOptions opts, bool fromOptions);
    void startTween(Tween& t);
    void applyAt(Tween& t, double runMs);
    // Moves one tween on by dtMs, running its callbacks.
    void advance(Tween& t, double dtMs);
    void finish(Tween& t);
    template <class Match>
    void cancelWhere(Match match);
    template <class Match>
    void setPausedWhere(Match match, bool paused);
    void setPausedByTarget(const Tweenable* target, bool paused);
    void setPausedByTag(const std::string& tag, bool paused);
    std::vector<TweenHandle> tweens_;
    std::vector<TweenHandle> scratch_;
    bool updating_ = false;
};

}  // namespace engine
