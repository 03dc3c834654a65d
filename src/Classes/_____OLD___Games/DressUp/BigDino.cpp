/*
 * Makes a dinosaur from the "big" frames, with the slot table kBigSlots to place its pieces.
 */
#include "Classes/_____OLD___Games/DressUp/BigDino.hpp"

namespace Classes::old_games::DressUp {

std::shared_ptr<DressableDino> makeBigDino() {
    auto dino = std::make_shared<DressableDino>();
    dino->construct("big", kBigSlots);
    return dino;
}

}  // namespace Classes::old_games::DressUp
