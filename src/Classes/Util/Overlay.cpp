/*
 * Blocks input and runs delayed callbacks. overlayAndWait puts a group on the stage, gives it a
 * timer and registers it; the timer leads to fire(), which calls back and then cleans up.
 * Cancelling the timer or sweeping the registry goes straight to WaitGroup::clean, so every ending
 * passes through that method once.
 */
#include "Classes/Util/Overlay.hpp"

#include <map>
#include <string>

#include "AppContext.hpp"
#include "engine/Input.hpp"
#include "engine/Runtime.hpp"

namespace Classes::Util::Overlay {
namespace {

using Registry = std::map<std::string, std::shared_ptr<engine::DisplayObject>>;

// The app's registry; a run without an app context (a bare runtime) keeps one of its own.
Registry& registry() {
    static Registry bare;
    return hasCtx() ? ctx().global_overlays : bare;
}

}  // namespace

void Blocker::clean() {
    removeEventListener(touch_);
    removeEventListener(tap_);
}

std::shared_ptr<Blocker> getOverlay() {
    const engine::ContentArea& content = engine::rt().content();
    auto blocker = std::make_shared<Blocker>(content.width, content.height);
    engine::placeNew(blocker, nullptr);
    blocker->anchorX = 0;
    blocker->anchorY = 0;
    blocker->setAlpha(0);
    // At alpha 0 the rectangle would otherwise get no touches.
    blocker->isHitTestable = true;
    blocker->touch_ = engine::addTouchListener(*blocker, [](engine::TouchEvent&) { return true; });
    blocker->tap_ = engine::addTapListener(*blocker, [](engine::TapEvent&) { return true; });
    return blocker;
}

bool WaitGroup::ownerGone() const {
    // Tells a wait that never had an owner, which may call back, from one whose owner has expired,
    // which may not.
    if (!hasOwner_) return false;
    const auto owner = owner_.lock();
    return !owner || owner->isRemoved() || isCleaned(*owner);
}

void WaitGroup::fire() {
    const auto keep = self();  // the callback may end this wait and drop its last holders
    // Moved out first, because clean() empties callback_ and, called from inside the callback,
    // would destroy the function while it runs.
    auto callback = std::move(callback_);
    callback_ = nullptr;
    if (callback && !ownerGone()) callback();
    if (!ended_) clean();
}

void WaitGroup::clean() {
    if (ended_) return;
    // Set before the timer is cancelled: the cancel handler calls clean() again, and that call
    // must return at once.
    ended_ = true;
    // Leaving the registry and the stage may drop the last references, so this one keeps the
    // object alive to the end of the method.
    const auto keep = self();
    callback_ = nullptr;
    if (timer) engine::rt().timers().cancel(timer);
    if (gr) gr->clean();
    remove(keep);
    removeSelf();
}

std::shared_ptr<WaitGroup> overlayAndWait(double ms, std::function<void()> callback, bool invisible,
                                          const std::shared_ptr<engine::DisplayObject>& owner) {
    engine::Runtime& rt = engine::rt();
    auto wait = std::make_shared<WaitGroup>();
    engine::placeNew(wait, &rt.stage());
    wait->callback_ = std::move(callback);
    wait->owner_ = owner;
    wait->hasOwner_ = owner != nullptr;
    if (!invisible) {
        wait->gr = getOverlay();
        wait->insert(wait->gr);
    }
    // Weak, because the wait holds the timer: a strong capture in the timer's handlers could keep
    // both alive.
    const std::weak_ptr<WaitGroup> weak = wait;
    wait->timer = rt.timers().performWithDelay(ms, [weak](engine::TimerEvent&) {
        if (const auto w = weak.lock()) w->fire();
    });
    // Cancelled from outside (every app timer swept): the wait ends, so its blocker cannot stay.
    rt.timers().setOnCancel(wait->timer, [weak] {
        if (const auto w = weak.lock()) w->clean();
    });
    if (invisible) wait->isVisible = false;
    add(wait);
    return wait;
}

void add(const std::shared_ptr<engine::DisplayObject>& group) {
    if (group) registry()[group->identity()] = group;
}

void remove(const std::shared_ptr<engine::DisplayObject>& group) {
    if (group) registry().erase(group->identity());
}

void clean() {
    const Registry waits = registry();  // each clean takes its wait out of the registry
    // Registered groups that are not waits get no clean() call; they are just dropped from the
    // registry below.
    for (const auto& [id, group] : waits)
        if (auto* wait = dynamic_cast<WaitGroup*>(group.get()); wait && wait->hasClean()) wait->clean();
    registry().clear();
}

void markCleaned(engine::DisplayObject& owner) { owner.data()["cleaned"] = true; }

bool isCleaned(const engine::DisplayObject& owner) {
    // The type check comes first because value() throws on JSON that is not an object, such as
    // data nobody has set.
    return owner.data().is_object() && owner.data().value("cleaned", false);
}

}  // namespace Classes::Util::Overlay
