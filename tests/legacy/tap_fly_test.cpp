// Tap the fly entered by name from the menu and played through its test view: who dashes off at a
// swat and where to, at most five flies and none made while paused, the tail's three swats, the
// eyes held to 7, clean taking the screen-wide listener away, what a pause holds, leaving by the
// back key, and a whole game to the panel, Replay and Home.
#include <gtest/gtest.h>

#include <cmath>

#include "Classes/_____OLD___Games/TapFly/TapFly.hpp"
#include "Scenes/Games/___OLD/TapFly.hpp"
#include "engine/Runtime.hpp"
#include "legacy/tap_games_fixture.hpp"

namespace {

using namespace Classes::old_games::TapFly;

class TapFlyFixture : public ::testing::Test {
protected:
    TapFlyFixture() : t(Scenes::Games::old::TapFly::kSceneName) {}

    TapFly& game() { return t.game(); }
    View view() { return game().shown(); }
    void advance(double ms) { t.run.advance(ms); }
    double W() { return t.scene()->W(); }
    double H() { return t.scene()->H(); }

    // Touches the first live fly where it is.
    void swatOne() {
        const auto flies = view().flies;
        ASSERT_FALSE(flies.empty());
        t.run.driver.tap(flies.front().at.x, flies.front().at.y);
    }
    // A fly of the game's own, placed at (x, y) and wandering there.
    std::shared_ptr<Fly> flyAt(double x, double y) {
        auto fly = Fly::construct();
        game().insert(fly);
        fly->x = x, fly->y = y;
        fly->move(100);
        return fly;
    }
    // Swats flies as they come until `count` are swatted.
    void swatUntil(int count) {
        for (int i = 0; i < 4000 && game().swatted() < count; ++i) {
            if (!view().flies.empty()) swatOne();
            advance(50);
        }
        ASSERT_EQ(game().swatted(), count);
    }

