#pragma once
// What every game scene does, whatever its form: one entry (the game object built by the game's
// hook, with the scenery, the physics world and the effects its rules ask for), the back
// handler, the ways out (to the main menu or a fresh copy of the game, through the interstitial
// scene when one is due), hide and destroy by its rules. A form is a thin layer on it: the live
// form (GameScene) adds the pause button and the pause and completion dialogs; the legacy form
// (LegacyScene) adds its home button and panels.
#include <memory>
#include <string>

#include "Classes/Games/GameObject.hpp"
#include "Scenes/Games/GameDeclaration.hpp"
#include "engine/Scene.hpp"

namespace Scenes::Games {

inline constexpr double kLeaveMs = 400;

// The ways out of a game, from whatever game scene shows: home to the main menu, or again to a
// fresh copy of `scene`; both through the interstitial scene when an interstitial is due.
void leaveHome();
void leaveReplay(const std::string& scene);
// On to `scene` (the legacy panels' Next), sliding left, or through the interstitial scene.
void leaveNext(const std::string& scene);

class SceneBase : public engine::Scene {
public:
    explicit SceneBase(GameDeclaration game);

    void create(engine::SceneEvent& e) override;
    void show(engine::SceneEvent& e) override;
    void hide(engine::SceneEvent& e) override;
    void destroy(engine::SceneEvent& e) override;

    // The game of the current entry (null before create and between entries).
    Classes::Games::GameObject* game() const;
    const SceneRules& rules() const { return game_.rules; }

    // What the back key does in this form; also for tests.
    virtual void onBack() = 0;
    void leaveHome() { Games::leaveHome(); }
    void leaveReplay() { Games::leaveReplay(sceneName()); }

    // W and H of the content area.
    double W() const;
    double H() const;

protected:
    struct Entry;
    using EntryRef = std::weak_ptr<Entry>;

    // The current entry, for handlers that must do nothing once it is over.
    EntryRef entry() const { return entry_; }
    bool inEntry() const { return entry_ != nullptr; }
    // The scene of a handler's entry; null once that entry is over or its scene was dropped.
    static SceneBase* sceneOf(const EntryRef& ref);

    // The form's own parts of an entry: built at the end of create, after the game; forgotten
    // when the entry ends.
    virtual void buildForm() = 0;
    virtual void forgetForm() = 0;
    // The form's answer to the game's completion event.
    virtual void onCompletion(int stars) = 0;
    // Called by a hide whose rules clear the form's dialogs.
    virtual void clearDialogs() {}

private:
    void buildGame();
    void pushBackHandler();
    // The hide's actions in the phase "will" (will) or "did".
    void runHide(bool will);

    GameDeclaration game_;
    std::shared_ptr<Entry> entry_;
};

}  // namespace Scenes::Games
