/*
 * Keeps the fixed table that pairs card frames with game scenes, and treats it as a ring to find
 * the scene that follows a given one. Scene names come from the games' own headers, so the table
 * follows them if one is renamed.
 */
#include "Classes/GameConfig.hpp"

#include "Scenes/Games/CandyCatch.hpp"
#include "Scenes/Games/Cleaning.hpp"
#include "Scenes/Games/Color.hpp"
#include "Scenes/Games/FruitNinja.hpp"
#include "Scenes/Games/FruitTube.hpp"
#include "Scenes/Games/IceCream.hpp"
#include "Scenes/Games/Jump.hpp"
#include "Scenes/Games/JumpUp.hpp"
#include "Scenes/Games/Pinball.hpp"
#include "Scenes/Games/RiverRide.hpp"
#include "Scenes/Games/Running.hpp"
#include "Scenes/Games/Space.hpp"

namespace Classes::GameConfig {

const std::vector<Row>& getSlides() {
    namespace Games = Scenes::Games;
    // Built at the first call and kept for the rest of the run, so references into the rows stay
    // valid.
    static const std::vector<Row> rows = {
        {"card-candy", Games::CandyCatch::kSceneName},  {"card-color", Games::Color::kSceneName},
        {"card-feeding", Games::FruitTube::kSceneName}, {"card-icecream", Games::IceCream::kSceneName},
        {"card-jumping", Games::Jump::kSceneName},      {"card-jumpup", Games::JumpUp::kSceneName},
        {"card-ninja", Games::FruitNinja::kSceneName},  {"card-pull", Games::Pinball::kSceneName},
        {"card-river", Games::RiverRide::kSceneName},   {"card-running", Games::Running::kSceneName},
        {"card-space", Games::Space::kSceneName},       {"card-washing", Games::Cleaning::kSceneName},
    };
    return rows;
}

const std::string& getNextScene(const std::string& scene) {
    const auto& rows = getSlides();
    std::size_t next = 0;
    // There is no early exit, so the last match wins. Scene 12 has i = 11 and (11 + 1) % 12 = 0,
    // the first row; with no match next keeps its starting 0.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].scene == scene) next = (i + 1) % rows.size();
    return rows[next].scene;
}

}  // namespace Classes::GameConfig
