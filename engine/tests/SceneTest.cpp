/*
 * Drives a runtime's scene manager through scene changes, removals and overlays, and checks the
 * order of handler calls, the state of the views and what is refused. The fixture registers
 * scripted scenes whose factories count their builds and apply hooks chosen by the test, so a test
 * fills those hooks before the scene is first built. Time moves when a test calls advance on the
 * runtime, which lets it look at a transition halfway. Most order checks take the size of the
 * manager's log as a mark, act, and compare the entries added since then.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "engine/Value.hpp"

namespace {

using namespace engine;

// A scene whose handlers are set by the test; the manager's log records the calls.
class ScriptedScene : public Scene {
public:
    // Unset hooks are skipped. The hooks are copied into the scene by the fixture's setups, and
    // they may capture test locals by reference, so those locals must live as long as calls can
    // still reach the scene.
    std::function<void(ScriptedScene&, SceneEvent&)> onCreate, onShow, onHide, onDestroy;
    std::vector<Value> paramsSeen;

    void create(SceneEvent& e) override { run(onCreate, e); }
    void show(SceneEvent& e) override { run(onShow, e); }
    void hide(SceneEvent& e) override { run(onHide, e); }
    void destroy(SceneEvent& e) override { run(onDestroy, e); }

private:
    // Parameters are recorded before the hook runs and even when there is no hook. One entry is
    // added per call, so an arriving scene that needs a view collects three: create, show will,
    // show did.
    void run(const std::function<void(ScriptedScene&, SceneEvent&)>& fn, SceneEvent& e) {
        paramsSeen.push_back(e.params);
        if (fn) fn(*this, e);
    }
};

// The runtime is declared before the reference to its scene manager because members are
// initialised in declaration order. GoogleTest makes a new fixture for each test, so no scene,
// count or log entry carries over.
struct SceneFixture : ::testing::Test {
    Runtime r{[] {
        RuntimeConfig cfg;
        cfg.pixelWidth = 480;
        cfg.pixelHeight = 800;
        return cfg;
    }()};
    SceneManager& scenes = r.scenes();
    std::map<std::string, int> built;                                    // factory calls per name
    std::map<std::string, std::function<void(ScriptedScene&)>> setups;  // hooks for each new object

    // The factory looks up its setup when a scene is built, not when the name is registered. That
    // is why a test can fill setups after SetUp has already registered A, B and C.
    void add(const std::string& name) {
        scenes.registerScene(name, [this, name] {
            ++built[name];
            auto s = std::make_unique<ScriptedScene>();
            // The setup runs before the manager receives the object, so a create hook is in place
            // for the first create call.
            if (auto it = setups.find(name); it != setups.end()) it->second(*s);
            return s;
        });
    }
    // The cast is unchecked: use it just for names registered through add, and after the scene has
    // been built, since find gives null for a name with no object.
    ScriptedScene* scene(const std::string& name) { return static_cast<ScriptedScene*>(scenes.find(name)); }
    // Copies the entries from index from to the end; from must not be larger than the log, which
    // holds for a mark taken earlier from its size.
    std::vector<std::string> logSince(std::size_t from) const {
        return {scenes.log.begin() + static_cast<std::ptrdiff_t>(from), scenes.log.end()};
    }
    static SceneOptions with(SceneEffect effect, double time = 400, Value params = nullptr) {
        SceneOptions o;
        o.effect = effect;
        o.time = time;
        o.params = std::move(params);
        return o;
    }
    void SetUp() override {
        for (const char* n : {"A", "B", "C"}) add(n);
    }
};

// Bounces between A and B, one change per effect, and expects the same seven log entries whatever
// the effect is. The outgoing scene is recycled, so coming back to A logs create again although
// its object is still there.
TEST_F(SceneFixture, ChangeOrderForEveryEffect) {
    const SceneEffect effects[] = {SceneEffect::None, SceneEffect::SlideLeft, SceneEffect::SlideRight, SceneEffect::SlideUp,
                                   SceneEffect::SlideDown, SceneEffect::CrossFade, SceneEffect::Fade, SceneEffect::FromRight,
                                   SceneEffect::FromLeft, SceneEffect::FromTop, SceneEffect::FromBottom, SceneEffect::ZoomOutIn};
    scenes.setRecycleOnChange(true);
    ASSERT_TRUE(scenes.gotoScene("A"));
    std::string from = "A";
    for (SceneEffect effect : effects) {
        const std::string to = from == "A" ? "B" : "A";
        const std::size_t mark = scenes.log.size();
        ASSERT_TRUE(scenes.gotoScene(to, with(effect)));
        // Advances by exactly the time given to the change, so an effect that needs even a moment
        // longer fails the next check.
        r.advance(400);
        EXPECT_FALSE(scenes.isChanging());
        EXPECT_EQ(logSince(mark), (std::vector<std::string>{"goto " + to, "create " + to, "hide will " + from, "show will " + to,
                                                            "hide did " + from, "show did " + to, "destroy " + from}))
            << "effect " << static_cast<int>(effect);
        // Position, alpha and scale must be back at their neutral values; a leftover from one
        // effect would otherwise show up in a later change.
        Group* view = scenes.currentScene()->view();
        EXPECT_EQ(view->x, 0);
        EXPECT_EQ(view->y, 0);
        EXPECT_EQ(view->alpha(), 1);
        EXPECT_EQ(view->xScale, 1);
        EXPECT_EQ(scenes.find(from)->view(), nullptr) << "recycled";
        from = to;
    }
}

// Recycling is left off here, so leaving A hides its view and keeps it. The changes have no
// options and are complete when gotoScene returns, so no advance is needed.
TEST_F(SceneFixture, WithoutRecyclingTheOldViewStaysHidden) {
    scenes.gotoScene("A");
    scenes.gotoScene("B");
    Group* a = scenes.find("A")->view();
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->isVisible);
    const std::size_t mark = scenes.log.size();
    scenes.gotoScene("A");
    EXPECT_EQ(logSince(mark), (std::vector<std::string>{"goto A", "hide will B", "show will A", "hide did B", "show did A"}))
        << "no create: A still has its view";
    EXPECT_TRUE(a->isVisible);
    EXPECT_EQ(built["A"], 1);
}

// The main-menu-after-a-game road: the game's hide "will" cancels every app tween, yet the
// menu's zero-length tween made in create holds; the game's hide "did" cancels every tween and
// timer again, yet the tween the menu starts in show "did" runs to its end.
TEST_F(SceneFixture, IncomingTweensSurviveCancelAllInTheOutgoingHide) {
    std::shared_ptr<Group> page, marker;
    setups["A"] = [&](ScriptedScene& s) {
        // The hook does not look at the phase, so it cancels twice: at hide will, after B's
        // create, and at hide did, before B's show did.
        s.onHide = [&](ScriptedScene&, SceneEvent&) {
            r.tweens().cancelAll();
            r.timers().cancelAll();
        };
    };
    setups["B"] = [&](ScriptedScene& s) {
        s.onCreate = [&](ScriptedScene& self, SceneEvent&) {
            page = newGroup(self.view());
            TweenOptions jump;
            jump.time = 0;
            r.tweens().to(page, jump.set("x", -900));  // opens on its third page at once
            marker = newGroup(self.view());
        };
        s.onShow = [&](ScriptedScene&, SceneEvent& e) {
            // The show handler is called for both phases. Starting the turn at will would expose
            // it to the cancel in A's hide did, which comes later.
            if (e.phase != ScenePhase::Did) return;
            TweenOptions turn;
            turn.time = 500;
            r.tweens().to(marker, turn.set("rotation", 720));
        };
    };
    scenes.setRecycleOnChange(true);
    scenes.gotoScene("A");
    ASSERT_TRUE(scenes.gotoScene("B", with(SceneEffect::SlideRight, 400)));
    EXPECT_EQ(page->x, -900) << "applied inside create, before the hide cancelled everything";
    // Finishing the 400 units ends the slide, which runs A's hide did and then B's show did, where
    // the turn starts.
    r.advance(400);
    ASSERT_EQ(scenes.currentName(), "B");
    // The count is 1 because just the turn is left: the zero-length jump is finished, and the
    // transition is not counted among these tweens.
    EXPECT_EQ(r.tweens().count(), 1u) << "the show-did tween is alive after both hides";
    r.advance(500);
    EXPECT_EQ(marker->rotation, 720);
    EXPECT_EQ(page->x, -900);
    EXPECT_EQ(scenes.currentScene()->view()->x, 0) << "the transition itself is not an app tween";
}

// Cancels and pauses the app's tweens and timers at 100 of 400. The remaining 300 must still
// finish the cross fade, so transitions have to run apart from what cancelAll and pauseAll reach.
TEST_F(SceneFixture, AppCancelAllDoesNotStopATransition) {
    scenes.gotoScene("A");
    scenes.gotoScene("B", with(SceneEffect::CrossFade, 400));
    r.advance(100);
    r.tweens().cancelAll();
    r.tweens().pauseAll();
    r.timers().cancelAll();
    r.advance(300);
    EXPECT_FALSE(scenes.isChanging());
    EXPECT_EQ(scenes.currentScene()->view()->alpha(), 1);
}

TEST_F(SceneFixture, RequestDuringAChangeIsDropped) {
    scenes.gotoScene("A");
    ASSERT_TRUE(scenes.gotoScene("B", with(SceneEffect::SlideLeft, 400)));
    // The capture starts after the accepted request, so its two lines belong to the two dropped
    // ones.
    LogCapture capture;
    EXPECT_TRUE(scenes.isChanging());
    EXPECT_FALSE(scenes.gotoScene("C"));
    EXPECT_FALSE(scenes.gotoScene("A", with(SceneEffect::CrossFade)));
    EXPECT_EQ(capture.lines.size(), 2u);
    EXPECT_TRUE(capture.contains("dropped"));
    r.advance(400);
    EXPECT_EQ(scenes.currentName(), "B");
    EXPECT_EQ(scenes.find("C"), nullptr) << "the dropped scene was never built";
    EXPECT_TRUE(scenes.gotoScene("C")) << "accepted again once the change is over";
}

// Six requests are refused with one line apiece: an unknown scene, the scene already showing, an
// unknown overlay, an empty name, a null factory, and a factory that returns null when E is
// requested.
TEST_F(SceneFixture, BadRequestsLogOneLineAndChangeNothing) {
    scenes.gotoScene("A");
    const std::size_t mark = scenes.log.size();
    LogCapture capture;
    EXPECT_FALSE(scenes.gotoScene("Scenes.nowhere"));
    EXPECT_FALSE(scenes.gotoScene("A")) << "already showing";
    EXPECT_FALSE(scenes.showOverlay("Scenes.nowhere"));
    scenes.registerScene("", [] { return std::make_unique<Scene>(); });
    scenes.registerScene("D", nullptr);
    scenes.registerScene("E", [] { return std::unique_ptr<Scene>(); });
    EXPECT_FALSE(scenes.gotoScene("E")) << "a factory that makes nothing";
    EXPECT_EQ(capture.lines.size(), 6u);
    EXPECT_EQ(scenes.currentName(), "A");
    EXPECT_FALSE(scenes.isChanging());
    // A refused request leaves no entry in the manager's own log either, not even the goto line.
    EXPECT_EQ(logSince(mark), std::vector<std::string>{});
}

// Sliding left, B starts at x = w while A leaves towards -w, and the distance between them stays w
// throughout. Halfway, B is only required to be somewhere between the edges, so the test does not
// depend on the easing.
TEST_F(SceneFixture, SlideMovesBothViewsTogether) {
    scenes.gotoScene("A");
    scenes.gotoScene("B", with(SceneEffect::SlideLeft, 400));
    Group* a = scenes.find("A")->view();
    Group* b = scenes.find("B")->view();
    const double w = r.content().width;
    EXPECT_EQ(b->x, w) << "starts off the right edge";
    r.advance(200);
    EXPECT_GT(b->x, 0);
    EXPECT_LT(b->x, w);
    EXPECT_DOUBLE_EQ(b->x - a->x, w) << "side by side";
    // Child indexes count from 1: A's view is 1 and B's is 2.
    EXPECT_EQ(scenes.layer()->indexOf(b), 2) << "the incoming view is on top";
    r.advance(200);
    EXPECT_EQ(b->x, 0);
    EXPECT_EQ(a->x, 0) << "put back, hidden";
    EXPECT_FALSE(a->isVisible);

    scenes.gotoScene("A", with(SceneEffect::SlideRight, 400));
    // Read before any advance, so this is the starting position the change sets at once.
    EXPECT_EQ(a->x, -w) << "slide right comes from the left";
}

// With 400 in total, A fades out during the first 200 and B fades in during the second. At 100, A
// is near 0.5 and B still 0; at 300, A is 0 and B near 0.5.
TEST_F(SceneFixture, CrossFadeTakesHalfTheTimeEachWay) {
    scenes.gotoScene("A");
    scenes.gotoScene("B", with(SceneEffect::CrossFade, 400));
    Group* a = scenes.find("A")->view();
    Group* b = scenes.find("B")->view();
    EXPECT_EQ(b->alpha(), 0);
    r.advance(100);
    EXPECT_NEAR(a->alpha(), 0.5, 0.05);
    EXPECT_EQ(b->alpha(), 0);
    r.advance(200);
    EXPECT_EQ(a->alpha(), 0);
    EXPECT_NEAR(b->alpha(), 0.5, 0.05);
    r.advance(100);
    EXPECT_EQ(b->alpha(), 1);
}

TEST_F(SceneFixture, ParametersAndNames) {
    const Value params = {{"next_scene", "C"}};
    scenes.gotoScene("A");
    EXPECT_EQ(scenes.previousName(), "");
    scenes.gotoScene("B", with(SceneEffect::CrossFade, 400, params));
    r.advance(400);
    EXPECT_EQ(scenes.currentName(), "B");
    EXPECT_EQ(scenes.previousName(), "A");
    EXPECT_EQ(scene("B")->paramsSeen, (std::vector<Value>{params, params, params})) << "create, show will, show did";
    // A's last call is the hide did of the change to B, so it sees the parameters given for B and
    // not those of its own arrival.
    EXPECT_EQ(scene("A")->paramsSeen.back(), params) << "the hides of the change carry them too";
}

// Contrasts two ways of removing: with true as second argument the object stays and loses its
// view, while removeHidden drops the objects as well, including one already recycled. The current
// scene resists removal and logs a line.
TEST_F(SceneFixture, RemovedSceneIsBuiltAfreshUnlessRecycled) {
    scenes.gotoScene("A");
    scenes.gotoScene("B");
    scenes.gotoScene("C");
    LogCapture capture;
    scenes.removeScene("C");
    EXPECT_EQ(capture.lines.size(), 1u) << "the current scene stays";
    scenes.removeScene("A", true);
    EXPECT_NE(scenes.find("A"), nullptr) << "recycled: object kept";
    EXPECT_EQ(scenes.find("A")->view(), nullptr);
    scenes.removeHidden();
    EXPECT_EQ(scenes.find("A"), nullptr);
    EXPECT_EQ(scenes.find("B"), nullptr);
    EXPECT_NE(scenes.find("C"), nullptr);
    scenes.gotoScene("B");
    // B is built once for the first visit and once after removeHidden; a kept object would have
    // left the count at 1.
    EXPECT_EQ(built["B"], 2);
    EXPECT_EQ(scenes.log.back(), "show did B");
}

// The replay road: a helper scene's show "did" purges the hidden game and goes straight back
// to it, which must be accepted and build the game afresh.
TEST_F(SceneFixture, ShowDidMayPurgeAndGoOn) {
    scenes.setRecycleOnChange(true);
    setups["B"] = [&](ScriptedScene& s) {
        s.onShow = [&](ScriptedScene&, SceneEvent& e) {
            if (e.phase != ScenePhase::Did) return;
            r.tweens().cancelAll();
            scenes.removeHidden();
            // The request is made from inside show did, so the manager must already count the
            // change as over by then. The previous name must also still be known although
            // removeHidden has just dropped that scene's object.
            EXPECT_TRUE(scenes.gotoScene(scenes.previousName(), with(SceneEffect::CrossFade, 400)));
        };
    };
    scenes.gotoScene("A");
    scenes.gotoScene("B", with(SceneEffect::CrossFade, 400));
    // One advance covers both fades: 400 from A to B, then 400 from B back to A, which starts in
    // the middle of the call.
    r.advance(800);
    EXPECT_EQ(scenes.currentName(), "A");
    EXPECT_EQ(built["A"], 2);
    EXPECT_EQ(scenes.currentScene()->view()->alpha(), 1);
    EXPECT_EQ(scenes.layer()->numChildren(), 1) << "only the new game's view is left";
}

TEST_F(SceneFixture, ASceneMayRemoveItselfFromItsOwnHandler) {
    setups["A"] = [&](ScriptedScene& s) {
        s.onHide = [&](ScriptedScene& self, SceneEvent& e) {
            // The hook being run belongs to the scene being removed, so removal has to work while
            // a call into that scene is still on the stack. Waiting for did leaves the hide
            // sequence complete.
            if (e.phase == ScenePhase::Did) scenes.removeScene(self.sceneName());
        };
    };
    scenes.gotoScene("A");
    scenes.gotoScene("B");
    EXPECT_EQ(scenes.find("A"), nullptr);
    scenes.gotoScene("A");
    EXPECT_EQ(built["A"], 2);
}

// The layer's place on the stage is settled by the time the first scene shows: a group made
// earlier lies below it and one made afterwards lies above.
TEST_F(SceneFixture, SceneLayerSitsAboveEarlierStageObjects) {
    auto banner = newGroup();  // made before any scene, like the banner slot
    scenes.gotoScene("A");
    auto wait = newGroup();  // made later, like a wait's blocker
    Stage& stage = r.stage();
    EXPECT_LT(stage.indexOf(banner.get()), stage.indexOf(scenes.layer()));
    EXPECT_GT(stage.indexOf(wait.get()), stage.indexOf(scenes.layer()));
    EXPECT_EQ(scenes.find("A")->view()->parent(), scenes.layer());
}

// Opens, closes and reopens a modal overlay with recycling on. Closing discards the view but keeps
// the object, so the log shows create twice while the factory runs once.
TEST_F(SceneFixture, ModalOverlayBlocksWhatIsBeneathAndIsRebuiltEachOpening) {
    add("Overlay");
    scenes.setRecycleOnChange(true);
    scenes.gotoScene("A");
    SceneOptions modal;
    modal.isModal = true;
    const std::size_t mark = scenes.log.size();
    ASSERT_TRUE(scenes.showOverlay("Overlay", modal));
    EXPECT_EQ(scenes.overlayName(), "Overlay");
    Group* view = scenes.find("Overlay")->view();
    Group* holder = view->parent();
    Stage& stage = r.stage();
    EXPECT_GT(stage.indexOf(holder), stage.indexOf(scenes.layer())) << "overlays sit above the scenes";
    ASSERT_EQ(holder->numChildren(), 2);
    // Holding the blocker here keeps it alive past hideOverlay, so isRemoved can still be asked.
    // The raw view and holder pointers are not used after closing.
    auto blocker = holder->child(1);
    EXPECT_EQ(holder->child(2).get(), view) << "the view above its blocker";
    EXPECT_TRUE(blocker->acceptsTouches());
    EXPECT_TRUE(blocker->hitTest(10, 10));
    EXPECT_TRUE(blocker->dispatchEvent("touch")) << "swallowed";
    EXPECT_TRUE(blocker->dispatchEvent("tap"));
    EXPECT_EQ(scenes.currentName(), "A") << "the scene beneath stays current";

    scenes.hideOverlay();
    EXPECT_EQ(scenes.overlayName(), "");
    EXPECT_TRUE(blocker->isRemoved());
    EXPECT_NE(scenes.find("Overlay"), nullptr) << "stays loaded";
    EXPECT_EQ(scenes.find("Overlay")->view(), nullptr) << "its view is discarded";
    // The second close must add no log entry, as the comparison below would show.
    scenes.hideOverlay();  // once per opening: a second close finds nothing
    scenes.showOverlay("Overlay", modal);
    EXPECT_EQ(logSince(mark), (std::vector<std::string>{"overlay Overlay", "create Overlay", "show will Overlay",
                                                        "show did Overlay", "hide overlay Overlay", "hide will Overlay",
                                                        "hide did Overlay", "destroy Overlay", "overlay Overlay",
                                                        "create Overlay", "show will Overlay", "show did Overlay"}));
    EXPECT_EQ(built["Overlay"], 1);
}

TEST_F(SceneFixture, ModalOverlayKeepsTouchesFromTheSceneBeneath) {
    add("Overlay");
    scenes.gotoScene("A");
    // A full-screen hit area in scene A.
    class Pad : public DisplayObject {
    public:
        double width() const override { return 10000; }
        double height() const override { return 10000; }
    };
    auto pad = std::make_shared<Pad>();
    // With the anchor at 0 the pad extends right and down from its position, so the touch at 50,
    // 50 falls inside it.
    pad->anchorX = pad->anchorY = 0;
    scenes.find("A")->view()->insert(pad);
    int touches = 0;
    pad->addEventListener("touch", [&](Event&) { ++touches; return true; });
    r.input().touch(TouchPhase::Began, 50, 50);
    r.input().touch(TouchPhase::Ended, 50, 50);
    // The listener counts phases, not taps: Began and Ended make 2. The final Began after closing
    // the overlay brings it to 3.
    EXPECT_EQ(touches, 2);
    SceneOptions modal;
    modal.isModal = true;
    scenes.showOverlay("Overlay", modal);
    r.input().touch(TouchPhase::Began, 50, 50);
    r.input().touch(TouchPhase::Ended, 50, 50);
    EXPECT_EQ(touches, 2) << "the blocker swallows them";
    scenes.hideOverlay();
    r.input().touch(TouchPhase::Began, 50, 50);
    EXPECT_EQ(touches, 3);
}

TEST_F(SceneFixture, OverlayWithAnEffectAndAChangeThatClosesIt) {
    add("Overlay");
    scenes.gotoScene("A");
    SceneOptions o = with(SceneEffect::FromBottom, 300);
    scenes.showOverlay("Overlay", o);
    Group* view = scenes.find("Overlay")->view();
    // From the bottom, the view starts one content height down and rises to 0 within 300.
    EXPECT_EQ(view->y, r.content().height);
    r.advance(300);
    EXPECT_EQ(view->y, 0);
    EXPECT_EQ(scenes.log.back(), "show did Overlay");
    scenes.gotoScene("B");
    EXPECT_EQ(scenes.overlayName(), "") << "leaving the scene closes its overlay";
    // Recycling is off, so closing the overlay hides its view without discarding it, and the
    // pointer taken earlier can still be read.
    EXPECT_FALSE(view->isVisible);
}

// Uses a plain Scene without overrides, showing that handlers are also delivered as events with
// the phase as text. The listener is added after the first goto because find gives nothing until
// the scene is built.
TEST_F(SceneFixture, ListenersOnASceneHearItsHandlers) {
    scenes.registerScene("Plain", [] {
        auto s = std::make_unique<Scene>();
        return s;
    });
    scenes.gotoScene("Plain");
    std::vector<std::string> heard;
    scenes.find("Plain")->addEventListener("hide", [&](Event& e) {
        heard.push_back(e["phase"].get<std::string>());
        return false;
    });
    scenes.gotoScene("A");
    EXPECT_EQ(heard, (std::vector<std::string>{"will", "did"}));
}

}  // namespace
