#pragma once
// The older kit's dinosaur pictures: the bubble dinosaur of the panels (also the counting and
// colour-sorting dinosaur), the eight memory dinosaurs and the four land dinosaurs that carry a
// shape. Each call gives a new group with the picture centred on the group's origin.
#include <memory>

#include "engine/Display.hpp"

namespace Classes::old_games::Dino {

class DinoPicture : public engine::Group {
public:
    std::shared_ptr<engine::DisplayObject> image;  // null for a kind the tables lack
    double cx = 0, cy = 0;                          // land dinosaurs: where the carried shape sits
};

std::shared_ptr<DinoPicture> getBubbleDino();
std::shared_ptr<DinoPicture> getCountingDino();
// The kind changes nothing.
std::shared_ptr<DinoPicture> getColorSortingDino(int kind = 0);
// Kinds 1 to 8; another logs one line naming it and gives an empty group.
std::shared_ptr<DinoPicture> getMemoryDino(int kind);
// Kinds 1, 2, 5 and 6, at 0.3 of their base size; another logs one line and gives an empty group.
std::shared_ptr<DinoPicture> getShapesDino(int kind);

}  // namespace Classes::old_games::Dino
