#pragma once
// Named events dispatched on an object. A listener is a function, or another object whose
// handler of the same name is called (a "same-named handler"). Listeners can be removed at
// any time, also from inside a handler; removal takes effect at once.
//
// A function listener may belong to an owner: it never runs once its owner is removed or gone,
// and it is dropped when the owner is removed, as the owner's tweens and timers are. Its
// handler may therefore reach the owner through `this` or a plain pointer.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ValueHolder.hpp"

namespace engine {

class EventTarget;

struct Event {
    std::string name;
    EventTarget* target = nullptr;  // the object the event was dispatched on

    Event();
    Event(std::string n);
    Event(std::string n, Value f);
    Event(const Event&) = default;
    Event(Event&&) noexcept = default;
    Event& operator=(const Event&) = default;
    Event& operator=(Event&&) noexcept = default;
    virtual ~Event();
    // The event's named fields: an object unless a dispatcher gave another value.
    Value& fields() { return fields_.get(); }
    const Value& fields() const { return fields_.get(); }
    // Shortcut for reading a field: event["section"] (null when absent).
    const Value& operator[](const char* key) const;
    // Sets a plain field; code that only sends numbers, texts and flags needs no more than this
    // (and not the JSON header, which fields() needs).
    Event& set(const std::string& key, int v);
    Event& set(const std::string& key, long long v);
    Event& set(const std::string& key, double v);
    Event& set(const std::string& key, bool v);
    Event& set(const std::string& key, const char* v);
    Event& set(const std::string& key, const std::string& v);

private:
    ValueHolder fields_;
};

// Returns true when it handled the event (matters for touches and keys).
using EventHandler = std::function<bool(Event&)>;
using ListenerId = std::uint64_t;

// The object a listener belongs to, followed weakly. The events, the input's screen
// listeners and the physics' global listeners keep one beside each listener.
class ListenerOwner {
public:
    // Nobody: the listener always runs.
    ListenerOwner() = default;
    // Follows `owner`. An owner held by no shared pointer cannot be followed: one line naming
    // `what` says so and the answer is false (the caller refuses the listener).
    bool bind(EventTarget& owner, const std::string& what);
    bool is(const EventTarget* owner) const { return bound_ && key_ == owner; }
    // Whether the listener may run now: it has no owner, or its owner lives and is not removed;
    // `hold` then keeps the owner until the call returns.
    bool admits(std::shared_ptr<EventTarget>& hold) const;
    // It had an owner that is removed or gone.
    bool lapsed() const;

private:
    std::weak_ptr<EventTarget> ref_;
    const EventTarget* key_ = nullptr;  // for matching only, never dereferenced
    bool bound_ = false;
};

class EventTarget : public std::enable_shared_from_this<EventTarget> {
public:
    EventTarget() = default;
    EventTarget(const EventTarget&) = delete;
    EventTarget& operator=(const EventTarget&) = delete;
    virtual ~EventTarget() = default;

    ListenerId addEventListener(const std::string& name, EventHandler fn);
    // A function listener that belongs to `owner` (see above), which must be held by a shared
    // pointer; 0 and one line otherwise.
    ListenerId addEventListener(const std::string& name, EventTarget& owner, EventHandler fn);
    // Calls listener's same-named handler (see setHandler) when `name` is dispatched here.
    ListenerId addEventListener(const std::string& name, const std::shared_ptr<EventTarget>& listener);
    bool removeEventListener(ListenerId id);
    // Removes the object listener registered for `name`.
    bool removeEventListener(const std::string& name, const EventTarget* listener);
    void removeAllEventListeners();
    bool hasEventListener(std::string_view name) const;
    // Whether the function listener `id`, or `listener` as an object listener, is registered
    // for `name`.
    bool hasEventListener(std::string_view name, ListenerId id) const;
    bool hasEventListener(std::string_view name, const EventTarget* listener) const;

    // The same-named handler of this object: called when this object is registered as the
    // listener for `name` on another object.
    void setHandler(const std::string& name, EventHandler fn);
    void clearHandler(const std::string& name);
    bool hasHandler(std::string_view name) const;
    // Calls this object's own same-named handler, if any.
    bool callHandler(Event& e);

    // Calls every listener of e.name in order of registration; true if any handled it.
    bool dispatchEvent(Event& e);
    bool dispatchEvent(const std::string& name);
    bool dispatchEvent(const std::string& name, Value fields);

    // False once removed (display objects): tweens, timers and owned listeners let go of an
    // object that is no longer alive.
    virtual bool isAlive() const { return true; }

protected:
    // Drops the listeners this object owns on other objects (called when it is removed).
    void dropOwnedListeners();

private:
    struct Listener {
        ListenerId id;
        std::string name;
        std::shared_ptr<EventHandler> fn;  // shared: survives its own removal while it runs
        std::weak_ptr<EventTarget> object;
        bool isObject = false;
        ListenerOwner owner{};
    };
    // A listener this object owns on another one.
    struct Owned {
        std::weak_ptr<EventTarget> target;
        ListenerId id;
    };
    ListenerId addListener(Listener l);
    bool holdsListener(ListenerId id) const;
    static bool isLapsed(const Listener& l);
    void compactListeners();
    std::vector<Listener> listeners_;
    std::vector<Owned> owned_;
    std::unordered_map<std::string, std::shared_ptr<EventHandler>> handlers_;
    int dispatchDepth_ = 0;
    bool needsCompaction_ = false;
    static ListenerId nextId_;
};

}  // namespace engine
