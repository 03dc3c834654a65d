/*
 * Wraps the dinosaur's picture in a group of its own, so that the game can place, scale and fade
 * the group while the picture stays centred at its origin.
 */
#include "Classes/_____OLD___Games/Washing/Dino.hpp"

#include "Classes/KitParts.hpp"
#include "Classes/_____OLD___Games/Washing/Config.hpp"
#include "engine/Image.hpp"

namespace Classes::old_games::Washing::Dino {

std::shared_ptr<engine::Group> construct(const std::string& name) {
    auto group = engine::newGroup();
    auto picture = engine::newImage(group.get(), Config::dinoPicture(name));
    KitParts::setAnchor(*picture, 0.5, 0.5);
    picture->x = picture->y = 0;
    return group;
}

}  // namespace Classes::old_games::Washing::Dino
