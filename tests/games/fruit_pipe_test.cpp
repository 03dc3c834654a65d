// The fruit pipe on its scene: the colour bag and the thirtieth fruit, the spawn wait held by a
// pause, the first fruit in line, knock-outs (two rolling fruits, and one fruit met by two in a
// single step), the four answers to a tap, the stars rule, a pause during a flight, and the
// tutorial hand's preference.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Classes/Games/FruitTube/Fruit.hpp"
#include "Classes/Games/FruitTube/PanelGameOver.hpp"
#include "Classes/Games/FruitTube/Pipe.hpp"
#include "engine/Physics.hpp"
#include "games/game_fixture.hpp"

namespace {

using Classes::Games::FruitTube::Fruit;
using Classes::Games::FruitTube::Pipe;
constexpr const char* kScene = "Scenes.Games.FruitTube";

engine::Value quietPrefs() {
    engine::Value p = gametest::GameRun::defaultPrefs();
    p["seftetune"] = "false";
    return p;
}

class FruitPipeFixture : public ::testing::Test {
protected:
    explicit FruitPipeFixture(engine::Value prefs = quietPrefs(), std::uint64_t seed = 5) : run({}, prefs, seed) {
        run.enter(kScene);
        game().addEventListener("onGameOver", [this](engine::Event& e) {
            ends.push_back({run.rt.now(), e["stars"].get<int>()});
            return false;
        });
    }

    Pipe& game() { return *dynamic_cast<Pipe*>(run.gameScene()->game()); }
    std::shared_ptr<Fruit> first() { return game().spawner()->getFirstFruit(); }
    void tapMonster(int colour) {
        run.tap(*game().monsters()->monster(colour));
        run.advance(20);
    }
    // Lets time run until the first fruit waits at the flap; false after `limitMs`.
    bool untilOneWaits(double limitMs = 20000) {
        for (double t = 0; t < limitMs; t += 20) {
            if (first() && first()->hasFinished) return true;
            run.advance(20);
        }
        return false;
    }
    // Every fruit seen so far, by index: its colour.
    void noteFruits(std::map<int, int>& seen) {
        for (const auto& child : game().spawner()->children())
            if (auto* f = dynamic_cast<Fruit*>(child.get())) seen[f->index] = f->color;
    }
    // Holds the spawner and drops a fruit of its own at (x, y) moving at (vx, vy).
    std::shared_ptr<Fruit> place(double x, double y, double vx) {
        auto f = game().spawner()->spawnAt(x, y);
        engine::physics(run.rt).bodyOf(*f)->setLinearVelocity(vx, 0);
        return f;
    }

