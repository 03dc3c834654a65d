// The tap games' picture tours (tests/scripts/tap-dino-WxH.txt, tap-fly-WxH.txt) played in the
// test's own process as `--script` plays them, pictures left out: the landing, the menu, the scene
// by its name, then taps on what comes out, to the game-over panel with the stars the counted
// seconds give. The taps were recorded by the disabled test below, which plays through the test
// view and writes the scripts (run it by hand with --gtest_also_run_disabled_tests after a change
// to a game's rules or draws); replayed frame for frame, a change to the rules shows here first.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "AppContext.hpp"
#include "Classes/_____OLD___Games/PanelGameOver.hpp"
#include "Classes/_____OLD___Games/TapDino/TapDino.hpp"
#include "Classes/_____OLD___Games/TapFly/TapFly.hpp"
#include "Classes/Graphics/Button.hpp"
#include "Scenes/Games/___OLD/LegacyScene.hpp"
#include "Scenes/Games/___OLD/TapDino.hpp"
#include "Scenes/Games/___OLD/TapFly.hpp"
#include "engine/Audio.hpp"
#include "engine/Driver.hpp"
#include "engine/Runtime.hpp"
#include "games/tour_run.hpp"

namespace {

using Classes::old_games::TapDino::TapDino;
using Classes::old_games::TapFly::TapFly;

struct Tour {
    const char* game;  // "tap-dino" or "tap-fly"
    const char* scene;
    int width, height;
    std::string size() const { return std::to_string(width) + "x" + std::to_string(height); }
    std::string path() const { return std::string(SYSTEM_TEST_DIR) + "/scripts/" + game + "-" + size() + ".txt"; }
    bool isFly() const { return std::string(game) == "tap-fly"; }
};
const Tour kTours[] = {{"tap-dino", Scenes::Games::old::TapDino::kSceneName, 540, 960},
                       {"tap-dino", Scenes::Games::old::TapDino::kSceneName, 768, 1024},
                       {"tap-fly", Scenes::Games::old::TapFly::kSceneName, 540, 960},
                       {"tap-fly", Scenes::Games::old::TapFly::kSceneName, 768, 1024}};

// A tour's run, and the older scene, game and panel it shows.
class TourRun : public gametest::TourRun {
public:
    TourRun(const Tour& t, const engine::Script& script) : gametest::TourRun(t.width, t.height, script) {}
    Scenes::Games::old::LegacyScene* scene() { return dynamic_cast<Scenes::Games::old::LegacyScene*>(rt.scenes().currentScene()); }
    template <class Game>
    Game* game() {
        return scene() ? dynamic_cast<Game*>(scene()->game()) : nullptr;
    }
    Classes::old_games::PanelGameOver::Panel* panel() {
        return scene() ? dynamic_cast<Classes::old_games::PanelGameOver::Panel*>(scene()->gameOverPanel()) : nullptr;
    }
    int seconds() {
        auto* g = scene() ? dynamic_cast<Classes::old_games::LegacyGame*>(scene()->game()) : nullptr;
        return g ? g->seconds() : -1;
    }
};

TEST(TapGamesTours, EachTourEndsOnTheGameOverPanelWithTheStarsOfItsSeconds) {
    for (const Tour& t : kTours) {
        SCOPED_TRACE(std::string(t.game) + " " + t.size());
        const auto played = gametest::playedTour<TourRun>(t);
        ASSERT_TRUE(played);
        TourRun& run = *played;
        ASSERT_EQ(run.rt.scenes().currentName(), t.scene);
        ASSERT_NE(run.panel(), nullptr) << "the tour ends on the game-over panel";
        const auto limits = t.isFly() ? Classes::old_games::TapFly::kStarLimits : Classes::old_games::TapDino::kStarLimits;
        EXPECT_EQ(run.panel()->stars, limits.starsFor(run.seconds()));
        if (t.isFly()) {
            EXPECT_GE(run.game<TapFly>()->swatted(), Classes::old_games::TapFly::kGoal);
        } else {
            EXPECT_EQ(run.game<TapDino>()->hits(), Classes::old_games::TapDino::kGoal);
        }
    }
}

// --- the recording ----------------------------------------------------------------------------

constexpr double kFrameMs = 1000.0 / 60;

// Nine places, so that a long script's waits add up to the frames they were recorded at (the
// player steps a frame once a wait ends within a millionth of a millisecond of it).
std::string ms(long frames) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9f", frames * kFrameMs);
    return buf;
}
std::string at(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", std::round(v * 10) / 10);
    return buf;
}

