/*
 * Makes the sprites of this game from one shared sheet, replacing that sheet's sequence data on
 * every call.
 */
#include "Classes/_____OLD___Games/Jumping/Sheet.hpp"

namespace Classes::old_games::Jumping {

std::shared_ptr<engine::Sprite> spriteOf(engine::Group* parent, std::vector<engine::SpriteSequence> sequences) {
    // Copied before the move below takes the vector away; `sequences` must hold at least one
    // entry.
    const std::string first = sequences.front().name;
    sheet().injectSpriteData(std::move(sequences));
    auto sprite = engine::newSprite(parent, sheet().imageSheet(), *sheet().getSequenceData());
    sprite->anchorX = sprite->anchorY = 0;
    sprite->setSequence(first);
    return sprite;
}

}  // namespace Classes::old_games::Jumping
