// The colour-sorting game on its legacy scene: the drops on its own pipe, another and its own
// pipe at 0 with their sounds, the colour order repeating every twenty, the belt's speed-ups,
// a pause, destroy on leaving with a finger down (no focus, no loop), and the whole game played
// from the menu by its test view: the last two sinking together end it once, then Replay and
// Home.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

#include "Classes/_____OLD___Games/SortColors/SortColors.hpp"
#include "Scenes/Games/___OLD/SortColors.hpp"
#include "legacy/drag_games_fixture.hpp"

namespace {

using Classes::old_games::SortColors::SortColors;
using Classes::old_games::SortColors::View;
constexpr const char* kMenu = "Scenes.scene-main-menu";
constexpr double kSinksMs = 1000;  // the hop over the pipe and the sink into it

class SortColorsFixture : public dragtest::DragGameFixture<SortColors> {
protected:
    SortColorsFixture() : DragGameFixture(Scenes::Games::old::SortColors::kSceneName) {}

    // Waits until a dinosaur is well on the screen and gives the first such.
    std::optional<View::Dino> nextOnScreen() {
        for (int i = 0; i < 400; ++i) {
            for (const auto& d : game().shown().belt)
                if (d.x > 40 && d.x < run.rt.content().width - 40) return d;
            run.advance(50);
        }
        return std::nullopt;
    }
    static const View::Pipe& pipeOf(const View& v, const std::string& color, bool own = true) {
        for (const auto& p : v.pipes)
            if ((p.color == color) == own) return p;
        return v.pipes.front();
    }
    const View::Pipe& pipeOf(const std::string& color, bool own = true) {
        view_ = game().shown();
        return pipeOf(view_, color, own);
    }
    // Drags the next dinosaur on the screen onto its own pipe (or another); its colour.
    std::string dropNext(bool own = true) {
        const auto d = nextOnScreen();
        EXPECT_TRUE(d);
        if (!d) return {};
        const View::Pipe& pipe = pipeOf(d->color, own);
        drag({d->x, d->y}, {pipe.x, pipe.y});
        return d->color;
    }

