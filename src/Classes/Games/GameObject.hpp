#pragma once
// The game object: the display group a game class builds, which owns the whole game. A game
// scene inserts it into its view, calls what the game offers and listens on it for its one
// completion event, which carries the field `stars` (0 to 3).
//
// It carries what every game does with its time: a tag for its own tweens, waits and repeats
// that stop once the game is cleaned and hold while it is paused, frame callbacks likewise, and a
// pause that holds all of them with the physics world. A game derives from it, gives its tag to
// the constructor, and writes `after`, `every` and `onEachFrame` instead of timers of its own.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Display.hpp"
#include "engine/Timer.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games {

class GameObject : public engine::Group {
public:
    // `tag`: the tag of the game's own tweens (empty: none of them is the game's by tag).
    explicit GameObject(std::string tag = {});

    const std::string& tag() const { return tag_; }

    // Holds the game: its tweens (by `pausing`), its waits and repeats, its frame callbacks and,
    // when `pausing.world`, the physics world. Again while paused: nothing. A game that must do
    // more overrides these and calls them.
    virtual void pause();
    virtual void resume();
    bool isPaused() const { return paused_; }

    // The game is over for its scene: waits, repeats and frame callbacks do nothing from now on,
    // and neither do the kit's waits owned by the game. Games that hold more (joints, listeners)
    // override it and call it.
    virtual void clean();
    bool isCleaned() const { return cleaned_; }

    // Called by a scene that tells its game when it has been shown.
    virtual void show() {}

protected:
    // What the default pause holds. Most games hold their tag's tweens and the world; a game that
    // pauses every tween of the app, or leaves the world running, says so in its constructor.
    enum class PausedTweens { OfTag, All, None };
    struct Pausing {
        PausedTweens tweens = PausedTweens::OfTag;
        bool world = true;
    } pausing;

    // `fn` once, `ms` of game time from now: a pause holds the wait, and once the game is cleaned
    // or removed it never runs (asked for then, there is no wait: an empty handle). `fn` may use
    // `this`. The wait is a tween of the game group with the game's tag.
    engine::TweenHandle after(double ms, std::function<void()> fn);
    // `fn` every `ms` until the game is cleaned or removed (cancel the handle to stop sooner); a
    // pause holds the count, so a one-second count of a game runs only while it is not paused.
    engine::TimerHandle every(double ms, std::function<void()> fn);
    // `fn(dtMs)` at every frame while the game is neither paused nor cleaned nor removed; dtMs is
    // the frame's length (the first after a pause is one frame long, not the pause).
    void onEachFrame(std::function<void(double)> fn);

    // Dispatches the completion event `eventName` on this group with {stars}.
    void sendCompletion(const std::string& eventName, int stars);

    void onRemoved() override;

private:
    bool isOver() const { return cleaned_ || isRemoved(); }
    void holdTweens(bool hold);
    void holdWaitsAndRepeats(bool hold);
    void holdWorld(bool hold);
    void stopFrameCallbacks();

    std::string tag_;
    bool paused_ = false, cleaned_ = false, pausedWorld_ = false;
    std::vector<engine::TweenHandle> waits_;
    std::vector<engine::TimerHandle> repeats_;
    std::vector<engine::ListenerId> frameCallbacks_;
};

inline constexpr const char* kStarsField = "stars";

// For the pieces of a game (and any display object): `fn(obj)` once, `ms` from now, unless
// `obj` has been removed or freed meanwhile. The wait rides on `obj` and carries no tag, so a
// pause of the game does not hold it; pieces whose waits must hold use their game's `after`.
template <class T>
void waitOn(const std::shared_ptr<T>& obj, double ms, std::type_identity_t<std::function<void(T&)>> fn);

// `fn(obj, dtMs)` at every frame until `obj` is removed or freed; dtMs is the frame's length.
template <class T>
void eachFrameOf(const std::shared_ptr<T>& obj, std::type_identity_t<std::function<void(T&, double)>> fn);

// --- templates ----------------------------------------------------------------------------------

namespace detail {
void waitOnObject(const std::shared_ptr<engine::DisplayObject>& obj, double ms, std::function<void()> fn);
void eachFrameOfObject(const std::weak_ptr<engine::DisplayObject>& obj, std::function<void(engine::DisplayObject&, double)> fn);
}  // namespace detail

template <class T>
void waitOn(const std::shared_ptr<T>& obj, double ms, std::type_identity_t<std::function<void(T&)>> fn) {
    // The wait is a tween of obj, which calls back only while obj lives and is not removed.
    detail::waitOnObject(obj, ms, [o = obj.get(), fn = std::move(fn)] { fn(*o); });
}

template <class T>
void eachFrameOf(const std::shared_ptr<T>& obj, std::type_identity_t<std::function<void(T&, double)>> fn) {
    detail::eachFrameOfObject(obj, [fn = std::move(fn)](engine::DisplayObject& o, double dt) { fn(static_cast<T&>(o), dt); });
}

}  // namespace Classes::Games
