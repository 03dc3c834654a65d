/*
 * Wraps a dinosaur frame in a group, so that the caller can move, scale or mirror the group while
 * the picture stays centred in it.
 */
#include "Classes/_____OLD___Games/TapDino/Dino.hpp"

#include "Assets/Images/Dinos/Dinos.hpp"
#include "Classes/KitParts.hpp"

namespace Classes::old_games::TapDino::Dino {

std::shared_ptr<engine::Group> construct(const std::string& name) {
    auto group = std::make_shared<engine::Group>();
    auto picture = Assets::Images::Dinos::Dinos().image(group.get(), name);
    KitParts::setAnchor(*picture, 0.5, 0.5);
    picture->x = picture->y = 0;
    return group;
}

}  // namespace Classes::old_games::TapDino::Dino
