#pragma once
// The splash of a dinosaur falling into the water: twelve frames played once in a second.
#include <memory>

#include "engine/Sprite.hpp"

namespace Classes::old_games::Jumping {

class Splash {
public:
    static std::shared_ptr<engine::Sprite> construct(engine::Group* parent);
    // The sheet's frames of "splash", in the order it plays them.
    static const std::vector<int>& frames();
};

}  // namespace Classes::old_games::Jumping
