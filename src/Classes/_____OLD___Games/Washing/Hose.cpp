/*
 * Builds the hose hidden at its starting place and remembers that place, to which a released hose
 * glides back.
 */
#include "Classes/_____OLD___Games/Washing/Hose.hpp"

#include "Assets/Images/Games/washing/Washing.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/_____OLD___Games/Washing/Config.hpp"
#include "engine/Runtime.hpp"

namespace Classes::old_games::Washing {

std::shared_ptr<Hose> Hose::construct() {
    auto hose = std::make_shared<Hose>();
    engine::placeNew(hose, nullptr);
    auto picture = Assets::Images::Games::washing::Washing().image(hose.get(), "shower");
    KitParts::setAnchor(*picture, 0.5, 0);
    KitParts::setScale(*picture, kPictureScale);
    picture->x = picture->y = 0;
    const Config::Tool at = Config::hose();
    const auto& area = engine::rt().content();
    hose->x = hose->xStart = at.xShare * area.width;
    // The configured share is 0, so y, yStart and ty all come to 0; the game lifts the hose above
    // the screen itself before dropping it to ty.
    hose->y = -at.yShare * area.height;
    hose->yStart = at.yShare * area.height;
    hose->ty = at.yShare * area.height;
    hose->name = at.name;
    hose->setAlpha(0);
    return hose;
}

}  // namespace Classes::old_games::Washing
