#include "Classes/Games/GameObject.hpp"

namespace Classes::Games {

void GameObject::sendCompletion(const std::string& eventName, int stars) {
    engine::Event completion(eventName);
    dispatchEvent(completion.set(kStarsField, stars));
}

}  // namespace Classes::Games