    legacytest::TapGameRun<TapFly> t;
};

// Only a fly closer than 50 to the swat dashes: (30, 30) away does, (40, 40) does not.
TEST_F(TapFlyFixture, OnlyFliesCloserThanFiftyDashAway) {
    const struct { double dx, dy; bool dashes; } cases[] = {{30, 30, true}, {40, 40, false}, {0, 49, true}, {50, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
        auto fly = flyAt(200, 400);
        fly->runAway(200 + c.dx, 400 - c.dy, W(), H());
        EXPECT_EQ(fly->isDashing(), c.dashes);
        advance(320);
        EXPECT_FALSE(fly->isDashing()) << "a dash takes 240 to 300 ms";
        if (c.dashes) EXPECT_GT(std::hypot(fly->x - 200, fly->y - 400), 0) << "it moved off";
        fly->removeSelf();
    }
}

// Over many seeds and from every corner, a dash ends inside x 20..0.8 W, y 100..0.8 H; then the
// fly wanders about its old home again.
TEST_F(TapFlyFixture, DashesEndInsideThePlayAreaAndTheFlyWandersHomeAgain) {
    const double corners[][2] = {{5, 5}, {W() - 5, 5}, {5, H() - 5}, {W() - 5, H() - 5}, {0.5 * W(), 0.5 * H()}};
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        for (const auto& c : corners) {
            t.run.rt.random().seed(seed);
            auto fly = flyAt(c[0], c[1]);
            const engine::Vec2 home = fly->home();
            fly->runAway(c[0] + 10, c[1] + 10, W(), H());
            ASSERT_TRUE(fly->isDashing());
            for (int frame = 0; frame < 40 && fly->isDashing(); ++frame) advance(1);
            ASSERT_FALSE(fly->isDashing());
            // In the frame the dash ends the fly stands where it ended.
            EXPECT_GE(fly->x, 20) << seed;
            EXPECT_LE(fly->x, 0.8 * W()) << seed;
            EXPECT_GE(fly->y, 100) << seed;
            EXPECT_LE(fly->y, 0.8 * H()) << seed;
            EXPECT_EQ(fly->home().x, home.x);
            EXPECT_EQ(fly->home().y, home.y);
            fly->removeSelf();
        }
    }
}

TEST_F(TapFlyFixture, AtMostFiveFliesAndNoneMadeWhilePaused) {
    EXPECT_EQ(view().onScreen, 1) << "show makes one";
    EXPECT_EQ(view().flies.size(), 1u);
    t.run.driver.back();
    ASSERT_TRUE(game().isPaused());
    advance(20000);
    EXPECT_EQ(view().flies.size(), 1u) << "the cycle makes no fly while paused";
    t.choose(t.scene()->pausePanel(), "Resume");
    advance(30000);
    EXPECT_EQ(view().onScreen, 5);
    EXPECT_EQ(view().flies.size(), 5u);
    swatOne();
    EXPECT_EQ(view().flies.size(), 4u);
    advance(2400);
    EXPECT_EQ(view().flies.size(), 5u) << "a swat makes room for one more";
}

// The tail's swat by where the touch was: scale and turn, lowered 50 and in front; back 200 ms later.
TEST_F(TapFlyFixture, TheTailSwatsInItsThreeWays) {
    const struct { double fx, fy, scale, turnPerW; } cases[] = {{0.8, 0.8, 1.2, 0.16}, {0.6, 0.6, 1.2, 0.084}, {0.3, 0.3, 1.7, 0.03}};
    Dino& dino = game().dino();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fx);
        dino.hitTail(c.fx * W(), c.fy * H());
        EXPECT_NEAR(dino.tail().xScale, c.scale, 1e-9);
        EXPECT_NEAR(dino.tail().yScale, c.scale, 1e-9);
        EXPECT_NEAR(dino.tail().rotation, c.turnPerW * W(), 1e-9);
        EXPECT_DOUBLE_EQ(dino.tail().y, dino.tailRestY() + 50);
        EXPECT_EQ(dino.indexOf(&dino.tail()), dino.numChildren()) << "in front";
        advance(220);
        EXPECT_DOUBLE_EQ(dino.tail().xScale, 1);
        EXPECT_DOUBLE_EQ(dino.tail().rotation, 0);
        EXPECT_DOUBLE_EQ(dino.tail().y, dino.tailRestY());
        EXPECT_EQ(dino.indexOf(&dino.tail()), 1) << "behind the body";
    }
}

// The eyes move a tenth of the way, held to 7 each way; touches on no object move them, and
// after clean they do not.
TEST_F(TapFlyFixture, TheEyesFollowTouchesHeldToSevenUntilClean) {
    Dino& dino = game().dino();
    const engine::Vec2 rest = dino.leftEyeRest();
    const engine::Vec2 eye = dino.leftEye().localToContent(0, 0);
    const double s = dino.xScale;
    dino.lookAt(eye.x + 30 * s, eye.y - 20 * s);  // near: a tenth
    EXPECT_NEAR(dino.leftEye().x, rest.x + 3, 1e-6);
    EXPECT_NEAR(dino.leftEye().y, rest.y - 2, 1e-6);
    EXPECT_NEAR(dino.rightEye().x - dino.leftEye().x, 40, 1e-6) << "both eyes move alike";
    // A touch far to the top left, on nothing but the background: held to -7.
    t.run.driver.tap(5, 5);
    EXPECT_NEAR(dino.leftEye().x, rest.x - 7, 1e-6);
    EXPECT_NEAR(dino.leftEye().y, rest.y - 7, 1e-6);
    game().clean();
    t.run.driver.tap(W() - 5, H() / 2);
    EXPECT_NEAR(dino.leftEye().x, rest.x - 7, 1e-6) << "clean took the screen-wide listener away";
}

