// The older memory game, entered by its scene's name from the menu: the pairs, the eggs that
// take no touch, the block during a miss, the first two seconds, the explosion, a whole game to
// the panel, what a pause holds, and leaving by the back key mid-play.
#include <gtest/gtest.h>

#include <map>

#include "Classes/_____OLD___Games/Memory/Memory.hpp"
#include "Classes/_____OLD___Games/PanelGameOver.hpp"
#include "Classes/Util/Overlay.hpp"
#include "Scenes/Games/___OLD/Memory.hpp"
#include "legacy/legacy_play.hpp"

namespace {

using namespace Classes::old_games::Memory;
using legacytest::LegacyPlay;
constexpr const char* kScene = Scenes::Games::old::Memory::kSceneName;

// Every test here starts on a freshly entered game with a fixed seed, and eggs are named by place,
// counted from 1, while the view's list counts from 0. The helpers read kinds from the view, so
// the tests hold for whatever layout the seed deals.
class MemoryFixture : public ::testing::Test {
protected:
    explicit MemoryFixture(std::uint64_t seed = 5) : play(kScene, seed) {}
    // Asks for the game at each call, so after a Replay it gives the new game and not the one that
    // was left.
    Memory& game() { return *play.game<Memory>(); }
    View view() { return game().shown(); }
    // Taps the egg's current centre and lets 20 ms pass, which the waits below have to count in. A
    // place of 0, the answer of the finders below when nothing fits, fails the bounds check of
    // at() instead of tapping some other egg.
    void tapEgg(int place) {
        const engine::Vec2 at = view().eggs.at(place - 1).centre;
        play.run.driver.tap(at.x, at.y);
        play.run.advance(20);
    }
    // The places of the egg of the same kind as `place`, and of one of another kind.
    int twinOf(int place) {
        const View v = view();
        for (int i = 1; i <= Memory::kEggs; ++i)
            if (i != place && v.eggs[i - 1].kind == v.eggs[place - 1].kind) return i;
        return 0;
    }
    // Unlike twinOf, this skips solved eggs, so its answer can still be opened for a miss. It
    // gives the lowest such place, or 0 when none is left.
    int otherThan(int place) {
        const View v = view();
        for (int i = 1; i <= Memory::kEggs; ++i)
            if (v.eggs[i - 1].kind != v.eggs[place - 1].kind && !v.eggs[i - 1].solved) return i;
        return 0;
    }
    // The first egg not yet solved.
    int firstUnsolved() {
        const View v = view();
        for (int i = 1; i <= Memory::kEggs; ++i)
            if (!v.eggs[i - 1].solved) return i;
        return 0;
    }
    int plays(const std::string& file) { return play.run.plays("Memory/" + file); }

