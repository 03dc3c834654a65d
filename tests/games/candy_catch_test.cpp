// The candy catch on its scene: the layout, the sack centred at every ratio, the stars rule, the
// counter and the next chain after a cut, catches counted once with the chew, drops into the
// sack each counted once however the candy ends up inside, the floor sound once per candy,
// pausing, the end 8500 ms after the twentieth cut (later by a pause), and nothing from a game
// that was cleaned.
#include <gtest/gtest.h>

#include <optional>

#include "Classes/Games/CandyCatch/Candy.hpp"
#include "Classes/Games/CandyCatch/CandyCatch.hpp"
#include "Classes/Games/CandyCatch/Rope.hpp"
#include "Classes/Games/CandyCatch/Sack.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "engine/Image.hpp"
#include "engine/Physics.hpp"
#include "games/game_fixture.hpp"

namespace {

using Classes::Games::CandyCatch::Candy;
using Classes::Games::CandyCatch::CandyCatch;
using Classes::Games::CandyCatch::Rope;
constexpr const char* kScene = "Scenes.Games.CandyCatch";

class CandyCatchFixture : public ::testing::Test {
protected:
    explicit CandyCatchFixture(engine::Value prefs = gametest::GameRun::defaultPrefs()) : run({}, prefs) {
        run.enter(kScene);
        game().addEventListener("onGameEnd", [this](engine::Event& e) {
            ends.push_back({run.rt.now(), e["stars"].get<int>()});
            return false;
        });
        game().sack()->addEventListener("onSackAdded", [this](engine::Event&) { return ++catches, false; });
    }

    CandyCatch& game() { return *dynamic_cast<CandyCatch*>(run.gameScene()->game()); }
    double W() { return run.rt.content().width; }
    double H() { return run.rt.content().height; }
    double sackCentre() { return W() / 2; }
    std::string counter() { return game().starBar()->counter()->mainText()->text(); }

    // A swipe across the whole width below the banner and the pause button: it always meets the
    // chain, wherever it swings.
    void cut() {
        run.swipe({80, 210}, {W() - 10, 210});
        run.advance(20);
    }
    // Cuts every chain as it comes, twenty times; the time of the last cut.
    double cutAll() {
        double last = 0;
        for (int i = 0; i < CandyCatch::kTotal; ++i) {
            EXPECT_EQ(game().ropesMade(), i + 1);
            last = run.rt.now();
            cut();
            EXPECT_TRUE(game().currentRope()->isCut());
            if (i + 1 < CandyCatch::kTotal) run.advance(3000);
        }
        return last;
    }
    // A candy let go above a point of the play field.
    std::shared_ptr<Candy> dropCandy(double x, double y, int kind = 1) {
        auto candy = Candy::construct(kind);
        game().insert(candy);
        candy->placeAt(x, y);
        return candy;
    }

