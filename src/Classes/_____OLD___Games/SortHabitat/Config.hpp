#pragma once
// Where the habitat-sorting game puts things: the dinosaurs of each habitat, the six places of
// the sky and the six of the land, and the three places on the path, from the screen's size.
#include <string>
#include <vector>

namespace Classes::old_games::SortHabitat {

struct DinoRow {
    std::string name, type;  // the frame of the kit's dinosaur sheet; "sky" or "land"
};
struct Place {
    double x = 0, y = 0;
    bool hasObject = false;
};
struct PathPlace {
    double x = 0, scale = 0.7;
    int position = 0;
};

struct Config {
    std::vector<DinoRow> dinoLand, dinoSky;
    std::vector<Place> positionsTop, positionsBottom;
    std::vector<PathPlace> dinoPositions;
};

// A fresh table for a screen of W x H: every place free.
Config makeConfig(double W, double H);

}  // namespace Classes::old_games::SortHabitat
