// The older games' picture tours (tests/scripts/legacy-<game>-WxH.txt) played in the test's own
// process as `--script` plays them, pictures left out: from the landing to the menu, the scene
// line, play by the script's taps, and each ends on the game-over panel. The taps were written
// from what the games showed (the disabled test below, run by hand with
// --gtest_also_run_disabled_tests after a change to a game's rules or random draws): the eggs'
// kinds and the stones of the row are known once the game has been built.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Classes/_____OLD___Games/Jumping/Jumping.hpp"
#include "Classes/_____OLD___Games/Memory/Memory.hpp"
#include "Classes/_____OLD___Games/PanelGameOver.hpp"
#include "Scenes/Games/___OLD/LegacyScene.hpp"
#include "games/tour_run.hpp"

namespace {

struct Tour {
    const char* game;  // Counting, Memory or Jumping
    int width, height;
    std::string size() const { return std::to_string(width) + "x" + std::to_string(height); }
    std::string name() const {
        std::string g = game;
        for (char& c : g) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return "legacy-" + g;
    }
    std::string path() const { return std::string(SYSTEM_TEST_DIR) + "/scripts/" + name() + "-" + size() + ".txt"; }
};
const Tour kTours[] = {{"Counting", 540, 960}, {"Counting", 768, 1024}, {"Memory", 540, 960},
                       {"Memory", 768, 1024},  {"Jumping", 540, 960},  {"Jumping", 768, 1024}};

// An older game's tour: the run and its scene.
class TourRun : public gametest::TourRun {
public:
    TourRun(const Tour& t, const engine::Script& script) : gametest::TourRun(t.width, t.height, script) {}
    Scenes::Games::old::LegacyScene* scene() {
        return dynamic_cast<Scenes::Games::old::LegacyScene*>(rt.scenes().currentScene());
    }
};

using gametest::withoutPictures;

TEST(LegacyTours, EachTourEndsOnTheGameOverPanel) {
    for (const Tour& t : kTours) {
        SCOPED_TRACE(t.name() + " " + t.size());
        std::string error;
        const auto script = engine::loadScript(t.path(), error);
        ASSERT_TRUE(script) << error;
        TourRun run(t, withoutPictures(*script));
        run.playToTheEnd();
        ASSERT_FALSE(run.player->failed()) << run.player->error();
        ASSERT_NE(run.scene(), nullptr);
        EXPECT_EQ(run.rt.scenes().currentName(), std::string("Scenes.Games.___OLD.") + t.game);
        auto* panel = dynamic_cast<Classes::old_games::PanelGameOver::Panel*>(run.scene()->gameOverPanel());
        ASSERT_NE(panel, nullptr) << "the tour ends on the game-over panel";
        EXPECT_EQ(panel->stars, 3);
    }
}

// --- the writing ------------------------------------------------------------------------------------

std::string page(const Tour& t) {
    const std::string g = t.game;
    return g == "Jumping" ? "OlderSteppingStones.md" : g + ".md";
}

std::string intro(const Tour& t) {
    std::ostringstream s;
    s << "# The older " << t.game << " game at " << t.size() << " from a first start (seed 3): the landing, the\n"
      << "# menu, the scene line, and a game played to the game-over panel, written from what the game\n"
      << "# showed by tests/legacy/legacy_tours_test.cpp. Pictures: the start, mid-game, the panel. Run\n"
      << "# from the repository's root with a fresh --data-dir (docs/games/" << page(t) << ").\n"
      << "wait 500\ntap-object landing-play\nwait 800\nscene Scenes.Games.___OLD." << t.game << "\n";
    return s.str();
}

std::string shot(const Tour& t, const char* when) {
    return "screenshot build/" + t.name() + "-" + when + "-" + t.size() + ".png\n";
}

// Counting: every plate in turn for each group; the right one's wait blocks the rest, so the
// order of the numbers need not be known.
std::string countingBody(const Tour& t) {
    std::ostringstream s;
    s << "wait 1400\n" << shot(t, "start") << "wait 1800\n";
    for (int group = 1; group <= 10; ++group) {
        for (int k = 1; k <= 10; ++k) s << "tap-object number-" << k << "\nwait 50\n";
        if (group == 4) s << "wait 600\n" << shot(t, "mid") << "wait 3100\n";
        else s << "wait 3700\n";
    }
    s << "wait 3500\n" << shot(t, "panel");
    return s.str();
}

std::string memoryBody(const Tour& t, const Classes::old_games::Memory::View& v) {
    std::ostringstream s;
    s << "wait 2500\n" << shot(t, "start");
    std::vector<bool> done(v.eggs.size(), false);
    int pairs = 0;
    for (std::size_t i = 0; i < v.eggs.size(); ++i) {
        if (done[i]) continue;
        for (std::size_t j = i + 1; j < v.eggs.size(); ++j) {
            if (done[j] || v.eggs[j].kind != v.eggs[i].kind) continue;
            done[i] = done[j] = true;
            s << "tap-object egg-" << i + 1 << "\nwait 100\ntap-object egg-" << j + 1 << "\n";
            if (++pairs == 3) s << "wait 400\n" << shot(t, "mid") << "wait 1500\n";
            else s << "wait 1900\n";
            break;
        }
    }
    s << "wait 6000\n" << shot(t, "panel");
    return s.str();
}

std::string jumpingBody(const Tour& t, const Classes::old_games::Jumping::View& v) {
    using Field = Classes::old_games::Jumping::View::Field;
    std::ostringstream s;
    s << "wait 1000\n" << shot(t, "start");
    int index = 1, hops = 0;
    while (v.at(index) != Field::Finish) {
        const bool two = v.at(index + 1) == Field::Gap;
        s << "tap-object " << (two ? "two_jumps" : "one_jump") << "\nwait " << (two ? 700 : 400) << "\n";
        index += two ? 2 : 1;
        if (++hops == 12) s << shot(t, "mid");
    }
    s << "wait 7000\n" << shot(t, "panel");
    return s.str();
}

TEST(LegacyTours, DISABLED_WritesTheTours) {
    for (const Tour& t : kTours) {
        std::string error;
        const std::string head = intro(t);
        const auto script = engine::parseScript(head + "wait 100\n", "intro", error);
        ASSERT_TRUE(script) << error;
        TourRun run(t, *script);
        run.playToTheEnd();
        ASSERT_NE(run.scene(), nullptr) << t.game;
        std::string body;
        if (std::string(t.game) == "Counting") body = countingBody(t);
        else if (auto* memory = dynamic_cast<Classes::old_games::Memory::Memory*>(run.scene()->game()))
            body = memoryBody(t, memory->shown());
        else if (auto* jumping = dynamic_cast<Classes::old_games::Jumping::Jumping*>(run.scene()->game()))
            body = jumpingBody(t, jumping->shown());
        std::ofstream(t.path()) << head << body;
    }
}

}  // namespace
