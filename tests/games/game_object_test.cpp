// What every game gets from GameObject: waits and repeats that hold while the game is paused and
// stop once it is cleaned or removed, frame callbacks likewise, a default pause of its tag and
// the world that a game may change, and the waits of a game's pieces that end with the piece.
#include <gtest/gtest.h>

#include "Classes/Games/GameObject.hpp"
#include "engine/Physics.hpp"
#include "engine/Shapes.hpp"
#include "kit/kit_fixture.hpp"

namespace {

using Classes::Games::GameObject;

class Probe : public GameObject {
public:
    using GameObject::PausedTweens;
    Probe() : GameObject("Probe") {}
    Probe(PausedTweens tweens, bool world) : GameObject("Probe") { pausing = {tweens, world}; }
    using GameObject::after;
    using GameObject::every;
    using GameObject::onEachFrame;
};

class GameTimeFixture : public kittest::KitFixture {
protected:
    std::shared_ptr<Probe> probe = make();
    int runs = 0;

    std::shared_ptr<Probe> make(Probe::PausedTweens tweens = Probe::PausedTweens::OfTag, bool world = true) {
        auto p = std::make_shared<Probe>(tweens, world);
        rt.stage().insert(p);
        return p;
    }
    std::function<void()> counter() {
        return [this] { ++runs; };
    }
};

TEST_F(GameTimeFixture, AWaitHoldsThroughAPauseAndAWaitMadeWhilePausedWaitsForTheResume) {
    probe->after(1000, counter());
    rt.advance(500);
    probe->pause();
    probe->after(100, counter());
    rt.advance(2000);
    EXPECT_EQ(runs, 0);
    probe->resume();
    rt.advance(150);
    EXPECT_EQ(runs, 1) << "the one made while paused";
    rt.advance(300);
    EXPECT_EQ(runs, 1);
    rt.advance(100);
    EXPECT_EQ(runs, 2) << "500 ms were left of the first";
}

TEST_F(GameTimeFixture, NothingRunsOnceTheGameIsCleanedOrRemoved) {
    auto removed = make();
    for (Probe* p : {probe.get(), removed.get()}) {
        p->after(100, counter());
        p->every(100, counter());
        p->onEachFrame([this](double) { ++runs; });
    }
    probe->clean();
    removed->removeSelf();
    rt.advance(1000);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(probe->isCleaned());
    probe->after(10, counter());
    probe->onEachFrame([this](double) { ++runs; });
    rt.advance(100);
    EXPECT_EQ(runs, 0);
}

// The one-second count a game shows: it runs only while the game is not paused.
TEST_F(GameTimeFixture, ARepeatCountsOnlyWhileTheGameRuns) {
    probe->every(1000, counter());
    rt.advance(3010);
    EXPECT_EQ(runs, 3);
    probe->pause();
    rt.advance(5000);
    EXPECT_EQ(runs, 3);
    probe->resume();
    rt.advance(2000);
    EXPECT_EQ(runs, 5);
    probe->clean();
    rt.advance(3000);
    EXPECT_EQ(runs, 5);
}

TEST_F(GameTimeFixture, FrameCallbacksSkipThePause) {
    double ran = 0;
    probe->onEachFrame([&ran](double dt) { ran += dt; });
    rt.advance(100);  // the first frame of a run may carry its start
    ran = 0;
    rt.advance(200);
    EXPECT_NEAR(ran, 200, 17);
    probe->pause();
    const double before = ran;
    rt.advance(500);
    EXPECT_EQ(ran, before);
    probe->resume();
    rt.advance(100);
    EXPECT_GT(ran, before);
}

// What the default pause holds, and what a game that says otherwise gets.
TEST_F(GameTimeFixture, ThePauseHoldsWhatTheGameSays) {
    struct Case {
        Probe::PausedTweens tweens;
        bool world;
        bool tagged, untagged, worldPaused;
    };
    const Case cases[] = {
        {Probe::PausedTweens::OfTag, true, true, false, true},
        {Probe::PausedTweens::All, true, true, true, true},
        {Probe::PausedTweens::None, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.tweens));
        auto game = make(c.tweens, c.world);
        auto thing = engine::newRect(game.get(), 0, 0, 10, 10);
        engine::TweenOptions o;
        o.time = 1000;
        o.set("x", 100);
        const auto untagged = rt.tweens().to(thing, o);
        o.tag = game->tag();
        const auto tagged = rt.tweens().to(thing, o);
        engine::physics(rt).start();
        game->pause();
        EXPECT_EQ(tagged->isPaused(), c.tagged);
        EXPECT_EQ(untagged->isPaused(), c.untagged);
        EXPECT_EQ(engine::physics(rt).isPaused(), c.worldPaused);
        game->resume();
        EXPECT_FALSE(tagged->isPaused() || untagged->isPaused());
        EXPECT_TRUE(engine::physics(rt).isRunning());
        game->removeSelf();
        engine::physics(rt).stop();
    }
}

// Resuming puts back only what the pause held: it never starts a world, nor runs one that was
// already paused by someone else.
TEST_F(GameTimeFixture, AResumeStartsNoWorldThePauseDidNotHold) {
    probe->pause();
    probe->resume();
    EXPECT_FALSE(engine::physics(rt).hasWorld());
    engine::physics(rt).start();
    engine::physics(rt).pause();
    probe->pause();
    probe->resume();
    EXPECT_TRUE(engine::physics(rt).isPaused());
}

TEST_F(GameTimeFixture, APiecesWaitAndFrameCallbackEndWithThePiece) {
    auto piece = engine::newRect(probe.get(), 0, 0, 10, 10);
    auto kept = engine::newRect(probe.get(), 0, 0, 10, 10);
    int frames = 0;
    for (const auto& p : {piece, kept}) {
        Classes::Games::waitOn(p, 100, [this](engine::Rect&) { ++runs; });
        Classes::Games::eachFrameOf(p, [&frames](engine::Rect&, double) { ++frames; });
    }
    probe->pause();  // not the pieces' business
    rt.advance(50);
    const int bothFrames = frames;
    piece->removeSelf();
    rt.advance(100);
    EXPECT_EQ(runs, 1) << "the kept piece's wait only";
    EXPECT_GT(frames, bothFrames);
    const int keptFrames = frames - bothFrames;
    rt.advance(100);
    EXPECT_GT(frames - bothFrames, keptFrames) << "the kept piece goes on alone";
    EXPECT_LT(frames - bothFrames, 2 * (keptFrames + 8));
}

}  // namespace
