// The older drag-and-drop games in a real window: each scene entered by the script's scene line
// shows what the headless run of the same script shows, and a mouse drag of a piece to a wrong
// place holds the piece under the pointer, then lets it go back, as the headless finger does.
// The colour sorting's belt never stands still while it runs: there the Escape key pauses it,
// and the paused screen is what the headless run shows once its own belt has stopped, but for
// where the dinosaurs had got to.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "Scenes/Games/___OLD/CardsMatch.hpp"
#include "Scenes/Games/___OLD/DressUp.hpp"
#include "Scenes/Games/___OLD/ShapeMatch.hpp"
#include "Scenes/Games/___OLD/SortColors.hpp"
#include "Scenes/Games/___OLD/SortHabitat.hpp"
#include "window_fixture.hpp"

namespace {

using namespace windowtest;

// The content area of the 540x960 screen, in units, and its pixels per unit.
constexpr double kW = 486.4, kH = 827, kScale = kScreenW / kW;

struct DragCase {
    const char* name;
    const char* scene;
    double settleMs;
    // A piece in content units, wherever the game's random draws put things, and a place where
    // dropping it is wrong.
    double fromX, fromY, toX, toY;
};
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

const DragCase kCases[] = {
    // Card 1 of the field: the field (320 x 395 before the cards tilt) centred 30 above the
    // middle, the card in its top-left corner; dropped in the field's middle.
    {"cards", Scenes::Games::old::CardsMatch::kSceneName, 5000, (kW - 320) / 2 + 50, (kH - 395) / 2 - 30 + 62.5,
     kW / 2, kH / 2},
    // The carrier in the middle of the ground, well inside the smallest dinosaur; dropped near
    // the top right, away from every cave's hole.
    // The first piece of the pair, whatever the item: its slide ends with its corner half its
    // frame (before scaling) left of 0.2 W and above the strip's middle row (31 above the
    // bottom), so that point lies on it; dropped between the dinosaurs, far from every slot.
    {"dressup", Scenes::Games::old::DressUp::kSceneName, 2000, kW * 0.2, kH - 31, kW * 0.45, kH * 0.6},
    // The dinosaur on the first path place; dropped on the path, in neither habitat.
    {"habitats", Scenes::Games::old::SortHabitat::kSceneName, 4000, kW * 0.17, kH * 0.56, kW * 0.33, kH * 0.56},
    {"shapes", Scenes::Games::old::ShapeMatch::kSceneName, 2500, kW / 2, kH - 90, kW - 120, kH * 0.35},
};

int px(double units) { return static_cast<int>(units * kScale + 0.5); }

class DragGamesWindowFixture : public RealWindowFixture, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragGamesWindowFixture, TheSceneShowsAsHeadlessAndAMouseDragHoldsThePiece) {
    const DragCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(startServer(1280, 1100));
    // The same pixels the mouse will reach, so that both runs drop at the same point.
    const double fromX = px(c.fromX) / kScale, fromY = px(c.fromY) / kScale;
    const double toX = px(c.toX) / kScale, toY = px(c.toY) / kScale;
    const std::string enter = "wait 500\nscene " + std::string(c.scene) + "\n";
    const std::string settle = "wait " + std::to_string(static_cast<int>(c.settleMs)) + "\n";
    const HeadlessFrames frames(dir, enter + settle + "screenshot start.png\npress " + std::to_string(fromX) + " " +
                                         std::to_string(fromY) + "\nmove " + std::to_string(toX) + " " +
                                         std::to_string(toY) + "\nwait 1000\nscreenshot held.png\nrelease " +
                                         std::to_string(toX) + " " + std::to_string(toY) + "\nwait 1500\n" +
                                         "screenshot back.png\n");
    ASSERT_EQ(frames.error(), "");
    const fs::path script = dir / "window-script.txt";
    std::ofstream(script) << enter;
    WindowedApp app(*x, dir, {"--script", script.string()});
    ASSERT_EQ(app.error(), "");
    ASSERT_TRUE(app.shows(frames["start.png"], "start", kExact)) << "the scene line enters the game";

    const Rect g = app.geometry();
    x->pointerTo(g.x + px(c.fromX), g.y + px(c.fromY));
    x->button(true);
    for (int i = 1; i <= 10; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        x->pointerTo(g.x + px(c.fromX) + (px(c.toX) - px(c.fromX)) * i / 10,
                     g.y + px(c.fromY) + (px(c.toY) - px(c.fromY)) * i / 10);
    }
    EXPECT_TRUE(app.shows(frames["held.png"], "held", kScaled)) << "the piece follows the pointer";
    x->button(false);
    EXPECT_TRUE(app.shows(frames["back.png"], "back", kScaled)) << "a wrong drop sends it back";

    x->close(app.window());
    const auto status = app.process().waitExit(kBoundSeconds);
    ASSERT_TRUE(status);
    EXPECT_EQ(describeStatus(*status), "exit code 0") << app.process().output();
}

TEST_F(RealWindowFixture, TheColourSortingShowsAsHeadlessOnceEscapeHasPausedIt) {
    ASSERT_NO_FATAL_FAILURE(startServer(1280, 1100));
    const std::string enter = "wait 500\nscene " + std::string(Scenes::Games::old::SortColors::kSceneName) + "\n";
    const HeadlessFrames frames(dir, enter + "wait 2500\nback\nwait 1500\nscreenshot paused.png\n");
    ASSERT_EQ(frames.error(), "");
    const fs::path script = dir / "window-script.txt";
    std::ofstream(script) << enter << "wait 2500\n";
    WindowedApp app(*x, dir, {"--script", script.string()});
    ASSERT_EQ(app.error(), "");
    std::this_thread::sleep_for(std::chrono::milliseconds(3500));  // about where the headless run pauses
    x->key("Escape");
    // The dinosaurs on the belt may stand a little apart from the headless ones.
    constexpr Tolerance kBeltAside{48, 0.04, 6.0};
    EXPECT_TRUE(app.shows(frames["paused.png"], "paused", kBeltAside)) << "Escape pauses the belt under the panel";
    x->close(app.window());
    const auto status = app.process().waitExit(kBoundSeconds);
    ASSERT_TRUE(status);
    EXPECT_EQ(describeStatus(*status), "exit code 0") << app.process().output();
}

INSTANTIATE_TEST_SUITE_P(Games, DragGamesWindowFixture, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
