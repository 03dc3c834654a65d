#pragma once
// The game list: the twelve games in menu order, each a card frame of the UI sheet and the
// scene the card leads to.
#include <string>
#include <vector>

namespace Classes::GameConfig {

struct Row {
    std::string name;   // card frame, 174 x 174
    std::string scene;  // scene name of the game
};

// The rows themselves, in menu order (shared, never copied).
const std::vector<Row>& getSlides();

// The scene of the row after the last row whose scene is `scene`, wrapping to row 1; row 1's
// scene when no row has it.
const std::string& getNextScene(const std::string& scene);

}  // namespace Classes::GameConfig
