#pragma once
// a puff of cloud on the fruit pipe's sheet: one pass of the sequence "cloud", frames 6 to 13.
// The game loads it and no live path builds one; on this sheet those frames are other pictures.
#include <memory>

#include "engine/Sprite.hpp"

namespace Classes::Games::FruitTube {

class Cloud {
public:
    static constexpr int kFirstFrame = 6, kFrames = 8;
    static constexpr double kPassMs = 1000;

    // Writes the sequence "cloud" into the sheet's descriptor.
    static void injectSpriteData();
    // A sprite of the sheet in `parent` playing "cloud" once.
    static std::shared_ptr<engine::Sprite> construct(engine::Group* parent);
};

}  // namespace Classes::Games::FruitTube
