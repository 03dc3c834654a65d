#include "Classes/Games/GameObject.hpp"

#include <algorithm>

#include "Classes/Util/Overlay.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"

namespace Classes::Games {

GameObject::GameObject(std::string tag) : tag_(std::move(tag)) {}

void GameObject::pause() {
    if (paused_) return;
    paused_ = true;
    holdTweens(true);
    holdWaitsAndRepeats(true);
    holdWorld(true);
}

void GameObject::resume() {
    if (!paused_) return;
    paused_ = false;
    holdTweens(false);
    holdWaitsAndRepeats(false);
    holdWorld(false);
}

void GameObject::holdTweens(bool hold) {
    engine::TweenManager& tweens = engine::rt().tweens();
    switch (pausing.tweens) {
        case PausedTweens::OfTag:
            if (tag_.empty()) break;
            hold ? tweens.pauseTag(tag_) : tweens.resumeTag(tag_);
            break;
        case PausedTweens::All:
            hold ? tweens.pauseAll() : tweens.resumeAll();
            break;
        case PausedTweens::None:
            break;
    }
}

// The waits carry the tag, but a game that holds no tweens by tag still holds its waits.
void GameObject::holdWaitsAndRepeats(bool hold) {
    engine::Runtime& rt = engine::rt();
    for (const auto& wait : waits_) hold ? rt.tweens().pause(wait) : rt.tweens().resume(wait);
    for (const auto& repeat : repeats_) hold ? rt.timers().pause(repeat) : rt.timers().resume(repeat);
}

// Only a world that runs is paused, and only the world this game paused is resumed: a game
// without physics never starts a world by resuming.
void GameObject::holdWorld(bool hold) {
    engine::Physics* world = engine::rt().service<engine::Physics>();
    if (!pausing.world || !world) return;
    if (hold) {
        pausedWorld_ = world->isRunning();
        if (pausedWorld_) world->pause();
    } else if (pausedWorld_) {
        pausedWorld_ = false;
        world->resume();
    }
}

void GameObject::clean() {
    cleaned_ = true;
    stopFrameCallbacks();
    for (const auto& repeat : repeats_) engine::rt().timers().cancel(repeat);
    repeats_.clear();
    Util::Overlay::markCleaned(*this);
}

void GameObject::onRemoved() {
    stopFrameCallbacks();
    engine::Group::onRemoved();
}

engine::TweenHandle GameObject::after(double ms, std::function<void()> fn) {
    if (isOver()) return {};
    std::erase_if(waits_, [](const engine::TweenHandle& w) { return !w->isActive(); });
    engine::TweenOptions wait;
    wait.time = ms;
    wait.tag = tag_;
    // A tween of the game calls back only while the game lives and is not removed.
    wait.onComplete = [this, fn = std::move(fn)] {
        if (!cleaned_) fn();
    };
    engine::TweenHandle handle = engine::rt().tweens().to(self(), std::move(wait));
    if (paused_) engine::rt().tweens().pause(handle);
    waits_.push_back(handle);
    return handle;
}

engine::TimerHandle GameObject::every(double ms, std::function<void()> fn) {
    if (isOver()) return {};
    std::erase_if(repeats_, [](const engine::TimerHandle& r) { return !r->isActive(); });
    // Owned by the game: it runs only while the game lives, and goes when it is removed.
    engine::TimerHandle handle = engine::rt().timers().performWithDelay(
        ms,
        [this, fn = std::move(fn)](engine::TimerEvent&) {
            if (!cleaned_) fn();
        },
        0, self());
    if (paused_) engine::rt().timers().pause(handle);
    repeats_.push_back(handle);
    return handle;
}

void GameObject::onEachFrame(std::function<void(double)> fn) {
    if (isOver()) return;
    const std::weak_ptr<engine::DisplayObject> weak = self();
    // The platform gives the time; the game gets the frame's length, of which a pause is no part.
    double last = engine::rt().now();
    frameCallbacks_.push_back(engine::rt().addFrameListener([this, weak, last, fn = std::move(fn)](double now) mutable {
        const double dt = now - last;
        last = now;
        if (const auto alive = weak.lock(); alive && !paused_ && !isOver()) fn(dt);
    }));
}

void GameObject::stopFrameCallbacks() {
    if (engine::Runtime* rt = engine::Runtime::current())
        for (const engine::ListenerId id : frameCallbacks_) rt->removeFrameListener(id);
    frameCallbacks_.clear();
}

void GameObject::sendCompletion(const std::string& eventName, int stars) {
    engine::Event completion(eventName);
    dispatchEvent(completion.set(kStarsField, stars));
}

namespace detail {

void waitOnObject(const std::shared_ptr<engine::DisplayObject>& obj, double ms, std::function<void()> fn) {
    engine::TweenOptions wait;
    wait.time = ms;
    wait.onComplete = std::move(fn);
    engine::rt().tweens().to(obj, std::move(wait));
}

void eachFrameOfObject(const std::weak_ptr<engine::DisplayObject>& obj, std::function<void(engine::DisplayObject&, double)> fn) {
    engine::Runtime& rt = engine::rt();
    const auto id = std::make_shared<engine::ListenerId>(0);
    double last = rt.now();
    *id = rt.addFrameListener([&rt, obj, id, last, fn = std::move(fn)](double now) mutable {
        const auto o = obj.lock();
        if (!o || o->isRemoved()) {
            rt.removeFrameListener(*id);  // the list allows it from inside the call
            return;
        }
        fn(*o, now - last);
        last = now;
    });
}

}  // namespace detail

}  // namespace Classes::Games
