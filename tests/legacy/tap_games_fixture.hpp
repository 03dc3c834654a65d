#pragma once
// A run of the whole app on the main menu for the tap games: the older scene entered by the
// script's `scene NAME` line, as tests and tours reach it, the game read through its test view,
// the two panels, and the leaving check every older game shares.
#include <gtest/gtest.h>

#include <string>

#include "AppContext.hpp"
#include "Classes/Graphics/Slider.hpp"
#include "Classes/_____OLD___Games/PanelGameOver.hpp"
#include "Scenes/Games/___OLD/LegacyScene.hpp"
#include "engine/Driver.hpp"
#include "games/game_fixture.hpp"

namespace legacytest {

inline constexpr const char* kMenu = "Scenes.scene-main-menu";

template <class Game>
class TapGameRun {
public:
    explicit TapGameRun(std::string scene, std::uint64_t seed = 5) : run({}, gametest::GameRun::defaultPrefs(), seed), scene_(std::move(scene)) {
        enter();
    }

    // The scene by the script line, from wherever the run is.
    void enter() {
        std::string error;
        const auto script = engine::parseScript("scene " + scene_ + "\n", "test", error);
        ASSERT_TRUE(script) << error;
        ASSERT_TRUE(run.driver.run(*script, error)) << error;
        run.settle();
        ASSERT_EQ(run.current(), scene_);
    }

    Scenes::Games::old::LegacyScene* scene() { return dynamic_cast<Scenes::Games::old::LegacyScene*>(run.rt.scenes().currentScene()); }
    Game& game() {
        Game* g = scene() ? dynamic_cast<Game*>(scene()->game()) : nullptr;
        EXPECT_NE(g, nullptr);
        return *g;
    }
    Classes::old_games::PanelGameOver::Panel* gameOverPanel() {
        return scene() ? dynamic_cast<Classes::old_games::PanelGameOver::Panel*>(scene()->gameOverPanel()) : nullptr;
    }
    // A panel's section, once its buttons have risen.
    void choose(Classes::old_games::PanelParts::Panel* panel, const std::string& section) {
        ASSERT_NE(panel, nullptr);
        run.advance(3000);
        ASSERT_NE(panel->button(section), nullptr) << section;
        run.tap(*panel->button(section));
        run.advance(800);
    }

    // Replay on the game-over panel: the scene again, with a game built afresh.
    void replayIsAFreshGame() {
        const auto first = game().self();
        choose(gameOverPanel(), "Replay");
        run.advance(1500);
        ASSERT_EQ(run.current(), scene_);
        EXPECT_NE(static_cast<engine::DisplayObject*>(&game()), first.get());
    }
    // Home on the game-over panel, once it has come.
    void homeFromThePanel() {
        run.advance(300);
        choose(gameOverPanel(), "Home");
        run.advance(800);
        EXPECT_EQ(run.current(), kMenu);
    }

    // Back opens the pause panel, back again goes home: nothing of the game may be left, and the
    // menu answers the next tap (a tap on the slider's next arrow turns its page).
    void leaveByBackTwice() {
        run.driver.back();
        ASSERT_NE(scene()->pausePanel(), nullptr);
        run.driver.back();
        run.advance(800);
        ASSERT_EQ(run.current(), kMenu);
        EXPECT_TRUE(ctx().global_overlays.empty()) << "a blocker outlived the game";
        auto& slider = *std::static_pointer_cast<Classes::Graphics::Slider::Slider>(ctx().Slider);
        const int page = slider.currentPage();
        ASSERT_TRUE(run.driver.tapObject("slider-next"));
        run.advance(800);
        EXPECT_NE(slider.currentPage(), page) << "the menu takes the tap";
    }

    // Started plays of a file since `from` (an index into the audio log).
    int playsSince(std::size_t from, const std::string& file) {
        int n = 0;
        const auto& log = run.audio().log;
        for (std::size_t i = from; i < log.size(); ++i)
            if (log[i].find(" play ch=") != std::string::npos && log[i].find("/" + file + " ") != std::string::npos) ++n;
        return n;
    }
    std::size_t logMark() { return run.audio().log.size(); }

    gametest::GameRun run;

private:
    std::string scene_;
};

}  // namespace legacytest
