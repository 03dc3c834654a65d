#pragma once
// The legacy form of a game scene, on the base every game scene shares: a home button over the
// game that opens the legacy pause panel (so does the back key), the legacy game-over panel when
// the game sends onGameOver, and the ways out of the live template (Home, Replay) with Next. What
// differs between the fifteen legacy scenes is one row of data (LegacyDeclaration).
#include <memory>

#include "Scenes/Games/SceneBase.hpp"
#include "Scenes/Games/___OLD/LegacyDeclaration.hpp"

namespace Classes::Graphics::Button { class SheetButton; }
namespace Classes::old_games { class LegacyGame; }
namespace Classes::old_games::PanelParts { class Panel; }

namespace Scenes::Games::old {

class LegacyScene : public SceneBase {
public:
    explicit LegacyScene(LegacyDeclaration row);

    void create(engine::SceneEvent& e) override;
    void show(engine::SceneEvent& e) override;
    void hide(engine::SceneEvent& e) override;
    void destroy(engine::SceneEvent& e) override;

    const LegacyDeclaration& row() const { return row_; }
    // The panels and the button of the current entry (null before create and between entries).
    Classes::old_games::PanelParts::Panel* pausePanel() const { return pausePanel_.get(); }
    Classes::old_games::PanelParts::Panel* gameOverPanel() const { return gameOverPanel_.get(); }
    Classes::Graphics::Button::SheetButton* homeButton() const { return homeButton_.get(); }

    // What the home button does; also for tests.
    void openPausePanel();
    // No panel open: the pause panel; a panel open: home.
    void onBack() override;
    void leaveNext();

protected:
    void buildForm() override;
    void forgetForm() override;
    void onCompletion(int stars) override;

private:
    static LegacyScene* legacySceneOf(const EntryRef& ref) { return static_cast<LegacyScene*>(sceneOf(ref)); }
    Classes::old_games::LegacyGame* legacyGame() const;
    void listenToPanel(Classes::old_games::PanelParts::Panel& panel, void (LegacyScene::*handler)(const std::string&));
    void onPauseSection(const std::string& section);
    void onGameOverSection(const std::string& section);
    void release(Release r);

    LegacyDeclaration row_;
    std::shared_ptr<Classes::Graphics::Button::SheetButton> homeButton_;
    std::shared_ptr<Classes::old_games::PanelParts::Panel> pausePanel_, gameOverPanel_;
};

}  // namespace Scenes::Games::old
