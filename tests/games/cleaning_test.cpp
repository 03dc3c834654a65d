// The pony washing's game object in its scene: the layout, the stages one after the other with
// their bar, a grab during the vanish wait, the end 7200 ms after the sun is let go, and leaving
// during the finale.
#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/Games/Cleaning/Accessories.hpp"
#include "Classes/Games/Cleaning/Sun.hpp"
#include "Classes/Games/Cleaning/Wind.hpp"
#include "Classes/Graphics/Button.hpp"
#include "engine/Runtime.hpp"
#include "games/cleaning_fixture.hpp"

namespace {

using namespace Classes::Games::Cleaning;
constexpr const char* kMenu = "Scenes.scene-main-menu";

class CleaningFixture : public ::testing::Test {
protected:
    CleaningFixture() {
        c.enter();
        listenForTheEnd();
    }
    void listenForTheEnd() {
        c.game()->addEventListener(kGameEndEvent, [this](engine::Event& e) {
            endAt.push_back(c.run.rt.now());
            stars = e["stars"].get<int>();
            return false;
        });
    }
    // Plays stages 1 to `last`, each through its release.
    void playUpTo(int last) {
        for (int s = 1; s <= last; ++s) {
            c.playStage(s);
            if (s < last) c.run.advance(Cleaning::kVanishMs + 100);
        }
    }

