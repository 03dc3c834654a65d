/*
 * Makes a rock above the screen and, when told to fall, plays its sound and gives the picture a
 * dynamic body. Unlike the fruit it needs no frame listener, so it has nothing to stop on removal.
 */
#include "Classes/_____OLD___Games/Falling/FallingRock.hpp"

#include "Classes/Sound/SoundControl.hpp"
#include "Classes/_____OLD___Games/Falling/Rock.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"

namespace Classes::old_games::Falling {

std::shared_ptr<FallingRock> FallingRock::construct() {
    auto item = std::make_shared<FallingRock>();
    engine::placeNew(item, nullptr);
    engine::Random& random = engine::rt().random();
    const double W = engine::rt().content().width;
    auto rock = Rock::construct();
    item->insert(rock);
    rock->name = "rock";
    // Keeps 30 from either side: a width of 1000 gives 30 to 970.
    rock->x = static_cast<double>(random.range(30, W - 30));
    rock->y = static_cast<double>(random.range(-100, -70));
    item->picture = rock;
    return item;
}

void FallingRock::fall() {
    Sound::play("rock-falling");
    // The platform's default material (docs/physics.md): density 1, friction 0.3, no bounce.
    engine::physics(engine::rt()).addBody(*picture, {.type = engine::BodyType::Dynamic});
}

}  // namespace Classes::old_games::Falling
