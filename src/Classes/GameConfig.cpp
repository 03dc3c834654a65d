#include "Classes/GameConfig.hpp"

namespace Classes::GameConfig {

const std::vector<Row>& getSlides() {
    static const std::vector<Row> rows = {
        {"card-candy", "Scenes.Games.CandyCatch"},  {"card-color", "Scenes.Games.Color"},
        {"card-feeding", "Scenes.Games.FruitTube"}, {"card-icecream", "Scenes.Games.IceCream"},
        {"card-jumping", "Scenes.Games.Jump"},      {"card-jumpup", "Scenes.Games.JumpUp"},
        {"card-ninja", "Scenes.Games.FruitNinja"},  {"card-pull", "Scenes.Games.Pinball"},
        {"card-river", "Scenes.Games.RiverRide"},   {"card-running", "Scenes.Games.Running"},
        {"card-space", "Scenes.Games.Space"},       {"card-washing", "Scenes.Games.Cleaning"},
    };
    return rows;
}

const std::string& getNextScene(const std::string& scene) {
    const auto& rows = getSlides();
    std::size_t next = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].scene == scene) next = (i + 1) % rows.size();
    return rows[next].scene;
}

}  // namespace Classes::GameConfig
