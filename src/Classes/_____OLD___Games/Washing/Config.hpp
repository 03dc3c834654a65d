#pragma once
// The washing game's data: the dinosaurs it may pick (only "dino-land-7"), where each stands
// and at what scale, where the two tools start, and each dinosaur's stains in order.
#include <string>
#include <vector>

namespace Classes::old_games::Washing::Config {

// A place and scale; x and y as shares of the screen's width and height.
struct Placing {
    double xShare = 0.5, yShare = 0.6;
    double scale = 0.8;
};

// A stain: its offset from the dinosaur's place (not scaled with it), its own scale and its
// picture "Assets/Images/Games/washing/<name>.png".
struct StainSpot {
    double deltaX = 0, deltaY = 0;
    double scale = 1;
    std::string name;
};

struct Tool {
    double xShare = 0, yShare = 0;
    std::string name;
};

const std::vector<std::string>& allObjects();
// The placing of one of "dino-land-1" to "dino-land-7" (the default placing for any other).
Placing objectFor(const std::string& dino);
Tool sponge();
Tool hose();
// The stains of one of "dino-land-1" to "dino-land-7"; none for any other.
const std::vector<StainSpot>& stainsFor(const std::string& dino);

std::string stainPicture(const std::string& name);
std::string dinoPicture(const std::string& dino);

}  // namespace Classes::old_games::Washing::Config
