// The colour flip on its scene: grid shapes by level, a tap's flip and a double tap, taps between
// two grids, the stars by level and the clock's end, the pause holding the clock, and leaving
// within the wait between two grids or with the clock running.
#include <gtest/gtest.h>

#include <algorithm>

#include "AppContext.hpp"
#include "Classes/Games/Color/Color.hpp"
#include "Classes/Games/CompletedDialog.hpp"
#include "Classes/Games/DialogParts.hpp"
#include "Scenes/Games/Color.hpp"
#include "games/game_fixture.hpp"

namespace {

using Classes::Games::Color::Animal;
using Classes::Games::Color::Color;
using Classes::Games::Color::Grid;
using Classes::Games::Color::Shape;

constexpr double kAllShownMs = 900;  // the last cell's delay (400 ms) and its pop (500 ms)

// The preferences hold the strings "false", not booleans.
engine::Value noHands() { return {{"seftecolor", "false"}, {"sefte", "false"}}; }

class ColorFlipFixture : public ::testing::Test {
protected:
    // The run is built before this body enters the scene, so each test starts on the first grid
    // with the clock already going.
    ColorFlipFixture() : run({}, noHands()) { run.enter(Scenes::Games::Color::kSceneName); }

    // Valid only while the colour scene is the current game scene: the cast result is dereferenced
    // unchecked. A test that leaves the scene takes its reference beforehand.
    Color& game() { return *dynamic_cast<Color*>(run.gameScene()->game()); }
    // Looked up afresh on each call, because a solve replaces the grid; a reference kept across
    // the wait for the next grid no longer names the current one.
    Grid& grid() { return *game().grid(); }

    void tapCell(const Animal& cell) {
        run.tap(cell);
        run.advance(20);
    }
    // Taps every red cell of the grid once it has shown, and lets the last flip end.
    void solveGrid() {
        // A cell is tapped only after its pop has ended, so the wait comes before the first tap.
        run.advance(kAllShownMs);
        const auto cells = grid().cells();
        for (const auto& cell : cells)
            if (cell->color == Classes::Games::Color::kRed) tapCell(*cell);
        // A flip counts only when its shrink ends, so without this wait the level would still be
        // the old one on return.
        run.advance(Animal::kShrinkMs + 20);
    }
    // Solves grids until the level is `level` and its grid has been built.
    void reachLevel(int level) {
        // The level rises at the solve, but the next grid is built only after kNextGridMs, hence
        // the wait inside the loop. From level 1, reachLevel(5) solves four grids. The target must
        // not exceed kLastLevel, where the level stops rising and the loop would not reach it.
        while (game().level() < level) {
            solveGrid();
            run.advance(Color::kNextGridMs);
        }
    }
    int stepSaved() { return static_cast<int>(run.rt.preferences().get("step").value_or(0).get<double>()); }
    Classes::Games::CompletedDialog::Dialog* completed() {
        return dynamic_cast<Classes::Games::CompletedDialog::Dialog*>(run.gameScene()->completedDialog());
    }

