// The four washing tools on their own, each in a group on the stage: reported moves per move
// window, the sun's appear frozen by a grab, the loop sound while held, and the sensors' bounds.
#include <gtest/gtest.h>

#include <functional>

#include "Classes/Games/Cleaning/Rain.hpp"
#include "Classes/Games/Cleaning/Sponge.hpp"
#include "Classes/Games/Cleaning/Sun.hpp"
#include "Classes/Games/Cleaning/Wind.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "games/cleaning_fixture.hpp"

namespace {

using namespace Classes::Games::Cleaning;

// One row for each tool. The table is filled before the tests run, so a row holds a function that
// makes the tool, and the fixture calls it once its own app is up.
struct ToolCase {
    const char* name;
    std::function<std::shared_ptr<Tool>()> make;
    const char* loopFile;
    int movesReportedIn950Ms;
    // For the wind, {60, -25, 210, 25} is an area 150 wide and 50 high that begins 60 to the right
    // of the origin.
    engine::Bounds sensor;  // from the tool's origin
};

// Two reports in 950 ms are the first move and one more after the window has passed; the rain's
// five mean that its shorter window passes four times in the same span.
const ToolCase cases[] = {
    {"wind", [] { return std::shared_ptr<Tool>(Wind::construct()); }, "wind.wav", 2, {60, -25, 210, 25}},
    {"sponge", [] { return std::shared_ptr<Tool>(Sponge::construct()); }, "sponge-loop.mp3", 2, {-5, 0, 35, 40}},
    {"rain", [] { return std::shared_ptr<Tool>(Rain::construct()); }, "rain.wav", 5, {-50, 0, 50, 250}},
    {"sun", [] { return std::shared_ptr<Tool>(Sun::construct()); }, "sun.wav", 2, {-48.75, -48.125, 48.75, 48.125}},
};

constexpr engine::Vec2 kAt{200, 300};

class CleaningToolsFixture : public ::testing::TestWithParam<ToolCase> {
protected:
    CleaningToolsFixture() {
        Classes::Sound::prepare(cleaningEffects());
        host = engine::newGroup();
        tool = GetParam().make();
        host->insert(tool);
        tool->x = kAt.x, tool->y = kAt.y;
        tool->addEventListener(kMovedEvent, [this](engine::Event&) {
            ++moves;
            return false;
        });
    }
    // This body runs before the members go, so the host leaves the stage while `run` still keeps
    // the app alive.
    ~CleaningToolsFixture() override { host->removeSelf(); }

    // A move a frame for `ms`, a little to the right each time.
    void dragFor(double ms) {
        // The move comes before the frame, so the first one is sent with no time gone by. The
        // finger drifts one unit in 100 ms, about 9 units over a 950 ms drag.
        for (double t = 0; t < ms; t += engine::Clock::kFrameMs) {
            run.run.driver.move(kAt.x + t / 100, kAt.y);
            run.run.advance(engine::Clock::kFrameMs);
        }
    }

