#pragma once
// a burst on the fruit pipe's sheet: one pass of the sequence "bang", frames 1 to 5.
// The game loads it and no live path builds one; on this sheet those frames are other pictures.
#include <memory>

#include "engine/Sprite.hpp"

namespace Classes::Games::FruitTube {

class Bang {
public:
    static constexpr int kFirstFrame = 1, kFrames = 5;
    static constexpr double kPassMs = 500;

    // Writes the sequence "bang" into the sheet's descriptor.
    static void injectSpriteData();
    // A sprite of the sheet in `parent` playing "bang" once.
    static std::shared_ptr<engine::Sprite> construct(engine::Group* parent);
};

}  // namespace Classes::Games::FruitTube
