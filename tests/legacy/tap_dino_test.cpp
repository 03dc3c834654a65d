// Tap the dinosaur entered by name from the menu and played through its test view: the first
// object and its hand, no tap while an object moves out, the rocks each way out may come from,
// bombs and traps counting nothing, the end at the 20th dinosaur with nothing staged after it,
// what a pause holds, leaving by the back key, and a whole game to the panel, Replay and Home.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Classes/_____OLD___Games/TapDino/TapDino.hpp"
#include "Scenes/Games/___OLD/TapDino.hpp"
#include "legacy/tap_games_fixture.hpp"

namespace {

using Classes::old_games::TapDino::TapDino;
using Classes::old_games::TapDino::View;
namespace Config = Classes::old_games::TapDino::Config;

class TapDinoFixture : public ::testing::Test {
protected:
    explicit TapDinoFixture(std::uint64_t seed = 5) : t(Scenes::Games::old::TapDino::kSceneName, seed) {}

    TapDino& game() { return t.game(); }
    View view() { return game().shown(); }
    void advance(double ms) { t.run.advance(ms); }

    // Steps until an object takes taps (false when none comes within `ms`).
    bool untilTappable(double ms = 6000) {
        for (double waited = 0; waited < ms; waited += 20) {
            if (auto s = view().staged; s && s->takesTaps && s->visible) return true;
            advance(20);
        }
        return false;
    }
    // Steps until the object out stops taking taps.
    void untilGone() {
        while (view().staged && view().staged->takesTaps) advance(20);
    }
    // Taps the staged object where it shows.
    void tapStaged() {
        const auto s = view().staged;
        ASSERT_TRUE(s);
        t.run.driver.tap(s->at.x, s->at.y);
    }
    // Taps every dinosaur that peeks out until `hits` (bombs and traps too when `others`).
    void play(int hits, bool others = false) {
        while (game().hits() < hits) {
            ASSERT_TRUE(untilTappable(8000)) << "no object came out";
            const auto s = *view().staged;
            if (s.objectType != "dino" && !others) {
                untilGone();  // it goes back by itself
                continue;
            }
            tapStaged();
            advance(40);
        }
    }

