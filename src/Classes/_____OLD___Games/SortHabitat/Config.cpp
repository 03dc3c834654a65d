/*
 * Works out the habitat game's layout by multiplying fixed fractions by the screen's width and
 * height, and fills the lists of dinosaur frames.
 */
#include "Classes/_____OLD___Games/SortHabitat/Config.hpp"

namespace Classes::old_games::SortHabitat {

Config makeConfig(double W, double H) {
    Config c;
    for (int k = 1; k <= 7; ++k) {
        c.dinoLand.push_back({"dino-land-" + std::to_string(k), "land"});
        c.dinoSky.push_back({"dino-sky-" + std::to_string(k), "sky"});
    }
    const double sky[6][2] = {{0.4, 0.4}, {0.55, 0.25}, {0.15, 0.3}, {0.28, 0.17}, {0.78, 0.37}, {0.82, 0.17}};
    const double land[6][2] = {{0.37, 0.8}, {0.6, 0.72}, {0.12, 0.85}, {0.84, 0.82}, {0.6, 0.9}, {0.15, 0.72}};
    for (int i = 0; i < 6; ++i) {
        c.positionsTop.push_back({sky[i][0] * W, sky[i][1] * H});
        c.positionsBottom.push_back({land[i][0] * W, land[i][1] * H});
    }
    // Just x depends on the screen here; 0.7 is the dinosaur's scale and the last number tells the
    // place apart.
    c.dinoPositions = {{0.17 * W, 0.7, 1}, {0.5 * W, 0.7, 2}, {0.83 * W, 0.7, 3}};
    return c;
}

}  // namespace Classes::old_games::SortHabitat