// A swat: the cloud puff, the hit and 180 ms later the puff's sound, the fly hidden and out of
// the live set, the counts.
TEST_F(TapFlyFixture, ASwatHidesTheFlyWithAPuffAndTheSounds) {
    advance(3000);
    const auto before = view();
    ASSERT_FALSE(before.flies.empty());
    const Fly* fly = before.flies.front().fly;
    const auto mark = t.logMark();
    swatOne();
    EXPECT_FALSE(fly->isVisible);
    EXPECT_TRUE(fly->swatted);
    EXPECT_EQ(view().flies.size(), before.flies.size() - 1);
    EXPECT_EQ(view().onScreen, before.onScreen - 1);
    EXPECT_EQ(view().swatted, 1);
    EXPECT_EQ(t.playsSince(mark, "hit1.mp3") + t.playsSince(mark, "hit2.mp3"), 1);
    advance(150);
    EXPECT_EQ(t.playsSince(mark, "cloud-puff.mp3"), 0);
    advance(60);
    EXPECT_EQ(t.playsSince(mark, "cloud-puff.mp3"), 1);
    t.run.driver.tap(before.flies.front().at.x, before.flies.front().at.y);
    EXPECT_EQ(view().swatted, 1) << "a swatted fly takes no more touches";
}

// A pause holds the flies' wandering and the first wings' flutter and counts no second; the
// second wings flutter on.
TEST_F(TapFlyFixture, APauseHoldsTheFliesButNotTheSecondWings) {
    advance(2000);
    const Fly& fly = *view().flies.front().fly;
    t.run.driver.back();
    ASSERT_TRUE(game().isPaused());
    const double x = fly.x, y = fly.y;
    const int seconds = game().seconds();
    auto blurAlpha = [&](int group) {
        auto wings = std::static_pointer_cast<engine::Group>(fly.child(group));
        return wings->child(2)->alpha();
    };
    const double first = blurAlpha(1);
    bool secondMoved = false;
    for (int i = 0; i < 20; ++i) {
        const double second = blurAlpha(2);
        advance(50);
        secondMoved = secondMoved || blurAlpha(2) != second;
        EXPECT_DOUBLE_EQ(blurAlpha(1), first);
    }
    EXPECT_TRUE(secondMoved);
    EXPECT_DOUBLE_EQ(fly.x, x);
    EXPECT_DOUBLE_EQ(fly.y, y);
    advance(3000);
    EXPECT_EQ(game().seconds(), seconds);
    t.choose(t.scene()->pausePanel(), "Resume");
    advance(1500);
    EXPECT_TRUE(fly.x != x || fly.y != y) << "it wanders again";
}

TEST_F(TapFlyFixture, LeavingByTheBackKeyTwiceMidPlayLeavesNothingBehind) {
    advance(4000);
    swatOne();
    const auto keep = game().self();
    TapFly& left = game();
    const Fly* fly = view().flies.front().fly;
    const auto mark = t.logMark();
    ASSERT_NO_FATAL_FAILURE(t.leaveByBackTwice());
    const double x = fly->x;
    advance(6000);
    EXPECT_DOUBLE_EQ(fly->x, x) << "no tween of the game runs on";
    EXPECT_TRUE(left.isCleaned());
    for (const char* sound : {"fly1.mp3", "fly2.mp3", "fly3.mp3"}) EXPECT_EQ(t.playsSince(mark, sound), 0) << sound;
}

// The whole game from the menu by name: 40 flies swatted as they come, the panel with the stars
// the seconds give (counted from construction), a 41st swat sending nothing, Replay and Home.
TEST_F(TapFlyFixture, PlayedToThePanelThenReplayAndHome) {
    swatUntil(39);
    while (view().flies.size() < 2) advance(100);
    swatOne();
    ASSERT_EQ(game().swatted(), 40);
    const int seconds = game().seconds();
    EXPECT_EQ(t.gameOverPanel(), nullptr) << "onGameOver comes 200 ms later";
    advance(60);
    swatOne();
    EXPECT_EQ(game().swatted(), 41) << "counted, with nothing sent for it";
    advance(200);
    auto* panel = t.gameOverPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->stars, kStarLimits.starsFor(seconds));
    EXPECT_GT(seconds, 20);
    ASSERT_NO_FATAL_FAILURE(t.replayIsAFreshGame());
    EXPECT_EQ(game().swatted(), 0);
    swatUntil(40);
    t.homeFromThePanel();
}

}  // namespace
