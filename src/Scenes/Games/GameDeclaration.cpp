/*
 * Keeps the list of declared games and turns it into registered scenes. Scene files fill the list
 * during start-up, and registerGames then reads it, so it must run after those initialisers.
 */
#include "Scenes/Games/GameDeclaration.hpp"

#include <algorithm>

#include "Scenes/Games/GameScene.hpp"
#include "engine/Scene.hpp"

namespace Scenes::Games {
namespace {

// Filled while the program starts, by the scene files' initialisers, in no fixed file order.
std::vector<GameDeclaration>& registry() {
    // A function-local static exists from its first use, so a declaration may arrive before this
    // file's own initialisers have run.
    static std::vector<GameDeclaration> games;
    return games;
}

}  // namespace

bool declareGame(GameDeclaration game) {
    auto& games = registry();
    const auto same = std::find_if(games.begin(), games.end(), [&](const GameDeclaration& g) { return g.scene == game.scene; });
    if (same != games.end())
        *same = std::move(game);
    else
        games.push_back(std::move(game));
    return true;
}

const std::vector<GameDeclaration>& declaredGames() { return registry(); }

const GameDeclaration* findGame(const std::string& scene) {
    // The pointer leads into the vector: a later declareGame that adds a game may move the
    // elements and leave it dangling.
    for (const GameDeclaration& g : registry())
        if (g.scene == scene) return &g;
    return nullptr;
}

void registerGameScene(engine::SceneManager& scenes, GameDeclaration game) {
    // Copied first, because the capture below moves game away.
    const std::string name = game.scene;
    scenes.registerScene(name, [game = std::move(game)] { return std::make_unique<GameScene>(game); });
}

void registerGames(engine::SceneManager& scenes) {
    for (const GameDeclaration& game : registry())
        if (game.build) registerGameScene(scenes, game);
}

}  // namespace Scenes::Games