// Where to tap now, if anywhere: a dinosaur out and taking taps; the first live fly once three
// are out, or when one has been out alone for three seconds, so that the pictures show flies.
std::optional<engine::Vec2> nextTap(TourRun& run, const Tour& t, long frame, long lastTap) {
    if (t.isFly()) {
        // A fly that has wandered under the home button is the button's to touch.
        const engine::Bounds home = run.scene()->homeButton()->contentBounds();
        std::vector<engine::Vec2> free;
        for (const auto& f : run.game<TapFly>()->shown().flies)
            if (f.at.x < home.xMin - 40 || f.at.x > home.xMax + 40 || f.at.y < home.yMin - 40 || f.at.y > home.yMax + 40)
                free.push_back(f.at);
        if (free.empty() || (free.size() < 3 && frame - lastTap < 180)) return std::nullopt;
        return free.front();
    }
    const auto v = run.game<TapDino>()->shown();
    if (!v.staged || !v.staged->takesTaps || v.staged->objectType != "dino") return std::nullopt;
    return v.staged->at;
}

int progress(TourRun& run, const Tour& t) { return t.isFly() ? run.game<TapFly>()->swatted() : run.game<TapDino>()->hits(); }

TEST(TapGamesTours, DISABLED_WritesTheTours) {
    for (const Tour& t : kTours) {
        const std::string size = t.size();
        std::ostringstream intro;
        intro << "# " << (t.isFly() ? "Tap the fly" : "Tap the dinosaur") << " at " << size
              << " from a first start (seed 3): the landing, the menu, the older scene by its\n"
              << "# name (no screen leads there), and a tap on each " << (t.isFly() ? "fly" : "dinosaur")
              << " as it comes, recorded through the game's test view\n"
              << "# by tests/legacy/tap_games_tour_test.cpp. Pictures: the start, mid-game, the game-over panel.\n"
              << "# Run from the repository's root with a fresh --data-dir (docs/games/" << (t.isFly() ? "TapFly" : "TapDino")
              << ".md).\n"
              << "wait 500\ntap-object landing-play\nwait 800\nscene " << t.scene << "\n";
        std::string error;
        const auto head = engine::parseScript(intro.str(), "intro", error);
        ASSERT_TRUE(head) << error;
        TourRun run(t, *head);
        run.playToTheEnd();
        std::ostringstream body;
        // The script's next step after the scene line runs a frame after it: frame 0 of the
        // recording is one frame later than the scene line's.
        long frame = 0, since = -1, lastTap = -1000;
        bool startShot = false, midShot = false;
        const int half = t.isFly() ? 20 : 10;
        auto note = [&](const std::string& line) {
            if (frame > since) body << "wait " << ms(frame - since) << "\n";
            since = frame;
            body << line << "\n";
        };
        for (; frame < 60L * 300 && !run.panel(); ++frame) {
            if (!startShot && frame == 200) note("screenshot build/" + std::string(t.game) + "-start-" + size + ".png"), startShot = true;
            if (!midShot && progress(run, t) >= half && frame - lastTap == 8)
                note("screenshot build/" + std::string(t.game) + "-mid-" + size + ".png"), midShot = true;
            if (auto p = nextTap(run, t, frame, lastTap)) {
                note("tap " + at(p->x) + " " + at(p->y));
                run.driver.tap(std::round(p->x * 10) / 10, std::round(p->y * 10) / 10);
                lastTap = frame;
                since = frame + 1;  // the tap took its frame
                continue;
            }
            run.rt.step();
        }
        body << "wait " << ms(frame - since + 216) << "\nscreenshot build/" << t.game << "-end-" << size << ".png\n";
        ASSERT_NE(run.panel(), nullptr) << t.game << " " << size << ": " << progress(run, t) << " after " << frame << " frames";
        std::ofstream(t.path()) << intro.str() << body.str();
    }
}

}  // namespace
