/*
 * Builds the sponge hidden at its starting place. The group moves and grows as a whole while the
 * picture stays centred in it, so the group's x and y are the sponge's middle, from which the game
 * measures its reach.
 */
#include "Classes/_____OLD___Games/Washing/Sponge.hpp"

#include "Assets/Images/Games/washing/Washing.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/_____OLD___Games/Washing/Config.hpp"
#include "engine/Runtime.hpp"

namespace Classes::old_games::Washing {

std::shared_ptr<Sponge> Sponge::construct() {
    auto sponge = std::make_shared<Sponge>();
    engine::placeNew(sponge, nullptr);
    auto picture = Assets::Images::Games::washing::Washing().image(sponge.get(), "sponge");
    KitParts::setAnchor(*picture, 0.5, 0.5);
    picture->x = picture->y = 0;
    const Config::Tool at = Config::sponge();
    const auto& area = engine::rt().content();
    sponge->x = sponge->xStart = at.xShare * area.width;
    sponge->y = sponge->yStart = at.yShare * area.height;
    sponge->name = at.name;
    sponge->setAlpha(0);
    return sponge;
}

}  // namespace Classes::old_games::Washing
