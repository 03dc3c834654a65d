// The celebration effects: steam puffs and the one steam timer, the stars, the confetti, the
// balloon shower without gravity, the smiley's timeline and blockers (also on a shallow group
// and on a group removed mid-way), and the dimming layer.
#include <gtest/gtest.h>

#include "AppContext.hpp"
#include "common/comp_device.hpp"
#include "common/comp_fx.hpp"
#include "engine/Input.hpp"
#include "engine/Physics.hpp"
#include "kit/kit_fixture.hpp"
#include "kit/kit_sound.hpp"

namespace {

namespace fx = common::comp_fx;
using engine::TouchPhase;
// Sets off the celebration effects one by one and follows their objects, timers, sounds and touch
// blocking over simulated time. The effects are free functions that remember what is running
// between calls: the steam has one timer and the smiley is taken down by a separate clean. Each
// test therefore hands in its own group, and the fixture stops and cleans at the end. Confetti and
// balloons share the runtime's one physics world, so a setting made for one holds for the other.
constexpr double kFrame = engine::Clock::kFrameMs;

class MedalEffectsFixture : public kittest::KitFixture {
protected:
    void SetUp() override {
        sound.addTone("Assets/Sounds/smile.mp3", 300);
        sound.addTone("Assets/Sounds/cheer.mp3", 300);
        sound.audio().log.clear();
    }
    // GoogleTest runs this even after a failed ASSERT, so neither a running steam timer nor a
    // smiley left on show reaches the next test. Both calls do nothing when there is nothing to
    // end.
    void TearDown() override {
        fx::stopSteam();
        fx::clean();
    }
    // The smiley plays its sounds by these names, so they are registered before it is shown.
    void registerSmileAndCheer() {
        ctx().sound_controls->prepare_effect({{"smile", "Assets/Sounds/smile.mp3"}, {"cheer", "Assets/Sounds/cheer.mp3"}});
    }
    // A touch and a tap at (x, y): whether anything under the effects got either.
    bool reachesBelow(double x, double y) {
        // Compares the count before and after, so one listener serves several probes in a test.
        const int before = reached;
        rt.input().touch(TouchPhase::Began, x, y);
        rt.input().touch(TouchPhase::Ended, x, y);
        rt.advance(kFrame);
        return reached > before;
    }
    // Call it before an effect is shown, so that the listener lies beneath the effect's blockers.
    // With its anchor and position at zero it covers the screen from the top left corner.
    std::shared_ptr<engine::Rect> screenListener() {
        auto under = engine::newRect(nullptr, 0, 0, run.W(), run.H());
        under->anchorX = under->anchorY = 0;
        under->x = under->y = 0;
        engine::addTouchListener(*under, [this](engine::TouchEvent&) { return ++reached, true; });
        engine::addTapListener(*under, [this](engine::TapEvent&) { return ++reached, true; });
        return under;
    }
    int reached = 0;
    kittest::KitSound sound{rt};
};

TEST_F(MedalEffectsFixture, SteamRisesInPuffsFromOneTimerUntilStopped) {
    auto group = engine::newGroup();
    auto area = engine::newRect(nullptr, 0, 0, 100, 20);
    area->x = 200;
    area->y = 400;
    const std::size_t timersBefore = rt.timers().count();
    fx::generateSteam(*group, *area);
    fx::generateSteam(*group, *area);
    EXPECT_EQ(rt.timers().count(), timersBefore + 1) << "a second call while steaming adds no timer";

    while (group->numChildren() == 0) rt.advance(kFrame);
    // Children are numbered from 1. The area is 100 wide around x = 200, so the puff may start
    // anywhere from 150 to 250.
    const auto puff = group->child(1);
    const double born = rt.now();
    EXPECT_GE(puff->x, 150);
    EXPECT_LE(puff->x, 250);
    EXPECT_NEAR(puff->y, 400, 20);
    rt.advance(500);
    EXPECT_NEAR(puff->alpha(), 0.15, 0.01) << "full at 500 ms";
    // Stops one frame short of the puff's 5000 ms, while it can still be measured; two frames
    // later it is gone.
    rt.advance(4500 - kFrame);
    EXPECT_NEAR(puff->alpha(), 0, 0.01) << "invisible at 5000 ms";
    EXPECT_NEAR(puff->xScale, 3, 0.01) << "three times its size";
    // The puff has risen by 100 to 110 units; the extra 1 on both bounds is tolerance.
    EXPECT_GE(puff->y, 400 - 110 - 1);
    EXPECT_LE(puff->y, 400 - 100 + 1);
    rt.advance(2 * kFrame);
    EXPECT_TRUE(puff->isRemoved()) << "the puff goes at its end, " << rt.now() - born << " ms";

    fx::stopSteam();
    EXPECT_FALSE(fx::isSteaming());
    EXPECT_EQ(rt.timers().count(), timersBefore);
    const int puffs = group->numChildren();
    rt.advance(1000);
    // Puffs already in the air still run out after the stop, so the number may fall but must not
    // grow.
    EXPECT_LE(group->numChildren(), puffs) << "no puff after the stop";
    fx::stopSteam();  // without steam: nothing
    fx::generateSteam(*group, *area);
    EXPECT_TRUE(fx::isSteaming()) << "a new call after the stop starts the steam again";
    EXPECT_EQ(rt.timers().count(), timersBefore + 1);
}

TEST_F(MedalEffectsFixture, StarsConfettiAndBalloons) {
    auto stars = engine::newGroup();
    fx::play_stars(*stars, 100, 100);
    int most = 0;
    // Keeps the highest count seen in the 12 frames, so the check does not depend on the frame in
    // which the stars are complete.
    for (int frame = 0; frame < 12; ++frame) rt.advance(kFrame), most = std::max(most, stars->numChildren());
    EXPECT_EQ(most, 30);

    auto confetti = engine::newGroup();
    fx::play_confetti(*confetti, 300, 300);
    ASSERT_EQ(confetti->numChildren(), 9);
    engine::Physics& world = engine::physics(rt);
    EXPECT_TRUE(world.isRunning()) << "the confetti's module starts the world";
    for (const auto& piece : confetti->children()) {
        EXPECT_LT(piece->y, 0) << "above the top edge, wherever the point was";
        EXPECT_EQ(piece->blendMode, engine::BlendMode::Screen);
        ASSERT_TRUE(world.bodyOf(*piece));
        EXPECT_NEAR(world.bodyOf(*piece)->gravityScale(), 0.1, 1e-9);
    }

    auto balloons = engine::newGroup();
    const auto timer = fx::play_baloons(*balloons);
    ASSERT_TRUE(timer);
    // 30 balloons at 30 ms each take 900 ms; the extra frame lets the last one appear.
    rt.advance(900 + kFrame);
    EXPECT_EQ(balloons->numChildren(), 30);
    // Gravity belongs to the whole world: the balloons' call sets it to zero for the confetti
    // above as well, and it is not put back when their timer ends.
    EXPECT_EQ(world.gravity().x, 0);
    EXPECT_EQ(world.gravity().y, 0);
    rt.advance(500);
    EXPECT_EQ(balloons->numChildren(), 30) << "the timer ran out";
    EXPECT_EQ(world.gravity().y, 0) << "gravity stays at zero";
    for (const auto& b : balloons->children()) EXPECT_NEAR(b->width(), 425.0 / 11, 1e-9);
}

TEST_F(MedalEffectsFixture, TheSmileySoundsAtItsStepsEndsInBalloonsAndBlocksUntilClean) {
    registerSmileAndCheer();
    auto under = screenListener();
    // Three nested groups, so that there is a parent two levels above the one handed in.
    auto outer = engine::newGroup(), mid = engine::newGroup(outer.get()), group = engine::newGroup(mid.get());
    group->x = 40;
    const long long t0 = static_cast<long long>(rt.now() + 0.5);
    auto smiley = fx::show_smily(*group);
    EXPECT_EQ(smiley->blocker->parent(), outer.get()) << "the blocker two levels above the group";
    // The inner part moves back by the group's own 40, which keeps the smiley in place on the
    // screen wherever the group stands.
    EXPECT_EQ(smiley->inner->x, -40);
    EXPECT_EQ(smiley->parent(), group.get());

    // The last fade ends at 2800 ms; one frame earlier both sounds have played, at 750 and 1750
    // ms, and the smiley is still the group's one child.
    rt.advance(2800 - kFrame);
    EXPECT_EQ(sound.timesOf("Assets/Sounds/smile.mp3"), std::vector<long long>{t0 + 750});
    EXPECT_EQ(sound.timesOf("Assets/Sounds/cheer.mp3"), std::vector<long long>{t0 + 1750});
    EXPECT_EQ(group->numChildren(), 1) << "no balloon before the fade ends";
    rt.advance(2 * kFrame + 30);
    EXPECT_GE(group->numChildren(), 2) << "balloons about 30 ms after the last fade";
    // The fade ends at 0.01 and not at zero.
    EXPECT_NEAR(smiley->inner->alpha(), 0.01, 1e-9);

    // Long after the steps are over the blocking still holds; it takes clean to lift it.
    rt.advance(3000);
    EXPECT_FALSE(reachesBelow(run.W() / 2, run.H() / 2)) << "the first rays swallow the centre";
    EXPECT_FALSE(reachesBelow(20, run.H() - 20)) << "the corner blocker";
    fx::clean();
    EXPECT_TRUE(smiley->isRemoved());
    EXPECT_TRUE(smiley->blocker->isRemoved());
    EXPECT_TRUE(reachesBelow(run.W() / 2, run.H() / 2));
    EXPECT_TRUE(reachesBelow(20, run.H() - 20));
    fx::clean();  // nothing shown: nothing
}

// With fewer than two parents above the group the stage takes the blocker instead. In the second
// half the group goes at 1000 ms, before the balloons are due at about 2830 ms, and the steps must
// end without filling it.
TEST_F(MedalEffectsFixture, AShallowGroupPutsTheBlockerOnTheStageAndARemovedGroupEndsTheSteps) {
    auto top = engine::newGroup();
    auto inTop = engine::newGroup(top.get());
    const struct { const char* what; engine::Group* group; } cases[] = {
        {"on the stage", top.get()},
        {"one group down", inTop.get()},
    };
    for (const auto& c : cases) {
        auto smiley = fx::show_smily(*c.group);
        EXPECT_EQ(smiley->blocker->parent(), &rt.stage()) << c.what;
        fx::clean();
    }

    auto doomed = engine::newGroup(top.get());
    auto smiley = fx::show_smily(*doomed);
    rt.advance(1000);
    doomed->removeSelf();
    rt.advance(3000);
    EXPECT_EQ(doomed->numChildren(), 0) << "no balloons for a group that is gone";
    // The blocker hangs outside the removed group and did not go with it, so clean has to take it
    // away.
    fx::clean();
    EXPECT_TRUE(smiley->blocker->isRemoved());
}

TEST_F(MedalEffectsFixture, TheDimmingLayerCoversTheScreenAndSwitchesEffectsOff) {
    // Switched on first so that the change is visible. The second load reads the same shared
    // settings, which the layer has switched off.
    common::comp_device::load().hasEffects = true;
    auto layer = fx::get_blurred_image();
    EXPECT_FALSE(common::comp_device::load().hasEffects);
    // The layer comes without a parent, so the caller decides where it is inserted.
    EXPECT_EQ(layer->parent(), nullptr);
    EXPECT_EQ(layer->width(), run.W());
    EXPECT_EQ(layer->height(), run.H());
    EXPECT_EQ(layer->fillColor().a, 0.5f);
    EXPECT_EQ(layer->fillColor().r, 0);
    const engine::Bounds b = layer->localBounds();
    EXPECT_EQ(b.xMin, 0);
    EXPECT_EQ(b.yMin, 0);
}

}  // namespace
