// The dress-up game on its legacy scene: the drops by distance, for the balloon, through a
// silhouette alone and on the other dinosaur, with their sounds; the banner's strip; a piece
// never picked up staying where a stray touch left it; a piece grabbed while it slides in (as
// the game always had it: the slide keeps its x); every slot reachable at ratios 1.3 and 1.7;
// a pause; leaving with a finger down; and the whole game from the menu to its stars, then
// Replay and Home.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "AppContext.hpp"
#include "Classes/_____OLD___Games/DressUp/DressUp.hpp"
#include "Scenes/Games/___OLD/DressUp.hpp"
#include "engine/Shapes.hpp"
#include "legacy/drag_games_fixture.hpp"

namespace {

using Classes::old_games::DressUp::DressUp;
using Classes::old_games::DressUp::View;
constexpr const char* kMenu = "Scenes.scene-main-menu";
constexpr double kSlidesInMs = 900;  // the wait and the slide of a pair

class DressUpFixture : public dragtest::DragGameFixture<DressUp> {
protected:
    DressUpFixture() : DragGameFixture(Scenes::Games::old::DressUp::kSceneName) { run.advance(kSlidesInMs); }

    static const View::Piece* pieceOf(const View& v, const std::string& size) {
        for (const auto& p : v.pieces)
            if (p.size == size) return &p;
        return nullptr;
    }
    // Drags a piece so that its corner lands at (x, y) on the screen.
    void dropCornerAt(const View::Piece& p, double x, double y) { drag({p.grabX, p.grabY}, {x + p.halfW, y + p.halfH}); }
    void wearAll() {
        for (const auto& p : game().shown().pieces) dropCornerAt(p, p.slotX, p.slotY);
        run.advance(kSlidesInMs);
    }
    // Dresses both dinosaurs turn by turn until the item of the turn is one `wanted` accepts.
    void playUntil(const std::function<bool(const std::string&)>& wanted) {
        for (int turn = 0; turn < 6 && !wanted(game().shown().item); ++turn) wearAll();
        ASSERT_TRUE(wanted(game().shown().item));
    }
    double clampY(const View::Piece& p) const { return ctx().grayRect->height() + p.halfH + 30; }
};

TEST_F(DressUpFixture, ADropIsRightWithinItsReachOfItsSlotOnItsOwnDinosaur) {
    const auto balloon = [](const std::string& item) { return item == "balloon"; };
    const auto notBalloon = [](const std::string& item) { return item != "balloon"; };
    const auto cap = [](const std::string& item) { return item == "cap"; };
    enum Onto { OwnSlot, OtherDinosaur };
    const struct {
        const char* what;
        std::function<bool(const std::string&)> item;
        Onto onto;
        double dx, dy;
        bool right;
    } cases[] = {
        {"39 from the slot", notBalloon, OwnSlot, 39, 0, true},
        {"40 from the slot", notBalloon, OwnSlot, 40, 0, false},
        {"the balloon 79 from its slot", balloon, OwnSlot, 79, 0, true},
        {"the balloon 80 from its slot", balloon, OwnSlot, 0, 80, false},
        {"over the body only through the silhouettes", cap, OwnSlot, 0, -30, true},
        {"on the other dinosaur's slot", notBalloon, OtherDinosaur, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        run.enter(kMenu);
        run.enter(sceneName());
        run.advance(kSlidesInMs);
        ASSERT_NO_FATAL_FAILURE(playUntil(c.item));
        const View v = game().shown();
        const View::Piece big = *pieceOf(v, "big");
        const int rights = plays("right-placed"), wrongs = plays("wrong-placed");
        const double x = (c.onto == OwnSlot ? big.slotX : big.otherSlotX) + c.dx;
        const double y = (c.onto == OwnSlot ? big.slotY : big.otherSlotY) + c.dy;
        if (c.dy < 0) EXPECT_LT(y + 2 * big.halfH * 1.25, v.bigTop) << "the piece stays above the body";
        dropCornerAt(big, x, y);
        run.advance(600);
        EXPECT_EQ(plays("right-placed"), rights + (c.right ? 1 : 0));
        EXPECT_EQ(plays("wrong-placed"), wrongs + (c.right ? 0 : 1));
        const View after = game().shown();  // the pointer below points into it
        const View::Piece* still = pieceOf(after, "big");
        if (c.right) {
            EXPECT_EQ(still, nullptr) << "worn";
        } else {
            ASSERT_NE(still, nullptr);
            EXPECT_NEAR(still->x, big.x, 0.01) << "slid back";
            EXPECT_NEAR(still->y, big.y, 0.01);
        }
    }
}

TEST_F(DressUpFixture, AFingerInTheBannersStripLeavesThePieceWhereItWas) {
    const View::Piece p = game().shown().pieces.front();
    const double limit = clampY(p);
    run.driver.press(p.grabX, p.grabY);
    run.driver.move(p.grabX + 20, limit + 1);
    const View::Piece allowed = *pieceOf(game().shown(), p.size);
    EXPECT_NEAR(allowed.y, limit + 1 - p.halfH, 0.01);
    run.driver.move(p.grabX + 60, limit);
    run.driver.move(p.grabX + 80, 10);
    const View::Piece held = *pieceOf(game().shown(), p.size);
    EXPECT_DOUBLE_EQ(held.x, allowed.x);
    EXPECT_DOUBLE_EQ(held.y, allowed.y);
    run.driver.release(p.grabX + 80, 10);
}

TEST_F(DressUpFixture, APieceNeverPickedUpStaysWhereAStrayTouchLeftIt) {
    const View::Piece p = game().shown().pieces.front();
    // A finger that lands on the floor beside the strip and slides over the piece carries it.
    const double floorY = p.grabY - 2 * p.halfH * 1.25 - 20;
    run.driver.press(p.grabX, floorY);
    for (int step = 0; step <= 10; ++step)  // small steps, so that the piece stays under the finger
        run.driver.move(p.grabX + 4 * step, p.grabY - 3 * step);
    run.driver.release(p.grabX + 40, p.grabY - 30);
    EXPECT_EQ(plays("wrong-placed"), 1);
    run.advance(800);
    const View::Piece after = *pieceOf(game().shown(), p.size);
    EXPECT_NEAR(after.x, p.grabX + 40 - p.halfW, 0.01) << "no place to go back to";
    EXPECT_NEAR(after.y, p.grabY - 30 - p.halfH, 0.01);
    // Picked up once, it has one.
    drag({after.grabX, after.grabY}, {after.grabX + 30, after.grabY - 100});
    run.advance(800);
    EXPECT_NEAR(pieceOf(game().shown(), p.size)->x, after.x, 0.01);
    EXPECT_NEAR(pieceOf(game().shown(), p.size)->y, after.y, 0.01);
}

TEST_F(DressUpFixture, APieceGrabbedWhileItSlidesInKeepsItsSlideAcross) {
    run.enter(kMenu);
    run.enter(sceneName());
    run.advance(500);  // the pair is on its way in
    const View::Piece p = game().shown().pieces.front();
    run.driver.press(p.grabX, p.grabY);
    run.driver.move(p.grabX + 60, p.grabY - 120);
    run.advance(20);
    const View::Piece moving = *pieceOf(game().shown(), p.size);
    EXPECT_NEAR(moving.y, p.grabY - 120 - p.halfH, 0.01) << "the finger has its y";
    EXPECT_NE(moving.x, p.grabX + 60 - p.halfW) << "the slide has its x";
    run.advance(600);  // the slide ends
    const View::Piece slid = *pieceOf(game().shown(), p.size);
    const double slideEnd = (p.x < run.rt.content().width / 2 ? 0.2 : 0.7) * run.rt.content().width - p.halfW;
    EXPECT_NEAR(slid.x, slideEnd, 0.01);
    run.driver.move(p.grabX + 90, p.grabY - 120);
    EXPECT_NEAR(pieceOf(game().shown(), p.size)->x, p.grabX + 90 - p.halfW, 0.01) << "then the finger has it all";
    run.driver.release(p.grabX + 90, p.grabY - 120);
}

TEST_F(DressUpFixture, APauseHoldsTheSlidesAndTheSecondsButNotTheCue) {
    run.enter(kMenu);
    const int cues = plays("appearing");
    run.enter(sceneName());
    run.advance(100);
    scene()->openPausePanel();
    const View held = game().shown();
    const int seconds = game().seconds();
    run.advance(3000);
    EXPECT_EQ(game().seconds(), seconds);
    for (std::size_t i = 0; i < held.pieces.size(); ++i) EXPECT_DOUBLE_EQ(game().shown().pieces[i].x, held.pieces[i].x);
    EXPECT_EQ(plays("appearing"), cues + 1) << "the cue does not wait for the game";
}

TEST_F(DressUpFixture, LeavingWithAFingerOnAPieceLeavesNoFocus) {
    const View::Piece p = game().shown().pieces.front();
    leaveWhileHolding({p.grabX, p.grabY}, {p.grabX, p.grabY - 100});
}

TEST_F(DressUpFixture, PlayedFromTheMenuTwelvePiecesEndItWithItsStarsThenReplayAndHome) {
    run.enter(kMenu);
    run.enter(sceneName());
    run.advance(kSlidesInMs);
    std::set<std::string> items;
    for (int turn = 0; turn < 6; ++turn) {
        const View v = game().shown();
        ASSERT_EQ(v.pieces.size(), 2u) << "turn " << turn;
        items.insert(v.item);
        // One piece on, the pair stays until the other is on too.
        dropCornerAt(v.pieces[1], v.pieces[1].slotX, v.pieces[1].slotY);
        EXPECT_EQ(game().shown().item, v.item);
        dropCornerAt(v.pieces[0], v.pieces[0].slotX, v.pieces[0].slotY);
        run.advance(kSlidesInMs);
    }
    EXPECT_EQ(items.size(), 6u);
    EXPECT_EQ(game().shown().placed, 12);
    EXPECT_EQ(gameOverPanel(), nullptr) << "the end comes 1500 ms after the last piece";
    run.advance(700);
    auto* panel = gameOverPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->stars, Classes::old_games::DressUp::kStars.starsFor(game().seconds()));
    EXPECT_EQ(plays("wrong-placed"), 0);
    replayThenHome([this] { EXPECT_EQ(game().shown().placed, 0) << "a fresh game"; });
}

// With this game's pictures, every slot of both dinosaurs is one a finger can reach below the
// banner's strip, at both ratios.
TEST(DressUpReach, EverySlotIsReachableAtRatios13And17) {
    for (const gametest::Screen screen : {gametest::Screen{768, 1024}, gametest::Screen{540, 960}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        gametest::GameRun run(screen);
        run.enter(Scenes::Games::old::DressUp::kSceneName);
        run.advance(kSlidesInMs);
        auto* scene = dynamic_cast<Scenes::Games::old::LegacyScene*>(run.rt.scenes().currentScene());
        ASSERT_NE(scene, nullptr);
        auto& game = *dynamic_cast<DressUp*>(scene->game());
        for (int turn = 0; turn < 6; ++turn) {
            for (const auto& p : game.shown().pieces) {
                SCOPED_TRACE(p.size + " " + p.name);
                const engine::Vec2 finger{p.slotX + p.halfW, p.slotY + p.halfH};
                EXPECT_GT(finger.y, ctx().grayRect->height() + p.halfH + 30);
                EXPECT_GT(finger.x, 0);
                EXPECT_LT(finger.x, run.rt.content().width);
                run.driver.press(p.grabX, p.grabY);
                run.driver.move(finger.x, finger.y);
                run.driver.release(finger.x, finger.y);
            }
            run.advance(kSlidesInMs);
        }
        EXPECT_EQ(game.shown().placed, 12) << "every piece went on";
    }
}

}  // namespace