    struct End {
        double at;
        int stars;
    };
    gametest::GameRun run;
    std::vector<End> ends;
};

TEST_F(FruitPipeFixture, EveryRunOfSixHoldsTheSixColoursAndThereIsNoThirtyFirstFruit) {
    std::map<int, int> seen;
    int created = 0;
    game().spawner()->addEventListener("eggCreated", [&](engine::Event&) { return ++created, false; });
    for (int i = 0; i < 1600; ++i) {  // 160 s: the thirty waits take 90 s at most
        run.advance(100);
        noteFruits(seen);
    }
    EXPECT_EQ(created, 30);
    EXPECT_EQ(game().created(), 30);
    ASSERT_EQ(seen.size(), 30u);
    for (int run6 = 0; run6 < 5; ++run6) {
        std::set<int> colours;
        for (int i = 1; i <= 6; ++i) colours.insert(seen[run6 * 6 + i]);
        EXPECT_EQ(colours, (std::set<int>{1, 2, 3, 4, 5, 6})) << "fruits " << run6 * 6 + 1 << " to " << run6 * 6 + 6;
    }
    EXPECT_EQ(game().starBar()->counter()->mainText()->text(), "0");
}

// The second fruit's time with and without a 10 s pause in the wait before it.
TEST(FruitPipeSpawn, APausedSpawnWaitRunsOutItsRemainderAfterTheResume) {
    auto secondFruitAt = [](bool pause) {
        gametest::GameRun run({}, quietPrefs());
        run.enter(kScene);
        auto& game = *dynamic_cast<Pipe*>(run.gameScene()->game());
        const double entered = run.rt.now();
        bool paused = false;
        while (game.created() < 2 && run.rt.now() < entered + 30000) {
            if (pause && !paused && run.rt.now() >= entered + 2000) {
                paused = true;
                game.pause();
                run.advance(10000);
                EXPECT_EQ(game.created(), 1);
                game.resume();
            }
            run.advance(1);
        }
        return run.rt.now() - entered;
    };
    const double plain = secondFruitAt(false), paused = secondFruitAt(true);
    ASSERT_GT(plain, 4000);
    EXPECT_NEAR(paused - plain, 10000, 20);  // the rest of the wait, no more and no less
}

TEST_F(FruitPipeFixture, ATapOnTheRightMonsterFeedsTheFirstFruitAndTheSecondComesNext) {
    EXPECT_EQ(first(), nullptr);
    ASSERT_TRUE(untilOneWaits());
    auto fed = first();
    EXPECT_EQ(fed->index, 1);
    EXPECT_EQ(run.plays("pipe-flap-open.mp3"), 1);
    // Wait for the second fruit to be in play too.
    for (int i = 0; i < 300 && game().created() < 2; ++i) run.advance(20);
    tapMonster(fed->color);
    EXPECT_EQ(game().eaten(), 1);
    EXPECT_EQ(game().finished(), 1);
    ASSERT_NE(first(), nullptr);
    EXPECT_EQ(first()->index, 2);
    EXPECT_EQ(engine::physics(run.rt).bodyOf(*fed), nullptr);
    EXPECT_EQ(fed->parent(), &game());
    run.advance(800);
    EXPECT_TRUE(fed->isRemoved());  // it reached the unicorn
    EXPECT_EQ(run.plays("bite1.mp3") + run.plays("bite2.mp3") + run.plays("bite3.mp3") + run.plays("bite4.mp3"), 1);
}

// The four answers, read from the audio log.
TEST_F(FruitPipeFixture, TheFourAnswersToATap) {
    const auto heard = [this](std::initializer_list<const char*> files) {
        int n = 0;
        for (const char* f : files) n += run.plays(f);
        return n;
    };
    const std::size_t before = run.audio().log.size();
    tapMonster(1);  // no fruit in play
    EXPECT_EQ(run.audio().log.size(), before);
    EXPECT_EQ(game().finished(), 0);

    run.advance(1500);
    ASSERT_NE(first(), nullptr);
    ASSERT_FALSE(first()->hasFinished);
    tapMonster(first()->color);  // still rolling
    EXPECT_EQ(run.plays("monster-touch-egg-still-rolling.mp3"), 1);
    EXPECT_EQ(game().eaten(), 0);

    ASSERT_TRUE(untilOneWaits());
    const int right = first()->color, wrong = right % 6 + 1;
    auto* monster = game().monsters()->monster(wrong);
    const double restX = monster->x;
    tapMonster(wrong);
    EXPECT_EQ(heard({"monster-shaking-wrong-1.mp3", "monster-shaking-wrong-2.mp3"}), 1);
    EXPECT_NE(monster->x, restX);  // it shakes
    run.advance(700);
    EXPECT_DOUBLE_EQ(monster->x, restX);
    EXPECT_EQ(game().eaten(), 0);

    tapMonster(right);
    EXPECT_EQ(heard({"monster-touch-to-eat-1.mp3", "monster-touch-to-eat-2.mp3", "monster-touch-to-eat-3.mp3"}), 1);
    EXPECT_EQ(game().eaten(), 1);
}

TEST_F(FruitPipeFixture, OfTwoRollingFruitsThatTouchTheOlderIsKnockedOut) {
    game().spawner()->pause();
    int played = 0;
    game().spawner()->addEventListener("onEggPlayed", [&](engine::Event&) { return ++played, false; });
    auto older = place(200, 500, 0), younger = place(140, 500, 300);
    run.advance(200);
    EXPECT_EQ(played, 1);
    EXPECT_EQ(game().finished(), 1);
    EXPECT_TRUE(engine::physics(run.rt).bodyOf(*older)->isSensor());
    EXPECT_TRUE(older->hasTouchedCap && younger->hasTouchedCap);
    EXPECT_EQ(first(), younger);
    EXPECT_EQ(run.plays("egg-hitting-other-egg.mp3"), 2);  // each of the two heard it
    run.advance(2500);
    EXPECT_TRUE(older->isRemoved());
    EXPECT_FALSE(younger->isRemoved());
}

// Two younger fruits meet the older from both sides in the same step: it hears the first report,
// stops listening at once, and is knocked out and reported once.
TEST_F(FruitPipeFixture, AFruitTouchedByTwoInOneStepIsKnockedOutOnce) {
    game().spawner()->pause();
    int played = 0;
    game().spawner()->addEventListener("onEggPlayed", [&](engine::Event&) { return ++played, false; });
    auto older = place(200, 500, 0);
    place(140, 500, 300), place(260, 500, -300);
    double touchedAt = -1;
    for (int i = 0; i < 60 && touchedAt < 0; ++i) {
        run.advance(1000.0 / 60);
        if (run.plays("egg-hitting-other-egg.mp3") > 0) touchedAt = run.rt.now();
    }
    ASSERT_GE(touchedAt, 0);
    EXPECT_EQ(played, 1);
    EXPECT_EQ(run.plays("egg-hitting-other-egg.mp3"), 3);  // the older once, each younger once
    EXPECT_EQ(run.plays("egg-falling-not-eaten.mp3"), 0);
    run.advance(150);
    EXPECT_EQ(run.plays("egg-falling-not-eaten.mp3"), 0);
    run.advance(100);
    EXPECT_EQ(run.plays("egg-falling-not-eaten.mp3"), 3);
    EXPECT_EQ(played, 1);
    EXPECT_EQ(game().finished(), 1);
    EXPECT_TRUE(engine::physics(run.rt).bodyOf(*older)->isSensor());
}

TEST(FruitPipeStars, ByTheNumberEaten) {
    const struct Case {
        int eaten, stars;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {10, 1}, {11, 2}, {20, 2}, {21, 3}, {30, 3}};
    for (const Case& c : cases) EXPECT_EQ(Pipe::starsFor(c.eaten), c.stars) << c.eaten << " eaten";
}

TEST_F(FruitPipeFixture, APauseDuringAFlightHoldsTheFruitWhereItIs) {
    ASSERT_TRUE(untilOneWaits());
    auto fed = first();
    tapMonster(fed->color);
    run.advance(300);
    game().pause();
    const double x = fed->x, y = fed->y;
    run.advance(3000);
    EXPECT_FALSE(fed->isRemoved());
    EXPECT_DOUBLE_EQ(fed->x, x);
    EXPECT_DOUBLE_EQ(fed->y, y);
    EXPECT_EQ(game().stars(), 0);
    game().resume();
    run.advance(500);
    EXPECT_TRUE(fed->isRemoved());
    run.advance(1000);
    EXPECT_EQ(game().eaten(), 1);
    EXPECT_EQ(run.plays("star.mp3") >= 1, true);
}

struct HandCase {
    const char* stored;  // nullptr: absent
    bool shown;
    const char* after;
};
// Named in messages by what is stored, not by the bytes of the case.
void PrintTo(const HandCase& c, std::ostream* os) { *os << (c.stored ? c.stored : "absent"); }

class FruitPipeHandFixture : public FruitPipeFixture, public ::testing::WithParamInterface<HandCase> {
protected:
    static engine::Value prefs() {
        engine::Value p = gametest::GameRun::defaultPrefs();
        if (GetParam().stored) p["seftetune"] = GetParam().stored;
        return p;
    }
    FruitPipeHandFixture() : FruitPipeFixture(prefs()) {}
};

TEST_P(FruitPipeHandFixture, TheHandAtTheFirstArrivalFollowsTheStoredPreference) {
    const int before = game().monsters()->numChildren();
    ASSERT_TRUE(untilOneWaits());
    EXPECT_EQ(game().monsters()->numChildren() - before, GetParam().shown ? 1 : 0);
    const auto stored = run.rt.preferences().get("seftetune");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->get<std::string>(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Stored, FruitPipeHandFixture,
                         ::testing::Values(HandCase{nullptr, true, "1"}, HandCase{"1", true, "false"},
                                           HandCase{"false", false, "false"}),
                         [](const auto& info) { return std::string(info.param.stored ? info.param.stored : "absent") == "1" ? std::string("one") : std::string(info.param.stored ? info.param.stored : "absent"); });

// The older end panel, which nothing loads: built with top-left anchors, it leaves the centre as
// the default; it shows as many stars as it was given and its buttons name their sections.
TEST_F(FruitPipeFixture, TheUnloadedEndPanelShowsItsStarsAndNamesItsButtons) {
    const engine::Vec2 before = engine::defaultAnchor();
    engine::setDefaultAnchor(0.3, 0.3);
    auto panel = Classes::Games::FruitTube::PanelGameOver::construct(2);
    EXPECT_EQ(engine::defaultAnchor().x, 0.5);
    EXPECT_EQ(engine::defaultAnchor().y, 0.5);
    engine::setDefaultAnchor(before.x, before.y);
    EXPECT_EQ(panel->panel()->anchorX, 0);
    std::vector<std::string> sections;
    panel->addEventListener("onButtonSelected", [&](engine::Event& e) {
        return sections.push_back(e["section"].get<std::string>()), false;
    });
    panel->show();
    run.advance(3000);
    EXPECT_EQ(panel->alpha(), 1);
    EXPECT_EQ(panel->star(1)->alpha(), 1);
    EXPECT_EQ(panel->star(2)->alpha(), 1);
    EXPECT_EQ(panel->star(3)->alpha(), 0);
    EXPECT_EQ(run.plays("endPanel.mp3"), 1);
    run.tap(*panel->home());
    run.tap(*panel->replay());
    EXPECT_EQ(sections, (std::vector<std::string>{"Home", "Replay"}));
}

}  // namespace
