/*
 * Cancels a display object's tweens when the object is removed, through an observer that shutdown
 * detaches; the service is created on first request.
 */
#include "engine/EasingTweens.hpp"

#include <memory>

namespace engine {

EasingTweens::EasingTweens(Runtime& rt) : rt_(&rt) {
    removals_ = rt.addRemovalObserver([this](DisplayObject& obj) { tweens_.cancel(&obj); });
}

void EasingTweens::shutdown() {
    if (rt_ && removals_) rt_->removeRemovalObserver(removals_);
    // Cleared so that a second shutdown does nothing.
    removals_ = 0;
    rt_ = nullptr;
}

TweenManager& easingTweens(Runtime& rt) {
    if (auto* set = rt.service<EasingTweens>()) return set->tweens();
    return rt.addService(FramePhase::Tweens, std::make_unique<EasingTweens>(rt)).tweens();
}

}  // namespace engine