    cleaningtest::CleaningRun run;
    std::shared_ptr<engine::Group> host;
    std::shared_ptr<Tool> tool;
    int moves = 0;
};

TEST_P(CleaningToolsFixture, AMoveIsReportedAtOnceThenOncePerWindow) {
    run.run.driver.press(kAt.x, kAt.y);
    ASSERT_TRUE(tool->isGrabbed());
    run.run.driver.move(kAt.x + 5, kAt.y);
    EXPECT_EQ(moves, 1) << "the first move of a drag is reported at once";
    EXPECT_EQ(tool->x, kAt.x + 5) << "the tool's origin goes under the finger";
    // No time passes between the move above and the first one here, so that one falls inside the
    // window already open. The expected count includes the move above.
    dragFor(950 - engine::Clock::kFrameMs);
    EXPECT_EQ(moves, GetParam().movesReportedIn950Ms);
    run.run.driver.release(kAt.x, kAt.y);
}

TEST_P(CleaningToolsFixture, ARegrabInsideTheWindowDoesNotSilenceLaterMoves) {
    run.run.driver.press(kAt.x, kAt.y);
    run.run.driver.move(kAt.x, kAt.y);
    run.run.driver.release(kAt.x, kAt.y);
    // Short enough for the second grab to come while the window opened by the first move is still
    // shut.
    run.run.advance(50);
    run.run.driver.press(kAt.x, kAt.y);
    run.run.driver.move(kAt.x + 2, kAt.y);
    EXPECT_EQ(moves, 1) << "still inside the window";
    // With the 50 ms before it, more than a whole window has now passed since the first report. If
    // the second grab had dropped the reopening, `moves` would stay at 1.
    run.run.advance(tool->moveWindowMs());
    run.run.driver.move(kAt.x + 4, kAt.y);
    EXPECT_EQ(moves, 2) << "the window reopened on time";
    run.run.driver.release(kAt.x, kAt.y);
}

// The loop runs exactly while the tool is held, however the hold ends.
TEST_P(CleaningToolsFixture, TheLoopSoundPlaysWhileHeld) {
    const char* file = GetParam().loopFile;
    // The order matters: removing the host must come last, as the tool leaves the stage with it
    // and could not be pressed again.
    const std::function<void()> ends[] = {
        [this] { run.run.driver.release(kAt.x, kAt.y); },
        [this] { run.run.driver.cancel(kAt.x, kAt.y); },
        [this] { host->removeSelf(); },
    };
    for (const auto& end : ends) {
        if (host->isRemoved()) break;
        run.run.driver.press(kAt.x, kAt.y);
        run.run.advance(100);
        EXPECT_TRUE(run.looping(file));
        EXPECT_TRUE(tool->isGrabbed());
        end();
        run.run.advance(100);
        EXPECT_FALSE(run.looping(file));
        // After the last ending the tool is off the stage, but the fixture's own pointer keeps the
        // object alive to be asked.
        EXPECT_FALSE(tool->isGrabbed());
    }
    EXPECT_TRUE(host->isRemoved()) << "every way of ending was played, a new grab after each";
}

TEST_P(CleaningToolsFixture, TheSensorLiesWhereTheToolSays) {
    const engine::Bounds b = tool->sensor->contentBounds();
    const engine::Bounds& e = GetParam().sensor;
    // The sensor's bounds are in content coordinates; taking off kAt, where the fixture put the
    // tool, brings them back to the tool's origin.
    EXPECT_NEAR(b.xMin - kAt.x, e.xMin, 0.01);
    EXPECT_NEAR(b.yMin - kAt.y, e.yMin, 0.01);
    EXPECT_NEAR(b.xMax - kAt.x, e.xMax, 0.01);
    EXPECT_NEAR(b.yMax - kAt.y, e.yMax, 0.01);
    // The name is a plain character pointer, so one side has to be a std::string for the text and
    // not the addresses to be compared.
    EXPECT_TRUE(tool->sensor->isVisible == (GetParam().name == std::string("sun"))) << "only the sun's disc is seen";
}

// The row's name becomes the end of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Tools, CleaningToolsFixture, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

// A grab stops the sun's appear where it stands; it stays so until its vanish.
TEST(CleaningSun, AGrabFreezesTheAppear) {
    cleaningtest::CleaningRun run;
    auto host = engine::newGroup();
    auto sun = Sun::construct();
    host->insert(sun);
    sun->x = kAt.x, sun->y = kAt.y;
    sun->explodeIn();
    run.run.advance(300);
    run.run.driver.press(kAt.x, kAt.y);
    const double scale = sun->xScale, alpha = sun->alpha();
    // Shows that the grab came while the sun was still growing; at full size the checks below
    // would pass without any freeze.
    EXPECT_LT(scale, 1);
    run.run.advance(1000);
    EXPECT_EQ(sun->xScale, scale);
    EXPECT_EQ(sun->alpha(), alpha);
    // The sun is the host's only child, so a burst added beside it would make this 2.
    EXPECT_EQ(host->numChildren(), 1) << "no appear burst";
    run.run.driver.release(kAt.x, kAt.y);
    host->removeSelf();
}

}  // namespace