    View view_;
};

TEST_F(SortColorsFixture, ADropCountsOnlyOnItsOwnPipeAndStillGoesInAtZero) {
    // Its own pipe, then another: thrown off.
    const std::string colour = dropNext();
    run.advance(kSinksMs);
    EXPECT_EQ(plays("right-placed"), 1);
    EXPECT_EQ(pipeOf(colour).counter, "4");
    EXPECT_EQ(game().shown().arrived, 1);
    dropNext(false);
    run.advance(kSinksMs);
    EXPECT_EQ(plays("wrong-placed"), 1);
    EXPECT_EQ(game().shown().arrived, 1);
    // Its own pipe with the counter at 0: still taken in and counted towards the speed-ups.
    int arrived = 1;
    while (pipeOf(colour).counter != "0") {
        dropNext();
        run.advance(kSinksMs);
        ASSERT_EQ(game().shown().arrived, ++arrived);
    }
    std::optional<View::Dino> d;
    for (int i = 0; i < 30; ++i) {
        d = nextOnScreen();
        ASSERT_TRUE(d);
        if (d->color == colour) break;
        dropNext();
        run.advance(kSinksMs);
        ++arrived;
    }
    ASSERT_EQ(d->color, colour);
    const int rights = plays("right-placed");
    dropNext();
    run.advance(kSinksMs);
    EXPECT_EQ(plays("right-placed"), rights + 1);
    EXPECT_EQ(game().shown().arrived, arrived + 1);
    EXPECT_EQ(pipeOf(colour).counter, "0");
}

TEST_F(SortColorsFixture, TheColourOrderRepeatsEveryTwenty) {
    while (game().shown().rolled.size() < 41) run.advance(1000);
    const auto rolled = game().shown().rolled;
    std::map<std::string, int> first20;
    for (std::size_t i = 0; i < 20; ++i) ++first20[rolled[i]];
    EXPECT_EQ(first20, (std::map<std::string, int>{{"blue", 5}, {"green", 5}, {"red", 5}, {"yellow", 5}}));
    for (std::size_t i = 0; i + 20 < rolled.size(); ++i) EXPECT_EQ(rolled[i], rolled[i + 20]) << i;
}

TEST_F(SortColorsFixture, APauseHoldsTheBeltTheSecondsAndTheLoopButNotASink) {
    ASSERT_TRUE(nextOnScreen());
    EXPECT_TRUE(game().shown().loopPlaying);
    dropNext();
    scene()->openPausePanel();
    const View held = game().shown();
    const int seconds = game().seconds();
    run.advance(3000);
    const View still = game().shown();
    EXPECT_EQ(game().seconds(), seconds);
    EXPECT_FALSE(still.beltRunning);
    EXPECT_FALSE(still.loopPlaying);
    EXPECT_EQ(loopsLeftPlaying(), 0);
    ASSERT_EQ(still.belt.size(), held.belt.size());
    for (std::size_t i = 0; i < held.belt.size(); ++i) EXPECT_DOUBLE_EQ(still.belt[i].x, held.belt[i].x);
    EXPECT_EQ(still.rolled.size(), held.rolled.size()) << "no dinosaur rolls in";
    EXPECT_EQ(still.arrived, 1) << "the sink finished";
    EXPECT_EQ(plays("right-dino-going-inside-pipe"), 1) << "the second sound came";
    run.tap(*scene()->pausePanel()->button("Resume"));
    EXPECT_TRUE(game().shown().loopPlaying);
    EXPECT_EQ(loopsLeftPlaying(), 1) << "a new loop";
}

TEST_F(SortColorsFixture, LeavingWithAFingerOnADinosaurEndsTheBeltTheLoopAndTheFocus) {
    const auto d = nextOnScreen();
    ASSERT_TRUE(d);
    leaveWhileHolding({d->x, d->y}, {d->x, d->y - 150});
    EXPECT_EQ(plays("chain-loop"), 1) << "the one loop was played, and stopped";
}

TEST_F(SortColorsFixture, PlayedFromTheMenuTheBeltSpeedsUpFiveTimesAndTheLastTwoEndItOnce) {
    run.enter(kMenu);
    run.enter(sceneName());
    int gameOvers = 0;
    game().addEventListener("onGameOver", [&gameOvers](engine::Event&) { return ++gameOvers, false; });
    const int intervals[] = {125, 100, 83, 71, 62, 55, 55};
    for (int n = 1; n <= 18; ++n) {
        dropNext();
        run.advance(kSinksMs);
        const View v = game().shown();
        ASSERT_EQ(v.arrived, n);
        EXPECT_EQ(v.interval, intervals[n / 3]) << "after " << n;
        EXPECT_EQ(v.speedUps, std::min(n / 3, 5));
    }
    // Then the last two wanted sink together (others first, if any colour was missed).
    std::vector<View::Dino> two;
    for (int guard = 0; guard < 300 && two.size() < 2; ++guard) {
        std::multiset<std::string> wanted;
        for (const auto& pipe : game().shown().pipes)
            for (int k = 0; k < std::stoi(pipe.counter); ++k) wanted.insert(pipe.color);
        ASSERT_GE(wanted.size(), 2u);
        two.clear();
        std::multiset<std::string> unmatched = wanted;
        if (wanted.size() == 2)
            for (const auto& d : game().shown().belt)
                if (d.x > 40 && d.x < run.rt.content().width - 40 && unmatched.count(d.color)) {
                    unmatched.erase(unmatched.find(d.color));
                    two.push_back(d);
                }
        if (two.size() == 2) break;
        if (wanted.size() == 2) {
            run.advance(200);  // until both are on the screen
            continue;
        }
        dropNext();
        run.advance(kSinksMs);
    }
    ASSERT_EQ(two.size(), 2u);
    for (const auto& d : two) {
        const View::Pipe& pipe = pipeOf(d.color);
        drag({d.x, d.y}, {pipe.x, pipe.y});
    }
    run.advance(kSinksMs + 2100);
    EXPECT_EQ(gameOvers, 1);
    for (const auto& pipe : game().shown().pipes) EXPECT_EQ(pipe.counter, "0") << pipe.color;
    auto* panel = gameOverPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->stars, Classes::old_games::SortColors::kStars.starsFor(game().seconds()));
    EXPECT_FALSE(game().shown().beltRunning);
    EXPECT_EQ(loopsLeftPlaying(), 0) << "the scene's pause at the end stops the loop";

    replayThenHome([this] { EXPECT_EQ(game().shown().arrived, 0) << "a fresh game"; });
    EXPECT_EQ(loopsLeftPlaying(), 0);
}

}  // namespace
