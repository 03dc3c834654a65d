#pragma once
// A second set of tweens for the app, apart from Runtime::tweens(): they are stepped in the
// same phase of the frame, right after the app's and the platform's, but the app's "cancel
// all" and "pause all" never reach them. Code that the app's sweeps must not stop (a gate's
// short waits, a celebration's timeline) runs its tweens here. An object's removal cancels its
// tweens in this set too, as in the others.
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace engine {

class EasingTweens : public Service {
public:
    explicit EasingTweens(Runtime& rt);
    void step(double dtMs) override { tweens_.update(dtMs); }
    void shutdown() override;
    TweenManager& tweens() { return tweens_; }

private:
    Runtime* rt_;
    ListenerId removals_ = 0;
    TweenManager tweens_;
};

// The runtime's set, added at the tweens' phase when first asked for.
TweenManager& easingTweens(Runtime& rt);

}  // namespace engine