    gametest::GameRun run;
    struct End {
        double at;
        int stars;
    };
    std::vector<End> ends;
    int catches = 0;
};

TEST_F(CandyCatchFixture, TheSceneAndTheGameAreLaidOut) {
    const double b = H() - 49, c = sackCentre();
    auto& sack = *game().sack();
    EXPECT_DOUBLE_EQ(sack.front->y, b - 136.425);
    EXPECT_DOUBLE_EQ(sack.front->x, c);
    EXPECT_DOUBLE_EQ(sack.back->y, b - 136.425 - 13);
    EXPECT_DOUBLE_EQ(sack.shadow->y, b);
    EXPECT_DOUBLE_EQ(sack.unicornImage->y, b);
    EXPECT_FALSE(sack.unicornImage->isVisible);
    const engine::Bounds strip = sack.strip->contentBounds();
    EXPECT_DOUBLE_EQ(strip.xMin, c - 57.5);
    EXPECT_DOUBLE_EQ(strip.width(), 115);
    EXPECT_NEAR(strip.yMin, b - 136.425 + 160.5 - 20, 1e-9);
    EXPECT_EQ(sack.strip->alpha(), 0);
    // the sack first, behind whatever the game adds later
    EXPECT_EQ(game().child(1).get(), &sack);

    const engine::Bounds floor = game().floorStrip()->contentBounds();
    EXPECT_DOUBLE_EQ(floor.yMax, H());
    EXPECT_DOUBLE_EQ(floor.width(), W());
    EXPECT_EQ(game().floorStrip()->cname, "floor");

    auto& bar = *game().starBar();
    EXPECT_DOUBLE_EQ(bar.x, W() - bar.width() - 10);
    EXPECT_DOUBLE_EQ(bar.y, H() - 1.5 * bar.height());
    EXPECT_EQ(counter(), "20");

    const engine::DisplayObject* ground = run.driver.findObject("ground");
    ASSERT_NE(ground, nullptr);
    EXPECT_DOUBLE_EQ(ground->contentBounds().yMin, H() - 73.5);
    EXPECT_DOUBLE_EQ(ground->contentBounds().width(), 576);

    for (const auto& [name, file] : Classes::Games::CandyCatch::candyCatchEffects())
        EXPECT_TRUE(ctx().sound_controls->isRegistered(name)) << name;
    EXPECT_EQ(game().ropesMade(), 1);
    EXPECT_EQ(run.plays("food-come.mp3"), 1);
    EXPECT_TRUE(engine::physics(run.rt).isRunning());
}

// The sack stands under the middle of the swing at every ratio; at 1.5 half the declared width
// (122) is a quarter of the way across the screen (486.7 wide).
TEST(CandyCatchSack, CentredOnTheScreenAtEveryRatio) {
    for (const gametest::Screen screen : {gametest::Screen{540, 960}, gametest::Screen{768, 1024}, gametest::Screen{640, 960},
                                          gametest::Screen{1080, 2340}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        gametest::GameRun run(screen);
        run.enter(kScene);
        auto& sack = *dynamic_cast<CandyCatch*>(run.gameScene()->game())->sack();
        const double middle = run.rt.content().width / 2;
        EXPECT_DOUBLE_EQ(sack.front->x, middle);
        EXPECT_DOUBLE_EQ(sack.back->x, middle);
        EXPECT_DOUBLE_EQ(sack.shadow->x, middle);
        for (const auto* part : {sack.strip.get(), sack.opening.get()}) {
            const engine::Bounds b = part->contentBounds();
            EXPECT_NEAR((b.xMin + b.xMax) / 2, middle, 1);
        }
    }
}

TEST(CandyCatchStars, ByTheShareCaught) {
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {6, 1}, {7, 2}, {13, 2}, {14, 3}, {19, 3}, {20, 3}};
    for (const auto& [caught, stars] : cases) EXPECT_EQ(CandyCatch::starsFor(caught), stars) << caught;
}

TEST_F(CandyCatchFixture, ACutCountsDownASecondLaterAndTheNextChainComesAfterThree) {
    run.advance(1500);
    const int blades = run.plays("blade4.mp3");
    cut();
    EXPECT_EQ(run.plays("blade4.mp3"), blades + 1);
    auto* first = game().currentRope();
    EXPECT_EQ(first->parent(), game().sack());  // moved into the sack, behind everything
    EXPECT_EQ(game().sack()->child(1).get(), game().sack()->back.get());
    run.advance(960);
    EXPECT_EQ(counter(), "20");
    run.advance(40);
    EXPECT_EQ(counter(), "19");
    EXPECT_EQ(game().ropesMade(), 1);
    run.advance(1900);
    EXPECT_EQ(game().ropesMade(), 1);
    run.advance(100);
    EXPECT_EQ(game().ropesMade(), 2);
    EXPECT_EQ(run.plays("food-come.mp3"), 2);
    for (const auto& s : first->segments()) EXPECT_TRUE(s->isRemoved());
}

TEST_F(CandyCatchFixture, ACatchCountsOnceAndTheSackChews) {
    const double c = sackCentre(), b = H() - 49;
    auto candy = dropCandy(c, b - 260);
    double caughtAt = -1;
    game().sack()->addEventListener("onSackAdded", [&](engine::Event&) { return caughtAt = run.rt.now(), false; });
    for (int i = 0; i < 180 && caughtAt < 0; ++i) run.advance(1);
    ASSERT_GE(caughtAt, 0) << "the candy was never counted";
    EXPECT_EQ(catches, 1);
    EXPECT_EQ(game().caught(), 1);
    EXPECT_TRUE(game().sack()->isClosed());
    EXPECT_DOUBLE_EQ(game().starBar()->clip()->width(), 88.5 / 20);

    // Four bites about 220 ms apart (each step starts in the frame after the last one ends),
    // then one of the two yums.
    const auto yums = [this] { return run.plays("yummy.mp3") + run.plays("yummy2.mp3"); };
    for (int step = 1; step <= 4; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(run.plays("bite" + std::to_string(step) + ".mp3"), 1);
        if (step < 4) {
            EXPECT_EQ(run.plays("bite" + std::to_string(step + 1) + ".mp3"), 0);
        }
        run.advance(235);
    }
    EXPECT_EQ(yums(), 1);
    EXPECT_NEAR(game().sack()->front->xScale, 0.95 * 1.5, 1e-9);
    EXPECT_NEAR(game().sack()->shadow->xScale, 1.01 * 1.5, 1e-9);

    // a second candy before the next cut is not counted
    auto second = dropCandy(c, b - 260, 5);
    run.advance(1500);
    EXPECT_EQ(catches, 1);
    EXPECT_TRUE(candy->isRemoved());  // 1500 ms after its catch
    EXPECT_FALSE(second->isRemoved());
    second->removeSelf();

    game().sack()->restartColide();
    dropCandy(c, b - 260, 3);
    run.advance(1500);
    EXPECT_EQ(catches, 2);
    EXPECT_EQ(game().caught(), 2);
}

// Drops into the sack, each counted exactly once, however the candy ends up inside: the
// heights are the candy's fall to the strip.
struct Drop {
    const char* name;
    int kind;
    double dx, rotation, height;
};

class CandyDropsFixture : public CandyCatchFixture {
protected:
    CandyDropsFixture() {
        // the chain and its candy out of the way of drops from high up
        Rope* rope = game().currentRope();
        rope->removeRope();
        rope->child(rope->numChildren())->removeSelf();
        run.advance(600);
        stripTop = game().sack()->strip->contentBounds().yMin;
        game().sack()->addEventListener("onSackAdded", [this](engine::Event&) { return lastCatchAt = run.rt.now(), false; });
    }
    std::shared_ptr<Candy> drop(const Drop& d) {
        auto candy = Candy::construct(d.kind);
        candy->rotation = d.rotation;
        game().insert(candy);
        candy->placeAt(sackCentre() + d.dx, stripTop - d.height);
        return candy;
    }
    // Up to `ms` until the number of catches reaches `count`; the time it took.
    std::optional<double> untilCaught(int count, double ms = 3000) {
        const double start = run.rt.now();
        while (catches < count && run.rt.now() - start < ms) run.advance(1);
        if (catches < count) return std::nullopt;
        return run.rt.now() - start;
    }
    // A caught candy does not count again, even once the sack is open again (as at the next
    // cut), and it goes 1500 ms after its catch.
    void expectCountedOnceAndGone(const std::shared_ptr<Candy>& candy, int count) {
        EXPECT_TRUE(candy->caught);
        game().sack()->restartColide();
        run.advance(lastCatchAt + 1450 - run.rt.now());
        EXPECT_EQ(catches, count);
        EXPECT_FALSE(candy->isRemoved());
        run.advance(100);
        EXPECT_TRUE(candy->isRemoved());
        EXPECT_EQ(catches, count);
        EXPECT_EQ(game().caught(), count);
    }
    double stripTop = 0, lastCatchAt = 0;
};

TEST_F(CandyDropsFixture, EveryCandyThatEntersTheSackCountsOnce) {
    const Drop drops[] = {
        {"flat, from 450", 1, 0, 0, 450},
        {"flat, from 600", 1, 0, 0, 600},
        {"round, from 600", 5, 5, 0, 600},
        {"on its edge", 4, 0, 90, 450},
        {"wedged between the left wall and the strip", 2, -15, 0, 450},
        {"stuck on the right wall above the strip", 3, 30, 20, 450},
        {"heart, off the centre", 6, -25, 45, 600},
    };
    int count = 0;
    for (const Drop& d : drops) {
        SCOPED_TRACE(d.name);
        game().sack()->restartColide();
        auto candy = drop(d);
        ASSERT_TRUE(untilCaught(++count)) << "not counted";
        expectCountedOnceAndGone(candy, count);
    }
}

// Every kind dropped from three heights at five places across the opening and four angles:
// each candy counts once, whatever it does in the sack.
TEST_F(CandyDropsFixture, ASweepOfDropsEachCountsOnce) {
    int count = 0;
    for (int kind = 1; kind <= 6; ++kind)
        for (double dx : {-30.0, -15.0, 0.0, 15.0, 30.0})
            for (double rotation : {0.0, 20.0, 45.0, 80.0})
                for (double height : {220.0, 450.0, 600.0}) {
                    SCOPED_TRACE("candy" + std::to_string(kind) + " at " + std::to_string(dx) + ", turned " +
                                 std::to_string(rotation) + ", from " + std::to_string(height));
                    game().sack()->restartColide();
                    auto candy = drop({"", kind, dx, rotation, height});
                    ASSERT_TRUE(untilCaught(++count)) << "not counted";
                    run.advance(lastCatchAt + 1550 - run.rt.now());
                    ASSERT_TRUE(candy->isRemoved());
                    ASSERT_EQ(catches, count);
                }
    EXPECT_EQ(game().caught(), 360);
}

// A candy held up inside the opening (by another candy, or by something stuck across the
// sack) counts when it comes to rest there, though it never reaches the strip.
TEST_F(CandyDropsFixture, ACandyRestingInsideAboveTheStripCounts) {
    auto ledge = engine::newRect(game().sack(), sackCentre() - 60, stripTop - 45, 120, 6);
    ledge->anchorX = ledge->anchorY = 0;
    engine::physics(run.rt).addBody(*ledge, {.type = engine::BodyType::Static});
    int strip = 0;
    engine::onCollision(*game().sack()->strip, [&strip](engine::CollisionEvent& e) {
        if (e.phase == engine::CollisionPhase::Began) ++strip;
    });
    auto candy = drop({"on a ledge", 5, 0, 0, 450});
    const auto took = untilCaught(1);
    ASSERT_TRUE(took) << "not counted";
    EXPECT_GT(*took, 250) << "counted before it came to rest";
    EXPECT_EQ(strip, 0);
    expectCountedOnceAndGone(candy, 1);
}

// The second lands on the first while it still lies in the sack: a first candy left uncounted
// on the strip would have kept every later one from reaching it.
TEST_F(CandyDropsFixture, OneAfterAnotherOnACandyAtRest) {
    auto first = drop({"first", 1, 0, 0, 450});
    ASSERT_TRUE(untilCaught(1));
    run.advance(200);  // it comes to rest on the strip as the second falls
    game().sack()->restartColide();  // the next cut
    bool landedOnTheFirst = false;
    engine::onCollision(*first, [&](engine::CollisionEvent& e) {
        if (e.phase == engine::CollisionPhase::Began && e.other && e.other->name == "second") landedOnTheFirst = true;
    });
    auto second = drop({"second", 4, 0, 0, 200});
    second->name = "second";
    ASSERT_TRUE(untilCaught(2)) << "the second candy was not counted";
    EXPECT_TRUE(landedOnTheFirst);
    EXPECT_FALSE(first->isRemoved()) << "counted only once the first had gone";
    run.advance(3000);
    EXPECT_TRUE(first->isRemoved());
    EXPECT_TRUE(second->isRemoved());
    EXPECT_EQ(catches, 2);
    EXPECT_EQ(game().caught(), 2);
}

TEST_F(CandyCatchFixture, TheFloorSoundPlaysOncePerCandy) {
    auto candy = dropCandy(60, H() - 300);
    double landed = -1;
    for (int i = 0; i < 120 && landed < 0; ++i) {
        run.advance(1);
        if (run.plays("floor.mp3") > 0) landed = run.rt.now();
    }
    ASSERT_GE(landed, 0);
    EXPECT_TRUE(candy->hasFired);
    run.advance(1400);  // it bounces on the floor meanwhile
    EXPECT_EQ(run.plays("floor.mp3"), 1);
    EXPECT_FALSE(candy->isRemoved());
    run.advance(400);  // the puff at 1500 ms, gone 250 ms later
    EXPECT_TRUE(candy->isRemoved());
    EXPECT_EQ(catches, 0);

    dropCandy(W() - 60, H() - 300, 4);
    run.advance(2000);
    EXPECT_EQ(run.plays("floor.mp3"), 2);
}

TEST_F(CandyCatchFixture, PauseHoldsTheSwingAndTheWorld) {
    run.advance(1000);
    game().pause();
    EXPECT_TRUE(game().isPaused());
    EXPECT_TRUE(engine::physics(run.rt).isPaused());
    const double hook = game().currentRope()->hook()->x;
    run.advance(2000);
    EXPECT_EQ(game().currentRope()->hook()->x, hook);
    game().pause();  // again: nothing more
    game().resume();
    EXPECT_FALSE(game().isPaused());
    EXPECT_TRUE(engine::physics(run.rt).isRunning());
    run.advance(500);
    EXPECT_NE(game().currentRope()->hook()->x, hook);
}

TEST_F(CandyCatchFixture, TheEndComesEightAndAHalfSecondsAfterTheTwentiethCut) {
    const double last = cutAll();
    const auto until = [&](double ms) { run.advance(last + ms - run.rt.now()); };
    until(1040);
    EXPECT_EQ(counter(), "0");
    until(4980);
    EXPECT_EQ(run.plays("unicorn.mp3"), 0);
    until(5060);
    EXPECT_EQ(run.plays("unicorn.mp3"), 1);
    EXPECT_TRUE(game().sack()->unicornImage->isVisible);
    until(8480);
    EXPECT_TRUE(ends.empty());
    until(8560);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(ends[0].at - last, 8500, 20);
    EXPECT_EQ(ends[0].stars, CandyCatch::starsFor(game().caught()));
    EXPECT_EQ(game().caught(), catches);
    EXPECT_EQ(game().ropesMade(), 20);
    run.advance(10000);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(CandyCatchFixture, APauseInTheFinalWaitsDelaysTheEndByItsLength) {
    const double last = cutAll();
    run.advance(3000);  // inside the 4000 ms wait
    game().pause();
    run.advance(2000);
    game().resume();
    run.advance(6000);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(ends[0].at - last, 8500 + 2000, 20);
}

TEST_F(CandyCatchFixture, AGameCleanedDuringItsEndSendsNothing) {
    cutAll();
    run.advance(2000);
    game().clean();
    run.advance(10000);
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(run.plays("unicorn.mp3"), 0);
}

TEST_F(CandyCatchFixture, LeavingDuringTheEndOpensNoDialogLater) {
    cutAll();
    run.advance(2000);
    run.driver.back();  // pause dialog
    run.driver.back();  // home
    run.advance(10000);
    EXPECT_EQ(run.current(), "Scenes.scene-main-menu");
    EXPECT_TRUE(ends.empty());
}

class CandyCatchFirstPlayFixture : public CandyCatchFixture {
protected:
    CandyCatchFirstPlayFixture() : CandyCatchFixture({{"sefte", "false"}}) {}
};

TEST_F(CandyCatchFirstPlayFixture, TheHandShowsTheSwipe) {
    EXPECT_EQ(run.rt.preferences().get("seftecandy")->get<std::string>(), "1");
    engine::Image* hand = nullptr;
    for (const auto& child : game().children())
        if (auto* image = dynamic_cast<engine::Image*>(child.get()); image && image->width() == 61) hand = image;
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(game().child(game().numChildren()).get(), hand);  // on top of the game
    EXPECT_DOUBLE_EQ(hand->x, 0.2 * W());
    EXPECT_DOUBLE_EQ(hand->y, 0.25 * H());
    const auto keep = hand->self();
    run.advance(3100);
    EXPECT_TRUE(hand->isRemoved());
}

}  // namespace
