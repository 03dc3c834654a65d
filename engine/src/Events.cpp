/*
 * Delivers named events to listeners, which are functions, functions tied to an owner, or objects
 * whose own handler is looked up by event name. A dispatch walks the listener list by index, so
 * while one runs the list may grow but must not shrink: removal only sets the id to 0, and
 * compactListeners erases such slots once the outermost dispatch is over. Owners and listening
 * objects are held weakly; a dispatch skips those that are gone and marks the list for compaction.
 * An owner also notes its listeners, so that dropOwnedListeners can remove them at once.
 */
#include "engine/Events.hpp"

#include <algorithm>

#include "engine/Log.hpp"
#include "engine/Value.hpp"

namespace engine {

// One counter serves all targets, so an id is not reused on another target. It starts at 1 because
// 0 means refused or removed.
ListenerId EventTarget::nextId_ = 1;

namespace {
constexpr ListenerId kRemoved = 0;  // id of a listener removed during a dispatch
}

// --- owners -------------------------------------------------------------------------------------

bool ListenerOwner::bind(EventTarget& owner, const std::string& what) {
    // Empty unless a shared pointer holds the owner; without one its lifetime could not be
    // followed, so the caller must give the listener up.
    ref_ = owner.weak_from_this();
    key_ = &owner;
    bound_ = true;
    if (!ref_.expired()) return true;
    logLine("events: the owner of a " + what + " is held by no shared pointer; listener refused");
    return false;
}

// On success hold keeps a bound owner alive for as long as the caller needs it, here the handler's
// run. A listener without an owner passes and leaves hold empty.
bool ListenerOwner::admits(std::shared_ptr<EventTarget>& hold) const {
    if (!bound_) return true;
    hold = ref_.lock();
    return hold && hold->isAlive();
}

bool ListenerOwner::lapsed() const {
    if (!bound_) return false;
    auto owner = ref_.lock();
    return !owner || !owner->isAlive();
}

// --- listeners ------------------------------------------------------------------------------------

Event::Event() : fields_(Value::object()) {}
Event::Event(std::string n) : name(std::move(n)), fields_(Value::object()) {}
Event::Event(std::string n, Value f) : name(std::move(n)), fields_(std::move(f)) {}
Event::~Event() = default;

namespace {

// A plain field makes the fields an object (they are one unless a dispatcher gave a list).
Event& put(Event& e, const std::string& key, Value v) {
    Value& all = e.fields();
    if (!all.is_object()) all = Value::object();
    all[key] = std::move(v);
    return e;
}

}  // namespace

Event& Event::set(const std::string& key, int v) { return put(*this, key, v); }
Event& Event::set(const std::string& key, long long v) { return put(*this, key, v); }
Event& Event::set(const std::string& key, double v) { return put(*this, key, v); }
Event& Event::set(const std::string& key, bool v) { return put(*this, key, v); }
// A null pointer is stored as an empty string.
Event& Event::set(const std::string& key, const char* v) { return put(*this, key, v ? v : ""); }
Event& Event::set(const std::string& key, const std::string& v) { return put(*this, key, v); }

const Value& Event::operator[](const char* key) const {
    // Static because a reference is returned: a missing key, or fields that are no object, must
    // still refer to something that outlives the call.
    static const Value none;
    const Value& all = fields();
    if (!all.is_object()) return none;
    auto it = all.find(key);
    return it == all.end() ? none : *it;
}

ListenerId EventTarget::addEventListener(const std::string& name, EventHandler fn) {
    if (!fn) {
        logLine("events: empty listener for '" + name + "' ignored");
        return 0;
    }
    // The function sits behind a shared pointer so that a dispatch can hold on to it while the
    // list changes.
    return addListener({0, name, std::make_shared<EventHandler>(std::move(fn)), {}, false});
}

ListenerId EventTarget::addEventListener(const std::string& name, EventTarget& owner, EventHandler fn) {
    if (!fn) {
        logLine("events: empty listener for '" + name + "' ignored");
        return 0;
    }
    Listener l{0, name, std::make_shared<EventHandler>(std::move(fn)), {}, false};
    if (!l.owner.bind(owner, "listener for '" + name + "'")) return 0;
    const ListenerId id = addListener(std::move(l));
    // The owner keeps a note of it, so that its removal can drop the listener at once.
    std::erase_if(owner.owned_, [](const Owned& o) {
        // Notes whose target died or no longer has the listener are pruned on each add, or a
        // long-lived owner would collect them without end.
        auto target = o.target.lock();
        return !target || !target->holdsListener(o.id);
    });
    owner.owned_.push_back({weak_from_this(), id});
    return id;
}

ListenerId EventTarget::addEventListener(const std::string& name, const std::shared_ptr<EventTarget>& listener) {
    if (!listener) {
        logLine("events: null listener object for '" + name + "' ignored");
        return 0;
    }
    // No function is stored: the object's handler is looked up at dispatch, so it may be set or
    // replaced after this call.
    return addListener({0, name, nullptr, listener, true});
}

ListenerId EventTarget::addListener(Listener l) {
    l.id = nextId_++;
    listeners_.push_back(std::move(l));
    return listeners_.back().id;
}

bool EventTarget::holdsListener(ListenerId id) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [id](const Listener& l) { return l.id == id; });
}

