#include "Classes/Games/GameObject.hpp"

namespace Classes::Games {

void GameObject::sendCompletion(const std::string& eventName, int stars) {
    dispatchEvent(eventName, engine::Value{{kStarsField, stars}});
}

}  // namespace Classes::Games
