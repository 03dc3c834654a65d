/*
 * Makes a dinosaur from the "small" frames, with the slot table kSmallSlots to place its pieces.
 */
#include "Classes/_____OLD___Games/DressUp/SmallDino.hpp"

namespace Classes::old_games::DressUp {

std::shared_ptr<DressableDino> makeSmallDino() {
    auto dino = std::make_shared<DressableDino>();
    dino->construct("small", kSmallSlots);
    return dino;
}

}  // namespace Classes::old_games::DressUp