    LegacyPlay play;
};

TEST(MemoryPairs, EveryGameHasSixKindsOfEightEachInTwoEggs) {
    for (std::uint64_t seed : {1u, 2u, 3u, 7u, 11u, 19u}) {
        LegacyPlay play(kScene, seed);
        const View v = play.game<Memory>()->shown();
        ASSERT_EQ(v.eggs.size(), 12u);
        std::map<int, int> count;
        for (const auto& e : v.eggs) ++count[e.kind];
        // Six kinds with two eggs each make up the twelve, which is what lets twinOf have exactly
        // one answer.
        EXPECT_EQ(count.size(), 6u) << "seed " << seed;
        for (const auto& [kind, n] : count) {
            EXPECT_GE(kind, 1);
            EXPECT_LE(kind, 8);
            EXPECT_EQ(n, 2) << "kind " << kind;
        }
    }
}

TEST_F(MemoryFixture, TheGridIsCentredAndTheEggsArriveBehindABlockWithNoSecondsCounted) {
    // The eggs' own middle: the shells reach a few units past the whole egg, the bursts would
    // reach half their size.
    const View v = view();
    // Eggs 0 and 3 are the ends of the first row of four, and egg 8 starts the third row, so their
    // midpoints give the grid's centre. The tolerance of 10 leaves room for the shells' overhang.
    EXPECT_NEAR((v.eggs[0].centre.x + v.eggs[3].centre.x) / 2, play.run.rt.content().width / 2, 10)
        << "the hidden bursts do not shift it";
    EXPECT_NEAR((v.eggs[0].centre.y + v.eggs[8].centre.y) / 2, play.run.rt.content().height / 2, 10);
    EXPECT_FALSE(ctx().global_overlays.empty()) << "blocked while the eggs arrive";
    tapEgg(1);
    EXPECT_FALSE(view().eggs[0].opened);
    // With the tap's 20 ms this stands at 1920 ms, just before the block lifts. The next 1200 ms
    // lead to 3120 ms, where a count from the scene's start would show 3 and not 1.
    play.run.advance(1900);
    EXPECT_EQ(game().seconds(), 0);
    EXPECT_EQ(plays("egg-appearing.mp3"), 12);
    play.run.advance(1200);
    EXPECT_TRUE(ctx().global_overlays.empty());
    EXPECT_EQ(game().seconds(), 1) << "counting from the end of the arrival";
}

TEST_F(MemoryFixture, TheFirstOpenedEggAndASolvedEggTakeNoTouch) {
    play.run.advance(2100);
    tapEgg(1);
    ASSERT_TRUE(view().eggs[0].opened);
    EXPECT_EQ(view().firstOpened, 1);
    tapEgg(1);
    EXPECT_EQ(view().firstOpened, 1) << "touching it again does nothing";
    EXPECT_EQ(plays("egg-open.mp3"), 1);
    const int twin = twinOf(1);
    tapEgg(twin);
    EXPECT_TRUE(view().eggs[0].solved);
    EXPECT_TRUE(view().eggs[twin - 1].solved);
    // The pair's own block has to be over first, or the silence of the next tap would prove
    // nothing about solved eggs.
    play.run.advance(1800);
    const int opens = plays("egg-open.mp3");
    tapEgg(1);
    EXPECT_EQ(plays("egg-open.mp3"), opens) << "a solved egg";
    EXPECT_EQ(view().firstOpened, 0);
}

TEST_F(MemoryFixture, AMissBlocksAThirdEggUntilBothHaveClosed) {
    play.run.advance(2100);
    tapEgg(1);
    const int other = otherThan(1);
    tapEgg(other);
    // Picks an egg that is neither of the two open ones. If egg 2 differs from egg 1, other is 2
    // and third is 3; if egg 2 is the twin, other is 3 and third is 2.
    const int third = other == 2 ? 3 : 2;
    tapEgg(third);
    EXPECT_FALSE(view().eggs[third - 1].opened) << "blocked";
    // The two taps' 20 ms each bring this to 940 ms after the second egg was touched, still open;
    // 200 ms later, at 1140 ms, both must have closed.
    play.run.advance(900);
    EXPECT_TRUE(view().eggs[0].opened);
    play.run.advance(200);
    EXPECT_FALSE(view().eggs[0].opened);
    EXPECT_FALSE(view().eggs[other - 1].opened);
    EXPECT_EQ(plays("eggs-2wrong-close.mp3"), 1);
    tapEgg(third);
    EXPECT_TRUE(view().eggs[third - 1].opened) << "free again";
}

TEST_F(MemoryFixture, APairBurstsOnceAtEachEggAndTheBurstHidesWhenItEnds) {
    play.run.advance(2100);
    tapEgg(1);
    tapEgg(twinOf(1));
    const auto& bursts = game().explosions();
    EXPECT_FALSE(bursts[0]->isVisible) << "after 100 ms";
    play.run.advance(120);
    for (const auto& b : bursts) {
        EXPECT_TRUE(b->isVisible);
        EXPECT_EQ(b->sequence(), "explodeOut");
        EXPECT_TRUE(b->isPlaying());
    }
    // Steps about a frame at a time while the burst shows, keeping the last frame seen, to prove
    // that it reached its final frame before hiding. The limit of 200 rounds ends the loop if it
    // never hides.
    int frames = 0, last = 0;
    while (bursts[0]->isVisible && frames < 200) {
        if (bursts[0]->frame() != last) last = bursts[0]->frame();
        play.run.advance(16.667);
        ++frames;
    }
    EXPECT_FALSE(bursts[0]->isVisible) << "hidden at its end";
    EXPECT_FALSE(bursts[0]->isPlaying()) << "played once";
    EXPECT_EQ(last, bursts[0]->numFrames());
    play.run.advance(1800);
    EXPECT_EQ(plays("egg-match-correct.mp3"), 1);
}

// Finds every pair, `dawdle` ms before each; the game-over panel's stars.
TEST_F(MemoryFixture, AWholeGameEndsAfterTheSixthPairWithTheStarsOfItsSecondsThenReplayAndHome) {
    struct Case {
        double dawdle;
        int stars;
    };
    // Each pair takes 1840 ms besides the dawdling, so six take about 11 s, within the 60 s for
    // three stars. With 9000 ms before each they take about 65 s, past 60 but within 90, for two.
    for (const Case c : {Case{0, 3}, Case{9000, 2}}) {
        SCOPED_TRACE(c.dawdle);
        // A weak pointer does not keep the old game alive, so after Replay it can show whether
        // that game was let go or at least removed.
        const std::weak_ptr<engine::DisplayObject> first = game().self();
        play.run.advance(2100);
        for (int pair = 1; pair <= 6; ++pair) {
            play.run.advance(c.dawdle);
            const int a = firstUnsolved();
            tapEgg(a);
            tapEgg(twinOf(a));
            play.run.advance(1800);
        }
        EXPECT_EQ(view().unsolved, 0);
        // Only 1820 ms have passed since the last tap, so no panel may stand yet; the 800 ms that
        // follow bring it to 2620 ms.
        EXPECT_EQ(play.scene()->gameOverPanel(), nullptr) << "2500 ms after the sixth pair";
        play.run.advance(800);
        auto* panel = dynamic_cast<Classes::old_games::PanelGameOver::Panel*>(play.scene()->gameOverPanel());
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->stars, Memory::kStars.starsFor(game().seconds()));
        EXPECT_EQ(panel->stars, c.stars) << game().seconds() << " seconds";
        play.choose(panel, "Replay");
        ASSERT_EQ(play.run.current(), kScene);
        EXPECT_TRUE(first.expired() || first.lock()->isRemoved()) << "a fresh game";
        EXPECT_EQ(view().unsolved, 12);
    }
    // The second Replay has left a third game running, and this one is left through the pause
    // panel.
    play.run.advance(2500);
    play.scene()->openPausePanel();
    play.choose(play.scene()->pausePanel(), "Home");
    EXPECT_EQ(play.run.current(), legacytest::kMenu);
}

