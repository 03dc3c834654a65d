#include "engine/Events.hpp"

#include <algorithm>

#include "engine/Log.hpp"

namespace engine {

ListenerId EventTarget::nextId_ = 1;

namespace {
constexpr ListenerId kRemoved = 0;  // id of a listener removed during a dispatch
}

const Value& Event::operator[](const char* key) const {
    static const Value none;
    if (!fields.is_object()) return none;
    auto it = fields.find(key);
    return it == fields.end() ? none : *it;
}

ListenerId EventTarget::addEventListener(const std::string& name, EventHandler fn) {
    if (!fn) {
        logLine("events: empty listener for '" + name + "' ignored");
        return 0;
    }
    const ListenerId id = nextId_++;
    listeners_.push_back({id, name, std::make_shared<EventHandler>(std::move(fn)), {}, false});
    return id;
}

ListenerId EventTarget::addEventListener(const std::string& name, const std::shared_ptr<EventTarget>& listener) {
    if (!listener) {
        logLine("events: null listener object for '" + name + "' ignored");
        return 0;
    }
    const ListenerId id = nextId_++;
    listeners_.push_back({id, name, nullptr, listener, true});
    return id;
}

bool EventTarget::removeEventListener(ListenerId id) {
    if (id == kRemoved) return false;
    for (auto& l : listeners_) {
        if (l.id != id) continue;
        l.id = kRemoved;
        needsCompaction_ = true;
        if (dispatchDepth_ == 0) std::erase_if(listeners_, [](const Listener& x) { return x.id == kRemoved; });
        return true;
    }
    return false;
}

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
        if (dispatchDepth_ == 0) std::erase_if(listeners_, [](const Listener& x) { return x.id == kRemoved; });
    }
    return found;
}

void EventTarget::removeAllEventListeners() {
    if (dispatchDepth_ == 0) {
        listeners_.clear();
        needsCompaction_ = false;
        return;
    }
    for (auto& l : listeners_) l.id = kRemoved;
    needsCompaction_ = true;
}

bool EventTarget::hasEventListener(std::string_view name) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [name](const Listener& l) {
        return l.id != kRemoved && l.name == name && (!l.isObject || !l.object.expired());
    });
}

void EventTarget::setHandler(const std::string& name, EventHandler fn) {
    if (!fn) {
        clearHandler(name);
        return;
    }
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
            handled = obj->callHandler(e) || handled;
        } else {
            std::shared_ptr<EventHandler> fn = l.fn;
            handled = (*fn)(e) || handled;
        }
    }
    if (--dispatchDepth_ == 0 && needsCompaction_) {
        std::erase_if(listeners_, [](const Listener& x) { return x.id == kRemoved || (x.isObject && x.object.expired()); });
        needsCompaction_ = false;
    }
    return handled;
}

bool EventTarget::dispatchEvent(const std::string& name, Value fields) {
    Event e(name, std::move(fields));
    return dispatchEvent(e);
}

}  // namespace engine
