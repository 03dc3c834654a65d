/*
 * Wraps the rock frame in a group and centres it there, so moving or turning the group acts about
 * the rock's middle.
 */
#include "Classes/_____OLD___Games/Falling/Rock.hpp"

#include "Assets/Images/Games/falling-objects/Falling.hpp"

namespace Classes::old_games::Falling::Rock {

std::shared_ptr<engine::Group> construct() {
    auto rock = engine::newGroup();
    auto picture = Assets::Images::Games::falling_objects::Falling().image(rock.get(), "falling-rock");
    picture->anchorX = picture->anchorY = 0.5;
    return rock;
}

}  // namespace Classes::old_games::Falling::Rock
