/*
 * Adds named one-pass sequences to the sheet's shared descriptor at run time and plays them as
 * sprites that remove themselves. A name has to be written before it is played, because
 * playSequence dereferences the descriptor's list as it stands at that call.
 */
#include "Classes/Games/FruitTube/SheetSequence.hpp"

#include <vector>

#include "Assets/Images/Games/FruitTube/FruitTube.hpp"
#include "engine/Value.hpp"

namespace Classes::Games::FruitTube {

void writeSequence(const std::string& name, int first, int count, double passMs) {
    Assets::SheetDescriptor& sheet = Assets::Images::Games::FruitTube::FruitTube();
    std::vector<engine::SpriteSequence> sequences;
    // The list is rebuilt without any entry of this name, so writing a name twice leaves one
    // entry; a descriptor that has no list yet starts from an empty one.
    if (const auto* written = sheet.getSequenceData())
        for (const auto& s : *written)
            if (s.name != name) sequences.push_back(s);
    engine::SpriteSequence pass;
    pass.name = name;
    pass.start = first, pass.count = count;
    pass.time = passMs;
    pass.loopCount = 1;
    sequences.push_back(std::move(pass));
    sheet.injectSpriteData(std::move(sequences));
}

std::shared_ptr<engine::Sprite> playSequence(engine::Group* parent, const std::string& name) {
    Assets::SheetDescriptor& sheet = Assets::Images::Games::FruitTube::FruitTube();
    auto sprite = engine::newSprite(parent, sheet.imageSheet(), *sheet.getSequenceData());
    sprite->setSequence(name);
    sprite->play();
    sprite->addEventListener("sprite", *sprite, [s = sprite.get()](engine::Event& e) {
        if (e["phase"].is_string() && e["phase"].get<std::string>() == "ended") s->removeSelf();
        return true;
    });
    return sprite;
}

}  // namespace Classes::Games::FruitTube
