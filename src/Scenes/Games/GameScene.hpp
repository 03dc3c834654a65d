#pragma once
// The one template of every live game scene: it builds the game object, a pause button below the
// banner strip, the pause and completion dialogs and the back handler, and leaves for the main
// menu or for a fresh copy of the same game, through the interstitial scene when one is due.
//
// What differs between the scenes is data (SceneRules, looked up by scene name) and two small
// hooks of the game (GameSetup): how to build its game object and what scenery the scene adds.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/Games/GameObject.hpp"
#include "engine/Scene.hpp"

namespace Classes::Graphics::Button { class SheetButton; }

namespace Scenes::Games {

inline constexpr const char* kMainMenuScene = "Scenes.scene-main-menu";
inline constexpr const char* kInterstitialScene = "transition-helper-ADS";
inline constexpr const char* kReplayScene = "replay-helper";
inline constexpr double kLeaveMs = 400;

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

struct SceneRules {
    std::string background;  // the picture of Background; empty when the game draws its own
    PhysicsUse physics = PhysicsUse::StartedInCreate;
    bool pauseDialogPausesGame = true;  // false: the dialog only blocks input, "Resume" only closes it
    bool pauseButtonSound = true;
    bool loadInterstitialOnCreate = false;
    bool backHandlerBeforeAds = false;
    bool pauseBeforeCompletion = false;
    bool immersiveOnShow = false;  // both phases of every show
    HideRules hide;
    bool destroyRemovesGame = false;
    std::vector<std::pair<std::string, std::string>> effects;  // registered first in create
    std::vector<std::string> disposedOnDestroy;
};

// The rules of a scene: the deviations of the first set's six scenes, the model form otherwise.
SceneRules rulesFor(const std::string& sceneName);

// The fruit pipe's effects, registered by its scene, and the names its destroy frees.
const std::vector<std::pair<std::string, std::string>>& fruitPipeEffects();
const std::vector<std::string>& fruitPipeDisposals();

class GameScene;

struct GameSetup {
    std::string completionEvent = "onGameEnd";  // or "onGameOver", "onGameFinished"
    // Builds the game object; the scene inserts it into its view.
    std::function<std::shared_ptr<Classes::Games::GameObject>(GameScene&)> build;
    // Scenery of the scene itself, drawn after the background and before the game.
    std::function<void(GameScene&)> decorate;
};

class GameScene : public engine::Scene {
public:
    GameScene(SceneRules rules, GameSetup setup);

    void create(engine::SceneEvent& e) override;
    void show(engine::SceneEvent& e) override;
    void hide(engine::SceneEvent& e) override;
    void destroy(engine::SceneEvent& e) override;

    // The state of the current entry (null before create and between entries).
    Classes::Games::GameObject* game() const;
    engine::Group* pauseDialog() const;
    engine::Group* completedDialog() const;
    Classes::Graphics::Button::SheetButton* pauseButton() const;
    const SceneRules& rules() const { return rules_; }

    // What the pause button and the back key do; also for tests.
    void openPauseDialog();
    void onBack();
    void leaveHome();
    void leaveReplay();

    // W and H of the content area.
    double W() const;
    double H() const;

private:
    struct Entry;

    static GameScene* sceneOf(const std::weak_ptr<Entry>& weak);
    void buildPauseButton();
    void onCompletion(int stars);
    void onPauseSection(const std::string& section);
    void onCompletedSection(const std::string& section);
    void pushBackHandler();
    void runHide();
    void leave(const std::string& target, bool replay);

    SceneRules rules_;
    GameSetup setup_;
    std::shared_ptr<Entry> entry_;
};

// Registers `name` as a game scene with its rules from rulesFor(name).
void registerGameScene(engine::SceneManager& scenes, const std::string& name, GameSetup setup);

}  // namespace Scenes::Games
