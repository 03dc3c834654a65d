#pragma once
// A run of the app on an older game's scene, entered by name after the menu as a tour does: the
// game object of the showing scene, its panels, and the ways out of the game-over panel.
#include <gtest/gtest.h>

#include <string>

#include "Classes/_____OLD___Games/PanelGameOver.hpp"
#include "Scenes/Games/___OLD/LegacyScene.hpp"
#include "games/game_fixture.hpp"

namespace legacytest {

class LegacyRun : public gametest::GameRun {
public:
    explicit LegacyRun(std::string scene, gametest::Screen s = {}, std::uint64_t seed = 5)
        : GameRun(s, defaultPrefs(), seed), scene_(std::move(scene)) {
        enter(scene_);
    }

    const std::string& sceneName() const { return scene_; }
    Scenes::Games::old::LegacyScene* scene() {
        return dynamic_cast<Scenes::Games::old::LegacyScene*>(rt.scenes().currentScene());
    }
    template <class Game>
    Game* game() {
        auto* s = scene();
        return s ? dynamic_cast<Game*>(s->game()) : nullptr;
    }
    // The stars the game-over panel shows; -1 while none stands.
    int panelStars() {
        auto* s = scene();
        auto* panel = s ? dynamic_cast<Classes::old_games::PanelGameOver::Panel*>(s->gameOverPanel()) : nullptr;
        return panel ? panel->stars : -1;
    }
    // Taps a section of a panel once its buttons have risen.
    void choose(Classes::old_games::PanelParts::Panel* panel, const std::string& section) {
        ASSERT_NE(panel, nullptr);
        advance(3000);
        ASSERT_NE(panel->button(section), nullptr) << section;
        tap(*panel->button(section));
    }
    // From the game-over panel: Replay brings a new game of the same scene, and Home the menu.
    void replayThenHome() {
        choose(scene()->gameOverPanel(), "Replay");
        advance(3000);
        ASSERT_EQ(current(), scene_);
        ASSERT_NE(scene()->game(), nullptr);
        EXPECT_FALSE(scene()->game()->isPaused()) << "a new game, playing";
        EXPECT_EQ(scene()->gameOverPanel(), nullptr);
        tap(*scene()->homeButton());
        choose(scene()->pausePanel(), "Home");
        advance(2000);
        EXPECT_EQ(current(), "Scenes.scene-main-menu");
    }

private:
    std::string scene_;
};

}  // namespace legacytest
