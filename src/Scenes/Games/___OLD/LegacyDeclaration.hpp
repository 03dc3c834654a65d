#pragma once
// A legacy game declared beside its own scene file, as a live game is (GameDeclaration.hpp):
// one row of the legacy template's two tables, its scene and its sounds, entered with
// declareLegacyGame when the program starts. A row whose game exists (a build hook) is
// registered as a LegacyScene; no screen of the app leads there, tests and tours reach it with
// the `scene NAME` script line.
//
//     [[maybe_unused]] const bool declared = declareLegacyGame({
//         .scene = kSceneName,
//         .background = "Assets/Images/Games/counting/background.png",
//         .physics = PhysicsUse::NotUsed,
//         .home = HomePlace::Top,
//         .soundFolder = "Counting",
//         .effects = {{"pop"}, {"smiley"}},
//         .build = buildGame,
//     });
#include <optional>
#include <string>
#include <vector>

#include "Scenes/Games/GameDeclaration.hpp"

namespace Scenes::Games::old {

enum class HomePlace { Bottom, Top };
// Which release of the game a hide "will" calls.
enum class Release { None, Clean, Destroy };

// An effect of the scene: its file is "Assets/Sounds/<folder>/<name>.mp3" unless given; "pick-up"
// and "1" to "6" always come from their shared files.
struct Effect {
    std::string name;
    std::optional<std::string> file{};
};

struct LegacyDeclaration {
    std::string scene{};       // the scene module's name constant, "Scenes.Games.___OLD.<Game>"
    std::string background{};  // empty: none
    PhysicsUse physics = PhysicsUse::StartedInCreate;
    bool stopsPhysicsOnHide = false;
    HomePlace home = HomePlace::Bottom;
    bool showOnDid = true;             // show "did" calls the game's show
    bool activityIndicatorOff = false; // both show phases (the memory scene)
    bool grayRectToFront = false;      // at the end of create (the stepping-stone scene)
    Release releaseOnHide = Release::None;
    bool destroyOnDestroy = false;     // destroy calls the game's destroy first (the bubbles scene)
    std::string soundFolder{};
    std::vector<Effect> effects{};
    // Disposed in destroy: every effect but these, or none at all.
    std::vector<std::string> keptOnDestroy{};
    bool disposesNothing = false;
    BuildHook build{};
    DecorateHook decorate{};  // scenery of the scene's own, over the background, under the game
};

// The (name, file) pairs the scene registers in create, in the row's order.
std::vector<std::pair<std::string, std::string>> effectFiles(const LegacyDeclaration& d);
// The names its destroy disposes.
std::vector<std::string> disposedNames(const LegacyDeclaration& d);
// The template's rules for a row: hide "will" cancels every timer and tween, then what the row
// adds; no banner on show; the game's event is onGameOver.
GameDeclaration asGameDeclaration(const LegacyDeclaration& d);

bool declareLegacyGame(LegacyDeclaration game);
const std::vector<LegacyDeclaration>& declaredLegacyGames();
const LegacyDeclaration* findLegacyGame(const std::string& scene);

// Registers one row as a legacy scene (tests register stubs this way). Making the scene sets the
// scene manager to recycle every hidden scene on a scene change, as loading a legacy module does.
void registerLegacyGame(engine::SceneManager& scenes, LegacyDeclaration game);
// Registers every declared row that has a build hook.
void registerLegacyGames(engine::SceneManager& scenes);

}  // namespace Scenes::Games::old