    cleaningtest::CleaningRun c;
    std::vector<double> endAt;
    int stars = -1;
};

TEST_F(CleaningFixture, ThePonyTheBarAndTheFirstToolStandWhereTheyBelong) {
    Cleaning& g = *c.game();
    EXPECT_DOUBLE_EQ(g.background()->bottomPosition, -452.5);
    EXPECT_DOUBLE_EQ(g.pony()->x, 0.25 * c.W());
    EXPECT_DOUBLE_EQ(g.pony()->y, c.H() - 452.5 - (g.pony()->type == 2 ? 30 : 0));
    const engine::Bounds bar = g.bar()->contentBounds();
    EXPECT_NEAR((bar.xMin + bar.xMax) / 2, c.W() / 2, 15) << "centred by its base and end mark";
    // At 0.21 H, or lower where it would lie under the pause button (this narrow screen).
    const engine::Bounds button = c.run.gameScene()->pauseButton()->contentBounds();
    EXPECT_GT(g.bar()->y, 0.21 * c.H());
    EXPECT_GT(bar.yMin, button.yMax) << "clear of the pause button";
    EXPECT_LT(bar.yMin, button.yMax + 10);
    ASSERT_NE(dynamic_cast<Wind*>(g.tool()), nullptr);
    EXPECT_EQ(g.tool()->x, 75);
    EXPECT_NEAR(g.tool()->y, 0.35 * c.H(), 1e-9);
    EXPECT_EQ(g.stage(), 1);
    // The clouds fit the screen's width.
    EXPECT_NEAR(g.background()->clouds()->contentBounds().xMax - g.background()->clouds()->contentBounds().xMin, c.W(), 0.5);
}

// On the tablet the bar clears the pause button where it is.
TEST(CleaningLayout, OnTheTabletTheBarStandsAtAFifthOfTheHeight) {
    cleaningtest::CleaningRun c(gametest::Screen{768, 1024});
    c.enter();
    EXPECT_NEAR(c.game()->bar()->y, 0.21 * c.H(), 1e-9);
    const engine::Bounds bar = c.game()->bar()->contentBounds();
    EXPECT_GT(bar.xMin, c.run.gameScene()->pauseButton()->contentBounds().xMax);
}

// Each stage's icon pulses once, when its bar is first full; the stages come in their order.
TEST_F(CleaningFixture, EveryStageEndsAtTheMoveAfterItsLastItemWithOnePulseOfItsIcon) {
    const char* icons[] = {"bar-blow", "bar-sponge", "bar-rain", "bar-sun"};
    for (int s = 1; s <= 4; ++s) {
        SCOPED_TRACE(icons[s - 1]);
        ASSERT_EQ(c.game()->stage(), s);
        const auto icon = c.game()->bar()->icon()->self();  // held: the next stage replaces it
        int pulses = 0;
        bool up = false;
        const auto id = c.run.rt.addFrameListener([&](double) {
            const bool nowUp = icon->xScale > 1.5;
            if (nowUp && !up) ++pulses;
            up = nowUp;
        });
        c.playStage(s);
        c.run.advance(Cleaning::kVanishMs + 100);
        c.run.rt.removeFrameListener(id);
        const bool noDrops = s == 4 && c.game()->pony()->drops().total == 0;
        EXPECT_EQ(pulses, noDrops ? 0 : 1);
    }
    EXPECT_EQ(c.game()->stage(), 5);
    EXPECT_EQ(c.game()->tool(), nullptr);
}

TEST_F(CleaningFixture, AGrabDuringTheVanishWaitHoldsTheNextStageUntilTheNextRelease) {
    c.playStage(1);
    c.run.advance(300);
    Tool* wind = c.game()->tool();
    c.run.driver.press(wind->x, wind->y);
    c.run.advance(2000);
    EXPECT_EQ(c.game()->stage(), 1) << "the wait was stopped";
    EXPECT_EQ(c.game()->tool(), wind);
    c.run.driver.release(wind->x, wind->y);
    c.run.advance(Cleaning::kVanishMs - 50);
    EXPECT_EQ(c.game()->stage(), 1);
    c.run.advance(100);
    EXPECT_EQ(c.game()->stage(), 2);
}

TEST_F(CleaningFixture, TheGameEndsWithThreeStars7200MsAfterTheSunIsLetGo) {
    playUpTo(4);
    const double released = c.run.rt.now();
    c.run.advance(7200 - 50);
    EXPECT_TRUE(endAt.empty());
    c.run.advance(100);
    ASSERT_EQ(endAt.size(), 1u);
    EXPECT_NEAR(endAt[0] - released, 7200, 20);
    EXPECT_EQ(stars, 3);
    EXPECT_EQ(c.run.plays("aplauz.mp3"), 1);
    c.run.advance(2000);
    EXPECT_NE(c.run.gameScene()->completedDialog(), nullptr);
    EXPECT_EQ(endAt.size(), 1u);
}

// Left during the finale, the game gets no fireworks and sends no end event.
TEST_F(CleaningFixture, LeavingDuringTheFinaleLeavesTheGameAlone) {
    for (double into : {1000.0, 4000.0}) {
        SCOPED_TRACE(into);
        endAt.clear();
        playUpTo(4);
        c.run.advance(Cleaning::kVanishMs + into);
        const auto game = c.game()->self();
        c.run.enter(kMenu);
        const int children = static_cast<engine::Group&>(*game).numChildren();
        c.run.advance(10000);
        EXPECT_TRUE(endAt.empty());
        EXPECT_EQ(static_cast<engine::Group&>(*game).numChildren(), children);
        EXPECT_EQ(c.run.current(), kMenu);
        c.enter();
        listenForTheEnd();
    }
}

// The dress-up stage (no road enters it): each accessory dragged onto its silhouette snaps
// there; a drop away from it goes back to the tray; after the third, fireworks and the end.
TEST_F(CleaningFixture, TheDressUpStageTakesThreeAccessoriesThenEnds) {
    c.game()->startDressUp();
    auto* dressUp = dynamic_cast<Accessories*>(c.game()->child(c.game()->numChildren()).get());
    ASSERT_NE(dressUp, nullptr);
    for (std::size_t i = 0; i < dressUp->pieces().size(); ++i) {
        c.run.advance(Accessories::kNextMs + 1000);
        const Accessories::Piece& p = dressUp->pieces()[i];
        ASSERT_TRUE(p.picture->isVisible) << p.frame;
        const engine::Bounds b = p.picture->contentBounds();
        const engine::Vec2 from{(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
        c.run.driver.press(from.x, from.y);
        c.run.driver.move(p.silhouette->x + 50, p.silhouette->y);
        c.run.driver.release(p.silhouette->x + 50, p.silhouette->y);
        c.run.advance(400);
        EXPECT_NEAR(p.picture->x, p.home.x, 1) << "back to the tray";
        c.run.driver.press(from.x, from.y);
        c.run.driver.move(p.silhouette->x + 3, p.silhouette->y + 3);
        EXPECT_TRUE(p.placed) << p.frame;
        EXPECT_EQ(p.picture->x, p.silhouette->x);
    }
    EXPECT_EQ(dressUp->placed(), 3);
    c.run.advance(Accessories::kNextMs + 2000 + 4500 + 100);
    EXPECT_EQ(endAt.size(), 1u);
    EXPECT_EQ(stars, 3);
}

// The scene hides again at the end of the change ("did"): by then the menu has started its own
// tweens, which must run on; the game's own are cancelled.
TEST_F(CleaningFixture, TheHideAtTheEndOfTheChangeCancelsOnlyTheGamesTweens) {
    const engine::Vec2 at{c.game()->tool()->x, c.game()->tool()->y};  // the tool goes with the scene
    c.run.driver.press(at.x, at.y);  // the wind's stream flickers
    engine::SceneOptions slide;
    slide.effect = engine::SceneEffect::SlideLeft;
    slide.time = 400;
    c.run.rt.scenes().gotoScene(kMenu, slide);
    c.run.advance(100);
    auto outside = engine::newRect(nullptr, 0, 0, 1, 1);
    engine::TweenOptions o;
    o.time = 3000;
    o.set("x", 100);
    const auto tween = c.run.rt.tweens().to(outside, o);
    c.run.driver.move(at.x + 5, at.y);  // a move during the change starts the stream again
    c.run.advance(600);
    EXPECT_EQ(c.run.current(), kMenu);
    EXPECT_TRUE(tween->isActive()) << "a tween of the next scene's time runs on";
    c.run.driver.release(at.x, at.y);
    outside->removeSelf();
}

}  // namespace