    legacytest::TapGameRun<TapDino> t;
};

TEST_F(TapDinoFixture, TheFirstObjectIsADinosaurThatMovesInSixHundredStaysThreeSecondsWithTheHand) {
    // Staged 2000 ms after show (the entry's own frames make the first few ms).
    const double entered = t.run.rt.now();
    while (!view().staged && t.run.rt.now() < entered + 2500) advance(1);
    EXPECT_GE(t.run.rt.now() - entered, 1900);
    EXPECT_EQ(view().rocksUp, 5) << "the rocks sprang up at 1000 ms";
    ASSERT_TRUE(view().staged);
    const View::Staged first = *view().staged;
    EXPECT_EQ(first.objectType, "dino");
    EXPECT_FALSE(first.takesTaps);
    // Out 800 ms later, in 600 ms; a tap while it moves out does nothing.
    advance(800 + 520);
    const auto moving = *view().staged;
    EXPECT_FALSE(moving.takesTaps);
    t.run.driver.tap(moving.at.x, moving.at.y);
    EXPECT_EQ(game().hits(), 0);
    advance(80);
    ASSERT_TRUE(view().staged->takesTaps) << "taps from its arrival";
    EXPECT_TRUE(view().hand) << "the hand pulses beside it";
    const auto mark = t.logMark();
    advance(2600);
    EXPECT_FALSE(view().hand) << "the hand's five steps end after 2500 ms";
    advance(300);
    EXPECT_TRUE(view().staged->takesTaps) << "it stays out 3000 ms";
    EXPECT_EQ(t.playsSince(mark, "unhit-dino-going-back.mp3"), 0);
    advance(100);
    EXPECT_FALSE(view().staged->takesTaps);
    EXPECT_EQ(t.playsSince(mark, "unhit-dino-going-back.mp3"), 1);
    advance(620);
    EXPECT_FALSE(view().staged->visible) << "back behind its rock in 600 ms, then hidden";
}

TEST_F(TapDinoFixture, ATapHidesTheHandAndCountsTheDinosaur) {
    ASSERT_TRUE(untilTappable());
    ASSERT_TRUE(view().hand);
    const auto mark = t.logMark();
    tapStaged();
    EXPECT_EQ(game().hits(), 1);
    EXPECT_FALSE(view().hand);
    EXPECT_FALSE(view().staged->takesTaps) << "one tap each";
    EXPECT_EQ(t.playsSince(mark, "hitting-dino.mp3"), 1);
    advance(250);
    int voices = 0;
    for (int n = 1; n <= 6; ++n) voices += t.playsSince(mark, "SortHabitat/" + std::to_string(n) + ".mp3");
    EXPECT_EQ(voices, 1) << "a number voice 200 ms later";
}

// Over many objects: each comes from a rock that allows its way out, starts 10 above the rock's
// centre, and every row of the table turns up in time.
TEST_F(TapDinoFixture, ObjectsComeOnlyFromRocksThatAllowTheirWayOut) {
    const double w = t.scene()->W(), h = t.scene()->H();
    const auto rocks = Config::hidingObjects(w, h);
    std::set<std::string> names;
    std::map<std::string, std::set<int>> rocksByExit;
    for (int objects = 0; objects < 80; ++objects) {
        ASSERT_TRUE(untilTappable(8000));
        const View::Staged seen = *view().staged;
        const Config::HidingObject& rock = rocks[static_cast<std::size_t>(seen.rock) - 1];
        EXPECT_TRUE(rock.allows(seen.type)) << seen.name << " " << seen.type << " from rock " << seen.rock;
        rocksByExit[seen.type].insert(seen.rock);
        names.insert(seen.name);
        const auto* staged = static_cast<const Classes::old_games::TapDino::StagedObject*>(seen.picture);
        EXPECT_DOUBLE_EQ(staged->start.x, rock.x);
        EXPECT_DOUBLE_EQ(staged->start.y, rock.y - 10);
        untilGone();  // untapped, it goes back
    }
    EXPECT_EQ(rocksByExit["left"], (std::set<int>{2, 3, 5}));
    EXPECT_EQ(rocksByExit["right"], (std::set<int>{1, 3, 4}));
    EXPECT_EQ(rocksByExit["jump"], (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(names.size(), 12u) << "ten dinosaurs, the bomb and the trap";
    EXPECT_EQ(game().hits(), 0);
}

TEST_F(TapDinoFixture, BombsAndTrapsFlashAndSoundButNeverCount) {
    int bombs = 0, traps = 0, dinos = 0;
    while (bombs == 0 || traps == 0) {
        ASSERT_TRUE(untilTappable(8000));
        const auto s = *view().staged;
        const int before = game().hits();
        const auto mark = t.logMark();
        tapStaged();
        if (s.name == "bomb-object") {
            ++bombs;
            EXPECT_EQ(t.playsSince(mark, "TapDino/bomb.mp3"), 1);
        } else if (s.name == "trap-object") {
            ++traps;
            EXPECT_EQ(t.playsSince(mark, "TapDino/trap.mp3"), 1);
        } else {
            ++dinos;
        }
        EXPECT_EQ(game().hits(), before + (s.objectType == "dino" ? 1 : 0)) << s.name;
        advance(40);
        ASSERT_LT(dinos, 19) << "a bomb and a trap come before the end";
    }
    EXPECT_EQ(game().hits(), dinos);
}

TEST_F(TapDinoFixture, TheTwentiethDinosaurEndsTheGameAndNothingIsStagedAfterIt) {
    play(19);
    ASSERT_TRUE(untilTappable(8000));
    while (view().staged->objectType != "dino") {
        untilGone();
        ASSERT_TRUE(untilTappable(8000));
    }
    const auto last = *view().staged;
    const auto mark = t.logMark();
    tapStaged();
    EXPECT_EQ(game().hits(), 20);
    EXPECT_EQ(t.playsSince(mark, "hitting-dino.mp3"), 1);
    EXPECT_FALSE(view().staged->visible) << "hidden at once";
    const int seconds = game().seconds();
    advance(250);
    ASSERT_NE(t.gameOverPanel(), nullptr) << "onGameOver 200 ms later";
    EXPECT_EQ(t.gameOverPanel()->stars, Classes::old_games::TapDino::kStarLimits.starsFor(seconds));
    advance(5000);
    EXPECT_EQ(view().staged->picture, last.picture) << "no further object";
    EXPECT_EQ(t.playsSince(mark, "dino-appearing.mp3"), 0);
    EXPECT_EQ(game().seconds(), seconds) << "the seconds stopped";
}

// A pause holds every step of the tag and the count of seconds; the voice after a hit and the
// seconds timer itself run on.
TEST_F(TapDinoFixture, APauseHoldsTheObjectAndTheSecondsButNotTheVoice) {
    ASSERT_TRUE(untilTappable());
    tapStaged();
    const auto mark = t.logMark();
    t.run.driver.back();
    ASSERT_TRUE(game().isPaused());
    const int seconds = game().seconds();
    const auto* picture = view().staged->picture;
    const double x = picture->x, y = picture->y;
    advance(8000);
    int voices = 0;
    for (int n = 1; n <= 6; ++n) voices += t.playsSince(mark, "SortHabitat/" + std::to_string(n) + ".mp3");
    EXPECT_EQ(voices, 1) << "the voice is not the game's step";
    EXPECT_EQ(game().seconds(), seconds);
    EXPECT_EQ(view().staged->picture, picture) << "no new object while paused";
    EXPECT_DOUBLE_EQ(picture->x, x);
    EXPECT_DOUBLE_EQ(picture->y, y);
    EXPECT_EQ(t.playsSince(mark, "dino-appearing.mp3"), 0);
    t.choose(t.scene()->pausePanel(), "Resume");
    ASSERT_FALSE(game().isPaused());
    ASSERT_TRUE(untilTappable(8000)) << "play goes on";
    EXPECT_GT(game().seconds(), seconds);
}

TEST_F(TapDinoFixture, LeavingByTheBackKeyTwiceMidPlayLeavesNothingBehind) {
    ASSERT_TRUE(untilTappable());
    tapStaged();
    advance(100);
    const auto keep = game().self();
    const auto* left = view().staged->picture;
    const double y = left->y;
    const auto mark = t.logMark();
    ASSERT_NO_FATAL_FAILURE(t.leaveByBackTwice());
    advance(6000);
    EXPECT_DOUBLE_EQ(left->y, y) << "no tween of the game runs on";
    for (const char* sound : {"dino-appearing.mp3", "unhit-dino-going-back.mp3", "rocks-appearing.mp3"})
        EXPECT_EQ(t.playsSince(mark, sound), 0) << sound;
}

// The whole game from the menu by name: 20 dinosaurs tapped as they come out, the panel with
// the stars the seconds give, Replay builds a fresh game, and Home goes to the menu.
TEST_F(TapDinoFixture, PlayedToThePanelThenReplayAndHome) {
    play(20);
    advance(300);
    auto* panel = t.gameOverPanel();
    ASSERT_NE(panel, nullptr);
    const int seconds = game().seconds();
    EXPECT_GT(seconds, 30);
    EXPECT_EQ(panel->stars, Classes::old_games::TapDino::kStarLimits.starsFor(seconds));
    ASSERT_NO_FATAL_FAILURE(t.replayIsAFreshGame());
    EXPECT_EQ(game().hits(), 0);
    play(20);
    t.homeFromThePanel();
}

}  // namespace
