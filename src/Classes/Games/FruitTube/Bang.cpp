/*
 * Writes its sequence anew before every playback, so that playSequence finds the name "bang"
 * already defined.
 */
#include "Classes/Games/FruitTube/Bang.hpp"

#include "Classes/Games/FruitTube/SheetSequence.hpp"

namespace Classes::Games::FruitTube {

void Bang::injectSpriteData() { writeSequence("bang", kFirstFrame, kFrames, kPassMs); }

std::shared_ptr<engine::Sprite> Bang::construct(engine::Group* parent) {
    injectSpriteData();
    return playSequence(parent, "bang");
}

}  // namespace Classes::Games::FruitTube