bool EventTarget::isLapsed(const Listener& l) {
    return (l.isObject && l.object.expired()) || l.owner.lapsed();
}

void EventTarget::compactListeners() {
    // Erasing moves later slots down, which would make a running dispatch skip listeners or read
    // past the end.
    if (dispatchDepth_ > 0 || !needsCompaction_) return;
    std::erase_if(listeners_, [](const Listener& x) { return x.id == kRemoved || isLapsed(x); });
    needsCompaction_ = false;
}

void EventTarget::dropOwnedListeners() {
    // Taken out first: removing a listener may run code that adds more.
    auto owned = std::move(owned_);
    // A moved-from vector has no guaranteed content, so it is emptied before removals can add new
    // notes.
    owned_.clear();
    for (const Owned& o : owned)
        if (auto target = o.target.lock()) target->removeEventListener(o.id);
}

bool EventTarget::removeEventListener(ListenerId id) {
    // Removed slots carry id 0, so a search for 0 would find one of them and report success.
    if (id == kRemoved) return false;
    for (auto& l : listeners_) {
        if (l.id != id) continue;
        l.id = kRemoved;
        needsCompaction_ = true;
        // This may erase the slot that l refers to, so the loop must not go on afterwards.
        compactListeners();
        return true;
    }
    return false;
}

// Marks every match, as an object may be registered twice for a name, and compacts only after the
// loop, since erasing inside it would break the iteration.
bool EventTarget::removeEventListener(const std::string& name, const EventTarget* listener) {
    bool found = false;
    for (auto& l : listeners_) {
        if (l.id == kRemoved || !l.isObject || l.name != name) continue;
        if (l.object.lock().get() != listener) continue;
        l.id = kRemoved;
        found = true;
    }
    if (found) {
        needsCompaction_ = true;
        compactListeners();
    }
    return found;
}

void EventTarget::removeAllEventListeners() {
    if (dispatchDepth_ == 0) {
        listeners_.clear();
        needsCompaction_ = false;
        return;
    }
    // A dispatch is still walking the list, so the slots stay and are only marked.
    for (auto& l : listeners_) l.id = kRemoved;
    needsCompaction_ = true;
}

bool EventTarget::hasEventListener(std::string_view name) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [name](const Listener& l) {
        return l.id != kRemoved && l.name == name && !isLapsed(l);
    });
}

void EventTarget::setHandler(const std::string& name, EventHandler fn) {
    if (!fn) {
        clearHandler(name);
        return;
    }
    // There is one handler per name, and a new one replaces the old; this is separate from the
    // listener list.
    handlers_[name] = std::make_shared<EventHandler>(std::move(fn));
}

void EventTarget::clearHandler(const std::string& name) { handlers_.erase(name); }

bool EventTarget::hasHandler(std::string_view name) const { return handlers_.count(std::string(name)) != 0; }

bool EventTarget::callHandler(Event& e) {
    auto it = handlers_.find(e.name);
    if (it == handlers_.end()) return false;
    // Shared: the handler may replace or clear itself while it runs.
    std::shared_ptr<EventHandler> fn = it->second;
    return (*fn)(e);
}

bool EventTarget::dispatchEvent(Event& e) {
    e.target = this;
    // A handler may drop the last owner of this object; stay alive until the loop ends.
    auto keepAlive = weak_from_this().lock();
    // Counts nested dispatches: when an inner one ends, the depth falls from 2 to 1 and compaction
    // waits for the outer one.
    ++dispatchDepth_;
    bool handled = false;
    // Listeners added during the dispatch wait for the next one.
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Listener& l = listeners_[i];
        if (l.id == kRemoved || l.name != e.name) continue;
        if (l.isObject) {
            auto obj = l.object.lock();
            if (!obj) {
                needsCompaction_ = true;  // the listening object died: skip it, drop it after
                continue;
            }
            // The call stands left of || so that it runs even when an earlier listener has handled
            // the event; the result is true if at least one did.
            handled = obj->callHandler(e) || handled;
            continue;
        }
        std::shared_ptr<EventTarget> owner;
        if (!l.owner.admits(owner)) {
            needsCompaction_ = true;  // its owner went without being removed: drop it after
            continue;
        }
        // Copied because the handler may add listeners, and a growing vector can move its slots
        // and leave l dangling; from here on l is not used.
        std::shared_ptr<EventHandler> fn = l.fn;
        handled = (*fn)(e) || handled;
    }
    --dispatchDepth_;
    compactListeners();
    return handled;
}

bool EventTarget::dispatchEvent(const std::string& name) {
    Event e(name);
    return dispatchEvent(e);
}

bool EventTarget::dispatchEvent(const std::string& name, Value fields) {
    Event e(name, std::move(fields));
    return dispatchEvent(e);
}

}  // namespace engine
