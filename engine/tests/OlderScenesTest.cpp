/*
 * Drives the older scene manager through whole scene changes on a 480 by 800 runtime and checks
 * what can be seen from outside: its handler log, the parameters handlers receive, and the views'
 * positions and alpha in mid-change. Scenes A and B copy the parameters of each create, enter and
 * exit into a vector the fixture owns, and purge hidden scenes when entered. Time moves only when
 * a test advances the runtime, so a test can stop part way through a change, look, and then let it
 * finish. The last tests cover the name that hands over to a live scene and the changes that are
 * refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/OlderScenes.hpp"
#include "engine/Runtime.hpp"
#include "engine/Value.hpp"

namespace {

using namespace engine;

// An older scene that purges the others on entry, as the older screens do, and keeps the
// parameters each handler saw.
class PurgingScene : public OlderScene {
public:
    std::vector<Value>* seen = nullptr;
    void createScene(SceneEvent& e) override { keep(e); }
    void enterScene(SceneEvent& e) override {
        keep(e);
        // Purging here rather than in exitScene puts the outgoing scene's destroyScene after the
        // incoming enterScene in the log. The first scene entered finds nothing to purge.
        olderScenes(*Runtime::current()).removeHidden();
    }
    void exitScene(SceneEvent& e) override { keep(e); }

private:
    void keep(SceneEvent& e) {
        // Stores a copy, so the value can still be checked after the event and the scene are gone.
        if (seen) seen->push_back(e.params);
    }
};

// A live scene, the kind the one manager holds.
class LiveScene : public Scene {};

struct OlderScenesFixture : ::testing::Test {
    Runtime r{[] {
        RuntimeConfig cfg;
        cfg.pixelWidth = 480;
        cfg.pixelHeight = 800;
        return cfg;
    }()};
    // Must stay declared after `r`: members are initialised in declaration order, and this
    // reference is obtained from the runtime.
    OlderSceneManager& older = olderScenes(r);
    std::vector<Value> params;

    void SetUp() override {
        for (const char* n : {"A", "B"})
            older.registerScene(n, [this] {
                auto s = std::make_unique<PurgingScene>();
                s->seen = &params;
                return s;
            });
        r.scenes().registerScene("Scenes.scene-main-menu", [] { return std::make_unique<LiveScene>(); });
        older.registerHandOver("scene-main-menu", "Scenes.scene-main-menu");
    }
    // Starts a change and runs 20 ms past its end, so the next call doesn't meet a running change.
    // A failed ASSERT leaves only this helper; the calling test carries on.
    void enter(const std::string& name, SceneEffect effect = SceneEffect::None, const Value& p = nullptr) {
        ASSERT_TRUE(older.gotoScene(name, effect, kOlderSceneTime, p));
        r.advance(kOlderSceneTime + 20);
    }
};

TEST_F(OlderScenesFixture, HandlersOverAToBToAWithPurges) {
    EXPECT_FALSE(older.currentSceneName().has_value()) << "nothing shown yet";
    enter("A");
    EXPECT_EQ(older.currentSceneName().value_or(""), "A");
    enter("B", SceneEffect::SlideLeft);
    enter("A", SceneEffect::SlideRight);
    // The log is never cleared, so it holds all three changes: two entries for the first, which
    // has no outgoing scene, then four for each of the others.
    const std::vector<std::string> expected = {
        "createScene A", "enterScene A",                                     //
        "createScene B", "exitScene A", "enterScene B", "destroyScene A",    //
        "createScene A", "exitScene B", "enterScene A", "destroyScene B"};  // a fresh A: the first was purged
    EXPECT_EQ(older.log, expected);
    EXPECT_EQ(older.currentSceneName().value_or(""), "A");
    EXPECT_EQ(r.scenes().find("B"), nullptr);
}

TEST_F(OlderScenesFixture, ParametersReachCreateAndEnter) {
    enter("A");
    // Drops what A's own create and enter recorded, so that the count below covers the change to B
    // alone.
    params.clear();
    enter("B", SceneEffect::SlideUp, Value{{"coming_from", "A"}});
    ASSERT_EQ(params.size(), 3u);  // createScene B, exitScene A, enterScene B: each saw the table
    for (const Value& p : params) EXPECT_EQ(p.value("coming_from", ""), "A");
}

TEST_F(OlderScenesFixture, EachSlideMovesTheIncomingSceneAlongItsAxis) {
    struct Case {
        SceneEffect effect;
        double fromX, fromY;  // signs of where the incoming view starts
    };
    const Case cases[] = {{SceneEffect::SlideLeft, 1, 0},
                          {SceneEffect::SlideRight, -1, 0},
                          {SceneEffect::SlideUp, 0, 1},
                          {SceneEffect::SlideDown, 0, -1}};
    enter("A");
    std::string next = "B";
    for (const Case& c : cases) {
        ASSERT_TRUE(older.gotoScene(next, c.effect));
        r.advance(kOlderSceneTime / 2);
        // Fetched anew each round, since every change purges the scene left behind and a returning
        // name gets a fresh one.
        Group* view = r.scenes().find(next)->view();
        // Multiplying by the sign folds both directions into one check: for SlideRight an x of
        // -100 gives 100 > 1. A sign of 0 gives 0 > -1, which holds wherever the view is, so only
        // the sliding axis is tested here.
        EXPECT_GT(view->x * c.fromX, c.fromX ? 1.0 : -1.0) << next;
        EXPECT_GT(view->y * c.fromY, c.fromY ? 1.0 : -1.0) << next;
        EXPECT_TRUE(r.scenes().isChanging()) << "400 ms, not over at 200";
        // 200 + 220 = 420 ms in all, just past the 400 ms change.
        r.advance(kOlderSceneTime / 2 + 20);
        EXPECT_FALSE(r.scenes().isChanging());
        EXPECT_DOUBLE_EQ(view->x, 0);
        EXPECT_DOUBLE_EQ(view->y, 0);
        next = next == "A" ? "B" : "A";
    }
}

TEST_F(OlderScenesFixture, CrossFadeBlendsBothScenes) {
    enter("A");
    ASSERT_TRUE(older.gotoScene("B", SceneEffect::CrossFade));
    // Out first, then in, each in half the time.
    r.advance(kOlderSceneTime / 4);
    // At 100 of 400 ms the outgoing scene is midway through its 200 ms half, and the incoming one
    // has yet to start. The wide bounds ask only for a partial fade, not an exact curve.
    const double out = r.scenes().find("A")->view()->alpha();
    EXPECT_GT(out, 0.05);
    EXPECT_LT(out, 0.95);
    EXPECT_DOUBLE_EQ(r.scenes().find("B")->view()->alpha(), 0);
    // Now at 300 ms, midway through the second half.
    r.advance(kOlderSceneTime / 2);
    const double in = r.scenes().find("B")->view()->alpha();
    EXPECT_GT(in, 0.05);
    EXPECT_LT(in, 0.95);
    r.advance(kOlderSceneTime);
    EXPECT_DOUBLE_EQ(r.scenes().find("B")->view()->alpha(), 1);
}

TEST_F(OlderScenesFixture, MainMenuNameHandsOverToTheLiveMenuWithItsEffect) {
    enter("A");
    ASSERT_TRUE(older.gotoScene("scene-main-menu", SceneEffect::SlideLeft, kOlderSceneTime, Value{{"x", 1}}));
    // Checked before any advance: the name must already be resolved when gotoScene returns.
    EXPECT_EQ(r.scenes().currentName(), "Scenes.scene-main-menu") << "one change, straight to the menu";
    r.advance(kOlderSceneTime / 2);
    EXPECT_GT(r.scenes().find("Scenes.scene-main-menu")->view()->x, 1) << "with the slide it was entered with";
    r.advance(kOlderSceneTime);
    EXPECT_EQ(older.currentSceneName().value_or(""), "Scenes.scene-main-menu");
    // Only the last two entries matter. The live scene isn't an older scene, so its arrival shows
    // up as the handOver entry instead of create and enter entries.
    const std::vector<std::string> tail(older.log.end() - 2, older.log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"exitScene A", "handOver scene-main-menu Scenes.scene-main-menu"}));
}

TEST_F(OlderScenesFixture, MainMenuNameEnteredDirectlyAlsoLandsOnTheMenu) {
    // As the `scene NAME` script line does: through the one manager, with no effect.
    ASSERT_TRUE(r.scenes().gotoScene("scene-main-menu"));
    // The name is checked only after this advance, unlike in the test above, so the hand-over may
    // take a few frames on this route.
    r.advance(50);
    EXPECT_EQ(r.scenes().currentName(), "Scenes.scene-main-menu");
}

TEST_F(OlderScenesFixture, UnknownOrShowingSceneIsRefused) {
    EXPECT_FALSE(older.gotoScene("nowhere"));
    enter("A");
    EXPECT_FALSE(older.gotoScene("A"));
    ASSERT_TRUE(older.gotoScene("B", SceneEffect::SlideLeft));
    // No time has passed since the slide to B began, so it is still running when A is asked for.
    EXPECT_FALSE(older.gotoScene("A", SceneEffect::SlideLeft)) << "a change runs";
}

}  // namespace