TEST_F(MemoryFixture, APauseHoldsTheEggsAndTheSecondsButAMissStillCloses) {
    play.run.advance(100);
    game().pause();
    play.run.advance(2500);
    EXPECT_TRUE(ctx().global_overlays.empty()) << "the arrival's block ran on";
    EXPECT_EQ(plays("egg-appearing.mp3"), 0) << "the arrival holds";
    game().resume();
    play.run.advance(2500);
    EXPECT_EQ(plays("egg-appearing.mp3"), 12);
    tapEgg(1);
    tapEgg(otherThan(1));
    game().pause();
    const int seconds = game().seconds();
    // Longer than both the miss's closing time and one second, so a counter that still ran would
    // have moved on.
    play.run.advance(1200);
    EXPECT_FALSE(view().eggs[0].opened) << "the miss closed during the pause";
    EXPECT_EQ(game().seconds(), seconds);
}

TEST_F(MemoryFixture, LeavingByTheBackKeyDuringAPairsBlockLeavesNothingRunning) {
    play.run.advance(2100);
    tapEgg(1);
    tapEgg(twinOf(1));
    play.run.advance(300);
    // Makes sure that the block really stands when the back key is pressed; otherwise the test
    // would pass without covering that case.
    ASSERT_FALSE(ctx().global_overlays.empty());
    play.leaveByBackTwiceAndExpectNothingLeft(kTag);
}

}  // namespace
