// Queries for one particular listener (the helper table asks them); kept apart from the
// dispatch code. A listener removed during a dispatch keeps its slot with id 0 until the end.
#include <algorithm>

#include "engine/Events.hpp"

namespace engine {

bool EventTarget::hasEventListener(std::string_view name, ListenerId id) const {
    if (id == 0) return false;
    return std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& l) {
        return l.id == id && !l.isObject && l.name == name && !l.owner.lapsed();
    });
}

bool EventTarget::hasEventListener(std::string_view name, const EventTarget* listener) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& l) {
        return l.id != 0 && l.isObject && l.name == name && l.object.lock().get() == listener;
    });
}

}  // namespace engine
