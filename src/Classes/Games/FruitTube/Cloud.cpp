/*
 * Defines the sequence "cloud" on each construction before asking for a sprite, since playback
 * looks it up by name.
 */
#include "Classes/Games/FruitTube/Cloud.hpp"

#include "Classes/Games/FruitTube/SheetSequence.hpp"

namespace Classes::Games::FruitTube {

void Cloud::injectSpriteData() { writeSequence("cloud", kFirstFrame, kFrames, kPassMs); }

std::shared_ptr<engine::Sprite> Cloud::construct(engine::Group* parent) {
    injectSpriteData();
    return playSequence(parent, "cloud");
}

}  // namespace Classes::Games::FruitTube