    gametest::GameRun run;
};

TEST(ColorFlipLevels, EveryShapeHasTwoCellsAndLevelsSevenAndTenHaveOneShape) {
    const auto& levels = Color::levels();
    ASSERT_EQ(levels.size(), 11u);
    for (const auto& shapes : levels)
        for (const Shape& s : shapes) EXPECT_GE(s.rows * s.columns, 2);
    // The table is indexed from 0, so levels[6] is level 7 and levels[9] is level 10.
    for (const Shape& s : levels[6]) EXPECT_TRUE(s.rows == 3 && s.columns == 3);
    for (const Shape& s : levels[9]) EXPECT_TRUE(s.rows == 4 && s.columns == 4);
}

TEST(ColorFlipStars, ByTheLevelReached) {
    const std::pair<int, int> table[] = {{1, 1}, {5, 1}, {6, 2}, {9, 2}, {10, 2}, {11, 3}};
    for (const auto& [level, stars] : table) EXPECT_EQ(Color::starsFor(level), stars) << "level " << level;
}

TEST_F(ColorFlipFixture, EachSolvedGridBringsAGridOfTheNextLevelAndElevenRepeats) {
    for (int expected = 1; expected <= 13; ++expected) {
        // Grids 12 and 13 are capped to level 11, which shows that solving the last level repeats
        // it.
        const int level = std::min(expected, Color::kLastLevel);
        SCOPED_TRACE("grid " + std::to_string(expected));
        ASSERT_EQ(game().level(), level);
        const auto& shapes = Color::levels()[level - 1];
        const Grid& g = grid();
        EXPECT_TRUE(std::any_of(shapes.begin(), shapes.end(),
                                [&g](const Shape& s) { return s.rows == g.rows() && s.columns == g.columns(); }));
        ASSERT_EQ(g.cells().size(), static_cast<std::size_t>(g.rows() * g.columns()));
        EXPECT_NE(g.cells()[0]->color, g.cells()[1]->color) << "no grid comes solved";
        // Centred on the screen, column by column from the top left.
        const engine::ContentArea& area = run.rt.content();
        // A cell's x and y are its centre, so half the drawing's size is added to the margin left
        // around the grid. The size depends on the drawing, the pitch does not.
        const double w = g.drawing() == "unicorn1" ? 92 : 75, h = g.drawing() == "unicorn1" ? 101 : 102;
        EXPECT_DOUBLE_EQ(g.cells().front()->x, (area.width - g.columns() * Grid::kPitchX) / 2 + w / 2);
        EXPECT_DOUBLE_EQ(g.cells().front()->y, (area.height - g.rows() * Grid::kPitchY) / 2 + h / 2);
        // With a single row the second cell starts the next column, so its y would equal the first
        // one's.
        if (g.rows() > 1) {
            EXPECT_DOUBLE_EQ(g.cells()[1]->y - g.cells()[0]->y, Grid::kPitchY);
        }
        EXPECT_DOUBLE_EQ(g.cells().back()->x - g.cells().front()->x, (g.columns() - 1) * Grid::kPitchX);
        solveGrid();
        // The step is saved at the solve, before the next grid exists: 2 after level 1, and still
        // 11 after level 11.
        EXPECT_EQ(stepSaved(), std::min(level + 1, Color::kLastLevel));
        run.advance(Color::kNextGridMs);
    }
}

TEST_F(ColorFlipFixture, OneTapSolvesTheFirstGrid) {
    ASSERT_EQ(grid().cells().size(), 2u);
    run.advance(kAllShownMs);
    const Grid* first = &grid();
    // Either cell will do: the two colours differ, so flipping one makes them match.
    tapCell(*grid().cells()[0]);
    EXPECT_EQ(game().level(), 1) << "the flip shows after its shrink";
    run.advance(Animal::kShrinkMs);
    EXPECT_EQ(game().level(), 2);
    EXPECT_EQ(run.plays("splatter.mp3"), 1);
    EXPECT_EQ(run.plays("yes1.mp3") + run.plays("yes2.mp3") + run.plays("yes3.mp3"), 1);
    run.advance(Color::kNextGridMs);
    EXPECT_NE(&grid(), first);
    EXPECT_EQ(run.plays("star.mp3"), 2);
}

TEST_F(ColorFlipFixture, ASecondTapDuringTheShrinkFlipsTheCellOnceInAll) {
    run.advance(kAllShownMs);
    Animal& cell = *grid().cells()[0];
    const std::string before = cell.color;
    run.tap(cell);
    run.advance(50);
    run.tap(cell);
    run.advance(20);
    EXPECT_EQ(cell.shownColor(), before) << "still shrinking";
    run.advance(Animal::kShrinkMs + Animal::kGrowMs);
    EXPECT_NE(cell.color, before);
    EXPECT_EQ(cell.shownColor(), cell.color);
    EXPECT_EQ(cell.alpha(), 1);
    // Both taps are heard, yet only one flip happens; a second flip would have restored the old
    // colour and left the grid unsolved.
    EXPECT_EQ(run.plays("splatter.mp3"), 2);
    EXPECT_EQ(game().level(), 2) << "a two-cell grid solved by the one flip";
}

TEST_F(ColorFlipFixture, TapsBetweenASolveAndTheNextGridDoNothing) {
    solveGrid();
    ASSERT_EQ(game().level(), 2);
    Animal& solved = *grid().cells()[1];
    const std::string colour = solved.color;
    tapCell(solved);
    run.advance(Animal::kShrinkMs + 20);
    EXPECT_EQ(solved.color, colour);
    // The one splatter is from the solve itself, since a two-cell grid has a single red cell.
    EXPECT_EQ(run.plays("splatter.mp3"), 1);
    EXPECT_FALSE(Classes::Games::Color::clicksEnabled());
    run.advance(Color::kNextGridMs);
    EXPECT_TRUE(Classes::Games::Color::clicksEnabled()) << "the new grid takes taps";
    run.advance(kAllShownMs);
    tapCell(*grid().cells()[0]);
    EXPECT_EQ(run.plays("splatter.mp3"), 2);
}

TEST_F(ColorFlipFixture, TheClockEndsTheGameWithTheLevelRaisedByALateSolve) {
    reachLevel(5);
    // Solve the level-5 grid in the clock's last second, so that its last flip shows just
    // before the end.
    run.advance(kAllShownMs);
    while (game().clock()->elapsed() < Color::kSeconds - 1) run.advance(20);
    const auto cells = grid().cells();
    // The taps go in with no time between them, unlike tapCell, so all the flips share one shrink
    // and end before the clock does.
    for (const auto& cell : cells)
        if (cell->color == Classes::Games::Color::kRed) run.tap(*cell);
    run.advance(Animal::kShrinkMs + 20);
    ASSERT_EQ(game().level(), 6);
    EXPECT_EQ(completed(), nullptr);
    run.advance(1000);
    ASSERT_NE(completed(), nullptr);
    // The stars come from level 6, reached by the late solve; level 5 would give one. The level
    // and the saved step are back at 1 by the time the dialog shows.
    EXPECT_EQ(completed()->stars(), 2);
    EXPECT_EQ(game().level(), 1);
    EXPECT_EQ(stepSaved(), 1);
}

TEST_F(ColorFlipFixture, ThePauseDialogHoldsTheClockAndMovesItsEnd) {
    run.advance(10000);
    ASSERT_EQ(game().clock()->elapsed(), 10);
    run.driver.back();
    ASSERT_TRUE(game().isPaused());
    run.advance(30000);
    EXPECT_EQ(game().clock()->elapsed(), 10);
    auto* modal = dynamic_cast<Classes::Games::DialogParts::ModalDialog*>(run.gameScene()->pauseDialog());
    ASSERT_NE(modal, nullptr);
    run.tap(*modal->button("Resume"));
    run.advance(20);
    EXPECT_FALSE(game().isPaused());
    // The clock has run 10 s before the pause and 49.02 s since, 59.02 s in all; the next second
    // takes it past 60. Had the 30 s of pause counted, the game would be over by now.
    run.advance(49000);
    EXPECT_EQ(completed(), nullptr);
    run.advance(1000);
    ASSERT_NE(completed(), nullptr);
    EXPECT_EQ(completed()->stars(), 1);
}

TEST_F(ColorFlipFixture, LeavingWithinTheWaitAfterASolveBuildsNoGrid) {
    // Holding the game keeps `left` and its grid alive after the scene has gone, so they can still
    // be read below.
    const auto keep = game().self();
    Color& left = game();
    solveGrid();
    Grid* solved = left.grid();
    run.driver.back();
    run.driver.back();  // home
    // Longer than the wait between grids, so a pending build would have shown as a new grid and a
    // second star sound.
    run.advance(5000);
    EXPECT_EQ(left.grid(), solved);
    EXPECT_EQ(run.plays("star.mp3"), 1);
    EXPECT_NE(run.current(), Scenes::Games::Color::kSceneName);
}

TEST_F(ColorFlipFixture, NoClockTickComesOnceTheSceneHasGone) {
    const auto keep = game().self();
    Color& left = game();
    run.advance(3000);
    bool ended = false;
    left.addEventListener(Classes::Games::Color::kGameEndEvent, [&ended](engine::Event&) { return ended = true; });
    run.driver.back();
    run.driver.back();
    // Gives the scene time to go before the elapsed seconds are read as the baseline.
    run.advance(100);
    const int elapsed = left.clock()->elapsed();
    // Outlasts the whole 60 s clock, so a clock still running would both move on and send the end
    // event.
    run.advance(70000);
    EXPECT_EQ(left.clock()->elapsed(), elapsed);
    EXPECT_FALSE(ended);
}

}  // namespace
