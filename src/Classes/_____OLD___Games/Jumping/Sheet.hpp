#pragma once
// What the stepping stones' classes share: their tag, the sheet's descriptor and the
// replacement of its sequences each sprite class makes just before it builds its sprite.
#include <vector>

#include "Assets/Images/Games/jumping/Jumping.hpp"
#include "engine/Sprite.hpp"

namespace Classes::old_games::Jumping {

inline constexpr const char* kTag = "jumping";

inline Assets::SheetDescriptor& sheet() { return Assets::Images::Games::jumping::Jumping(); }

// Writes `sequences` as the sheet's sequence data and builds a sprite of them in `parent`,
// stopped on the first one's first frame.
std::shared_ptr<engine::Sprite> spriteOf(engine::Group* parent, std::vector<engine::SpriteSequence> sequences);

}  // namespace Classes::old_games::Jumping
