// The pony's cleaning rules on a pony of its own: one item per check, the end said on the next
// check and once, the progress of each kind, a kind with nothing in it, and the timed action.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/Games/Cleaning/Pony.hpp"
#include "engine/Shapes.hpp"
#include "games/cleaning_fixture.hpp"

namespace {

using namespace Classes::Games::Cleaning;

class CleaningPonyFixture : public ::testing::Test {
protected:
    CleaningPonyFixture() {
        Classes::Sound::prepare(cleaningEffects());
        pony = Pony::construct();
        pony->x = 100, pony->y = 300;
        // A sensor over the whole screen: every item overlaps it.
        everywhere = engine::newRect(nullptr, -1000, -1000, 4000, 4000);
        everywhere->isVisible = false;
        pony->addEventListener(kProgressEvent, [this](engine::Event& e) {
            progress.push_back(e["value"].get<double>());
            return false;
        });
        for (const char* end : {kLeavesEndEvent, kDirtEndEvent, kFoamEndEvent, kDropsEndEvent})
            pony->addEventListener(end, [this, end](engine::Event&) {
                ends.push_back(end);
                return false;
            });
    }
    ~CleaningPonyFixture() override {
        pony->removeSelf();
        everywhere->removeSelf();
    }

    // Checks until the kind is empty, then twice more; the progress values and ends said.
    void cleanWith(void (Pony::*check)(const engine::DisplayObject*), int expectedItems, const char* endEvent) {
        SCOPED_TRACE(endEvent);
        progress.clear();
        ends.clear();
        for (int i = 0; i < expectedItems; ++i) ((*pony).*check)(everywhere.get());
        ASSERT_EQ(progress.size(), static_cast<std::size_t>(expectedItems)) << "one item per check";
        for (int i = 0; i < expectedItems; ++i) EXPECT_NEAR(progress[i], (i + 1.0) / expectedItems, 1e-12);
        EXPECT_TRUE(ends.empty()) << "not by the check that took the last item";
        ((*pony).*check)(everywhere.get());
        ((*pony).*check)(everywhere.get());
        EXPECT_EQ(ends, std::vector<std::string>{endEvent}) << "on the next check, once";
        EXPECT_EQ(progress.size(), static_cast<std::size_t>(expectedItems));
    }

    cleaningtest::CleaningRun run;
    std::shared_ptr<Pony> pony;
    std::shared_ptr<engine::Rect> everywhere;
    std::vector<double> progress;
    std::vector<std::string> ends;
};

// Leaves (1/15), stains (1/8), the 40 pieces of foam (1/40) and the drops they left, in the
// order the stages take them.
TEST_F(CleaningPonyFixture, EachKindIsTakenOneByOneToItsEnd) {
    EXPECT_EQ(pony->leaves().left, Pony::kLeaves);
    EXPECT_EQ(pony->stains().left, Pony::kStains);
    cleanWith(&Pony::checkCollisionWithLeaves, 15, kLeavesEndEvent);
    cleanWith(&Pony::checkCollisionWithDirt, 8, kDirtEndEvent);
    EXPECT_EQ(pony->foam().total, 40);
    run.run.advance(1000);  // the foam has grown
    cleanWith(&Pony::checkCollisionWithFoam, 40, kFoamEndEvent);
    const int drops = pony->drops().total;
    EXPECT_GT(drops, 10) << "six pieces in ten leave a drop";
    EXPECT_LT(drops, 40);
    run.run.advance(1500);  // the drops fall and start again
    cleanWith(&Pony::checkCollisionWithRain, drops, kDropsEndEvent);
}

TEST_F(CleaningPonyFixture, AKindWithNothingInItEndsAtTheFirstCheck) {
    pony->checkCollisionWithRain(everywhere.get());
    EXPECT_EQ(ends, std::vector<std::string>{kDropsEndEvent});
    EXPECT_TRUE(progress.empty());
}

TEST_F(CleaningPonyFixture, ACheckTakesOnlyWhatTheSensorOverlaps) {
    auto far = engine::newRect(nullptr, -500, -500, 10, 10);
    pony->checkCollisionWithLeaves(far.get());
    pony->checkCollisionWithLeaves(nullptr);
    EXPECT_EQ(pony->leaves().left, Pony::kLeaves);
    // A sensor over one leaf takes that leaf.
    const auto leaf = pony->leaves().set.front();
    const engine::Bounds b = leaf->contentBounds();
    auto onOne = engine::newRect(nullptr, (b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2, 1, 1);
    pony->checkCollisionWithLeaves(onOne.get());
    EXPECT_EQ(pony->leaves().left, Pony::kLeaves - 1);
    far->removeSelf();
    onOne->removeSelf();
}

struct TimedCase {
    const char* kind;
    double intervalMs;
    double firstMs;
};

// The first item 2000 ms + the interval after the start, then one each interval; a stop ends it.
TEST_F(CleaningPonyFixture, TheTimedActionTakesOneItemAfterTheDelayThenOneEachInterval) {
    const TimedCase cases[] = {{kLeavesKind, 1000, 3000}, {kDirtKind, 2000, 4000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        progress.clear();
        const double start = run.run.rt.now();
        const auto at = [&](double ms) { run.run.advance(start + ms - run.run.rt.now()); };
        pony->startTimedAction(c.kind, c.intervalMs);
        at(c.firstMs - 30);
        EXPECT_EQ(progress.size(), 0u);
        at(c.firstMs + 30);
        EXPECT_EQ(progress.size(), 1u);
        at(c.firstMs + c.intervalMs - 30);
        EXPECT_EQ(progress.size(), 1u);
        at(c.firstMs + c.intervalMs + 30);
        EXPECT_EQ(progress.size(), 2u);
        pony->stopTimedAction();
        run.run.advance(3 * c.intervalMs);
        EXPECT_EQ(progress.size(), 2u);
    }
    EXPECT_EQ(pony->timedIntervalMs(), 2000) << "the last interval given stays";
    EXPECT_TRUE(ends.empty()) << "the timed action never ends a stage";
}

TEST_F(CleaningPonyFixture, ADriedDropLeavesThreeSteamPuffsWhereItWas) {
    cleanWith(&Pony::checkCollisionWithLeaves, 15, kLeavesEndEvent);
    cleanWith(&Pony::checkCollisionWithDirt, 8, kDirtEndEvent);
    run.run.advance(1000);
    for (int i = 0; i < 40; ++i) pony->checkCollisionWithFoam(everywhere.get());
    run.run.advance(700);
    ASSERT_GT(pony->drops().left, 0);
    const auto drop = pony->drops().set.front();
    const int before = pony->numChildren();
    pony->checkCollisionWithRain(everywhere.get());
    EXPECT_TRUE(drop->isRemoved());
    EXPECT_EQ(pony->numChildren(), before - 1 + 3);
}

}  // namespace
