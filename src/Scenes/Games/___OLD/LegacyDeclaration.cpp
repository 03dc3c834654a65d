/*
 * Keeps the legacy rows and turns them into what the shared scene base understands. Rows arrive
 * during static initialisation; registerLegacyGames later hands those with a build hook to the
 * scene manager, and each scene made from one translates its row through asGameDeclaration.
 */
#include "Scenes/Games/___OLD/LegacyDeclaration.hpp"

#include <algorithm>

#include "Scenes/Games/___OLD/LegacyScene.hpp"
#include "engine/Runtime.hpp"
#include "engine/Scene.hpp"

namespace Scenes::Games::old {
namespace {

// A function-local static is built on first use, so rows declared from other files' static
// initialisers find it ready whatever their order.
std::vector<LegacyDeclaration>& registry() {
    static std::vector<LegacyDeclaration> games;
    return games;
}

// Empty means the name has no shared file. Only a single digit counts: "6" matches, "7" and "10"
// do not.
std::string sharedFile(const std::string& name) {
    if (name == "pick-up") return "Assets/Sounds/ShapeMatch/pick-up.mp3";
    if (name.size() == 1 && name[0] >= '1' && name[0] <= '6') return "Assets/Sounds/SortHabitat/" + name + ".mp3";
    return {};
}

}  // namespace

std::vector<std::pair<std::string, std::string>> effectFiles(const LegacyDeclaration& d) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const Effect& e : d.effects) {
        std::string file = sharedFile(e.name);
        // The shared file wins even over a file given in the row. Otherwise "pop" with the folder
        // Counting gives Assets/Sounds/Counting/pop.mp3.
        if (file.empty()) file = e.file.value_or("Assets/Sounds/" + d.soundFolder + "/" + e.name + ".mp3");
        out.emplace_back(e.name, file);
    }
    return out;
}

std::vector<std::string> disposedNames(const LegacyDeclaration& d) {
    std::vector<std::string> out;
    if (d.disposesNothing) return out;
    for (const Effect& e : d.effects)
        if (std::find(d.keptOnDestroy.begin(), d.keptOnDestroy.end(), e.name) == d.keptOnDestroy.end())
            out.push_back(e.name);
    return out;
}

GameDeclaration asGameDeclaration(const LegacyDeclaration& d) {
    GameDeclaration g;
    g.scene = d.scene;
    g.rules.background = d.background;
    g.rules.physics = d.physics;
    g.rules.showAdsOnShow = false;
    g.rules.hide.cancelTimers = true;
    g.rules.hide.cancelTweens = true;
    g.rules.hide.stopPhysics = d.stopsPhysicsOnHide;
    // Only Clean is passed on; Destroy has no rule in the base and is left to LegacyScene::hide.
    g.rules.hide.cleanGame = d.releaseOnHide == Release::Clean;
    g.rules.effects = effectFiles(d);
    g.rules.disposedOnDestroy = disposedNames(d);
    g.completionEvent = "onGameOver";
    g.build = d.build;
    g.decorate = d.decorate;
    return g;
}

// Declaring a scene name again replaces the row in its old place, so names stay unique.
bool declareLegacyGame(LegacyDeclaration game) {
    auto& games = registry();
    const auto same = std::find_if(games.begin(), games.end(), [&](const LegacyDeclaration& g) { return g.scene == game.scene; });
    if (same != games.end())
        *same = std::move(game);
    else
        games.push_back(std::move(game));
    return true;
}

const std::vector<LegacyDeclaration>& declaredLegacyGames() { return registry(); }

// The pointer aims into the vector: a later declaration may move the rows and leave it dangling.
const LegacyDeclaration* findLegacyGame(const std::string& scene) {
    for (const LegacyDeclaration& g : registry())
        if (g.scene == scene) return &g;
    return nullptr;
}

void registerLegacyGame(engine::SceneManager& scenes, LegacyDeclaration game) {
    // Copied first, because the same call below moves game into the factory.
    const std::string name = game.scene;
    scenes.registerScene(name, [game = std::move(game)] {
        engine::rt().scenes().setRecycleOnChange(true);
        return std::make_unique<LegacyScene>(game);
    });
}

void registerLegacyGames(engine::SceneManager& scenes) {
    for (const LegacyDeclaration& game : registry())
        if (game.build) registerLegacyGame(scenes, game);
}

}  // namespace Scenes::Games::old
