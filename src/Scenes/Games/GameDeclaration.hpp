#pragma once
// A game declared beside its own code: each game's scene file holds one GameDeclaration (its
// scene name, where it differs from the template, its completion event and its hooks) and
// enters it with declareGame when the program starts. The app registers every declared game
// that has a build hook; nothing else names a game.
//
//     [[maybe_unused]] const bool declared = declareGame({
//         .scene = kSceneName,
//         .rules = {.background = "Assets/Images/Games/X/Background.png"},
//         .build = buildGame,
//     });
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Classes::Games { class GameObject; }
namespace engine { class SceneManager; }

namespace Scenes::Games {

class SceneBase;

enum class PhysicsUse { NotUsed, StartedInCreate, StartedByGame };

// What the scene's hide does, and in which phases.
struct HideRules {
    bool onWill = true, onDid = false;
    bool clearPauseDialog = false;
    bool cancelTimers = false;
    bool cancelTweens = true;
    bool stopPhysics = true;
    bool stopListening = false;  // for the completion event
    bool cleanGame = true;
};

// What the pause button and the dialogs of the live form do.
struct PauseRules {
    bool dialogPausesGame = true;  // false: the dialog only blocks input, "Resume" only closes it
    bool buttonSound = true;
    bool beforeCompletion = false;  // the game is paused before the completion dialog opens
};

// Where a scene differs from the template; a game that says nothing gets the template's form.
// Every member has its default written out, so that a declaration names only what differs.
struct SceneRules {
    std::string background{};  // the picture of Background; empty when the game draws its own
    PhysicsUse physics = PhysicsUse::StartedInCreate;
    bool loadInterstitialOnCreate = false;
    bool backHandlerBeforeAds = false;
    bool showAdsOnShow = true;  // show "will" brings the banner back (the legacy form does not)
    bool immersiveOnShow = false;  // both phases of every show
    bool showsGameOnDid = false;   // show "did" calls the game's show
    HideRules hide{};
    bool destroyRemovesGame = false;
    std::vector<std::pair<std::string, std::string>> effects{};  // registered first in create
    std::vector<std::string> disposedOnDestroy{};
    PauseRules pause{};
};

using BuildHook = std::function<std::shared_ptr<Classes::Games::GameObject>(SceneBase&)>;
using DecorateHook = std::function<void(SceneBase&)>;

struct GameDeclaration {
    std::string scene{};  // the scene module's own name constant
    SceneRules rules{};
    std::string completionEvent = "onGameEnd";  // or "onGameOver", "onGameFinished"
    // Builds the game object; the scene inserts it into its view. Empty: the game is not built
    // yet, so its scene is not registered and its card logs one line.
    BuildHook build{};
    // Scenery of the scene itself, drawn after the background and before the game.
    DecorateHook decorate{};
};

// Enters a game; true, so that a scene file can call it in a namespace-scope initialiser. A
// second declaration of a name replaces the first.
bool declareGame(GameDeclaration game);
// Every declared game (scene files start in no fixed order, so neither is this).
const std::vector<GameDeclaration>& declaredGames();
// The declaration of a scene name; null when no game has that name.
const GameDeclaration* findGame(const std::string& scene);

// Registers one game as a live game scene (tests register stand-ins of their own this way).
void registerGameScene(engine::SceneManager& scenes, GameDeclaration game);
// Registers every declared game that has a build hook.
void registerGames(engine::SceneManager& scenes);

}  // namespace Scenes::Games
