#pragma once
// A run of the app entered into one of the older drag-and-drop games by its scene's name, as
// the tests of those games see it: the scene, its game as its own class, and the finger moves
// a driver plays them with.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Classes/_____OLD___Games/PanelGameOver.hpp"
#include "Scenes/Games/___OLD/LegacyScene.hpp"
#include "games/game_fixture.hpp"

namespace dragtest {

template <class Game>
class DragGameFixture : public ::testing::Test {
protected:
    explicit DragGameFixture(std::string sceneName, gametest::Screen screen = {})
        : run(screen), scene_(std::move(sceneName)) {
        run.enter(scene_);
    }

    Scenes::Games::old::LegacyScene* scene() {
        return dynamic_cast<Scenes::Games::old::LegacyScene*>(run.rt.scenes().currentScene());
    }
    Game& game() {
        auto* g = scene() ? dynamic_cast<Game*>(scene()->game()) : nullptr;
        EXPECT_NE(g, nullptr);
        return *g;
    }
    Classes::old_games::PanelGameOver::Panel* gameOverPanel() {
        return scene() ? dynamic_cast<Classes::old_games::PanelGameOver::Panel*>(scene()->gameOverPanel()) : nullptr;
    }
    // A finger put down at `from`, moved once to `to` and lifted there (or its touch cancelled).
    void drag(engine::Vec2 from, engine::Vec2 to, bool cancelled = false) {
        run.driver.press(from.x, from.y);
        run.driver.move(to.x, to.y);
        if (cancelled)
            run.driver.cancel(to.x, to.y);
        else
            run.driver.release(to.x, to.y);
    }
    // Loops of the sound service (channels 2 to 6) started and not stopped since the run began,
    // from the audio log.
    int loopsLeftPlaying() {
        std::set<std::string> playing;
        for (const std::string& line : run.audio().log) {
            const auto ch = line.find(" ch=");
            if (ch == std::string::npos) continue;
            const std::string channel = line.substr(ch + 4, line.find(' ', ch + 4) - ch - 4);
            if (channel.size() != 1 || channel < "2" || channel > "6") continue;
            if (line.find(" play ") != std::string::npos && line.find("loops=-1") != std::string::npos) playing.insert(channel);
            if (line.find(" stop ") != std::string::npos) playing.erase(channel);
        }
        return static_cast<int>(playing.size());
    }
    // The file names (without folder and extension) of every sound started, in order.
    std::vector<std::string> played() {
        std::vector<std::string> names;
        for (const std::string& line : run.audio().log) {
            const auto file = line.find(" file=");
            if (line.find(" play ch=") == std::string::npos || file == std::string::npos) continue;
            const std::string path = line.substr(file + 6, line.find(' ', file + 6) - file - 6);
            const auto slash = path.rfind('/'), dot = path.rfind('.');
            names.push_back(path.substr(slash + 1, dot - slash - 1));
        }
        return names;
    }
    // How often the sound of that file name was started.
    int plays(const std::string& name) {
        const auto names = played();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    // From the game-over panel: Replay brings a fresh game (which `isFresh` checks), and Home on
    // its pause panel, once fingers may touch (`untilTouchableMs`), leads to the menu.
    void replayThenHome(const std::function<void()>& isFresh, double untilTouchableMs = 0) {
        auto* panel = gameOverPanel();
        ASSERT_NE(panel, nullptr);
        run.advance(3000);  // the panel's buttons have risen
        run.tap(*panel->button("Replay"));
        run.advance(1500);
        ASSERT_EQ(run.current(), scene_);
        isFresh();
        run.advance(untilTouchableMs);
        scene()->openPausePanel();
        run.advance(3000);
        run.tap(*scene()->pausePanel()->button("Home"));
        run.advance(1500);
        EXPECT_EQ(run.current(), "Scenes.scene-main-menu");
    }
    // Leaves for the menu with a finger holding a piece: no focus and no loop may stay behind.
    void leaveWhileHolding(engine::Vec2 at, engine::Vec2 movedTo) {
        run.driver.press(at.x, at.y);
        run.driver.move(movedTo.x, movedTo.y);
        ASSERT_NE(run.rt.input().focus(0), nullptr) << "the piece holds the finger";
        run.enter("Scenes.scene-main-menu");
        EXPECT_EQ(run.rt.input().focus(0), nullptr);
        EXPECT_EQ(loopsLeftPlaying(), 0) << "every loop started was stopped";
        run.driver.release(movedTo.x, movedTo.y);
    }
    const std::string& sceneName() const { return scene_; }

    gametest::GameRun run;

private:
    std::string scene_;
};

}  // namespace dragtest
