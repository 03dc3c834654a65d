#pragma once
// The live form of a game scene, on the base every game scene shares: a pause button below the
// banner strip, the pause dialog (from the button or the back key) and the completion dialog
// when the game sends its completion event. What differs between the live games is data in
// their declarations (SceneRules, PauseRules), not code here.
#include <memory>

#include "Scenes/Games/SceneBase.hpp"
#include "engine/Geometry.hpp"

namespace Classes::Graphics::Button { class SheetButton; }
namespace engine { class Group; }

namespace Scenes::Games {

class GameScene : public SceneBase {
public:
    using SceneBase::SceneBase;

    // The dialogs and the button of the current entry (null before create and between entries).
    engine::Group* pauseDialog() const { return pauseDialog_.get(); }
    engine::Group* completedDialog() const { return completedDialog_.get(); }
    Classes::Graphics::Button::SheetButton* pauseButton() const { return pauseButton_.get(); }

    // Where the pause button stands on the screen (it is built after the game), so that a game
    // can keep its own pieces clear of it.
    static engine::Bounds pauseButtonArea();

    // What the pause button does; also for tests.
    void openPauseDialog();
    // No dialog open: the pause dialog; a dialog open: home.
    void onBack() override;

protected:
    void buildForm() override;
    void forgetForm() override;
    void onCompletion(int stars) override;
    void clearDialogs() override { pauseDialog_.reset(); }

private:
    static GameScene* liveSceneOf(const EntryRef& ref) { return static_cast<GameScene*>(sceneOf(ref)); }
    void onPauseSection(const std::string& section);
    void onCompletedSection(const std::string& section);

    std::shared_ptr<Classes::Graphics::Button::SheetButton> pauseButton_;
    std::shared_ptr<engine::Group> pauseDialog_, completedDialog_;
};

}  // namespace Scenes::Games
