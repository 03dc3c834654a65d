// The older kit's emitters: the cloud puff's turn and the square's alpha, crumbs landing at one
// screen point whatever group they are given and going when their flight is cancelled, balloons
// popping once however the finger arrives, confetti and balloons from above the top edge, and
// emitters that add nothing (inactive, no x, no balloon pictures).
#include <gtest/gtest.h>

#include <functional>

#include "AppContext.hpp"
#include "Classes/Fx/BaloonEmitter.hpp"
#include "Classes/Fx/CloudEmitter.hpp"
#include "Classes/Fx/ConfettiEmitter.hpp"
#include "Classes/Fx/CrumbsEmitter.hpp"
#include "engine/Input.hpp"
#include "Classes/utils.hpp"
#include "engine/Physics.hpp"
#include "kit/kit_fixture.hpp"
#include "kit/kit_sound.hpp"

namespace {

namespace Cloud = Classes::Fx::CloudEmitter;
namespace Crumbs = Classes::Fx::CrumbsEmitter;
namespace Baloon = Classes::Fx::BaloonEmitter;
namespace Confetti = Classes::Fx::ConfettiEmitter;
using engine::TouchPhase;

// Starts the physics world, which balloons and confetti need for their bodies. A test emits, takes
// the particle with newest(), then moves the virtual clock with rt.advance().
class LegacyEmitterFixture : public kittest::KitFixture {
protected:
    void SetUp() override { world.start(); }
    // Children are numbered from 1, so the child at numChildren() is the one added last. Call this
    // straight after emit(), before anything else joins the group.
    std::shared_ptr<engine::DisplayObject> newest(const engine::Group& g) const { return g.child(g.numChildren()); }
    engine::Physics& world = engine::physics(rt);
};

TEST_F(LegacyEmitterFixture, ACloudPuffTurnsFromMinus30ToMinus60To0AndASquareKeepsItsAlpha) {
    auto group = engine::newGroup();
    auto puffs = Cloud::createEmitter(100, 8, 500, 0.6, 0, "Assets/Images/Games/common/cloud.png", 60, 40);
    auto squares = Cloud::createEmitter(100, 8, 500, 0.6, 0);
    for (int i = 0; i < 20; ++i) {
        puffs->emit(group.get(), 100, 100);
        auto puff = newest(*group);
        EXPECT_EQ(puff->rotation, -30);
        EXPECT_GE(puff->xScale, 0.5);
        EXPECT_LE(puff->xScale, 1.5);
        squares->emit(group.get(), 100, 100);
        auto square = newest(*group);
        // 250 is halfway through the 500 ms flight; a further 260 makes 510, just past its end, so
        // both particles should then be gone.
        rt.advance(250);
        EXPECT_DOUBLE_EQ(square->alpha(), 0.6) << "through its flight";
        rt.advance(260);
        EXPECT_TRUE(puff->isRemoved());
        EXPECT_TRUE(square->isRemoved());
        // The shared pointer keeps the removed puff readable, so its last turn can be checked: it
        // starts at -30 and may end up to 30 either way.
        EXPECT_GE(puff->rotation, -60);
        EXPECT_LE(puff->rotation, 0);
        const double travelled = std::hypot(square->x - 100, square->y - 100);
        EXPECT_GE(travelled, 70 - 1e-9);
        EXPECT_LE(travelled, 130 + 1e-9);
    }
}

TEST_F(LegacyEmitterFixture, CrumbsLandAtOneScreenPointWhateverTheGroupAndEndAtTheirAlpha) {
    auto e = Crumbs::createEmitter(30, 4, 400, 1, 0.25);
    e->setColor(1, 0, 0);
    // Each shape would put a local point elsewhere on screen: x 120 would show at 120, 260, 300
    // and 180 for the four in turn. The crumbs have to ignore that.
    const std::function<void(engine::Group&)> groups[] = {
        [](engine::Group&) {},
        [](engine::Group& g) { g.x = 140, g.y = -60; },
        [](engine::Group& g) { g.xScale = g.yScale = 2.5; },
        [](engine::Group& g) { g.xScale = -1, g.x = 300; },
    };
    std::vector<engine::Bounds> landed;
    for (const auto& shape : groups) {
        auto group = engine::newGroup();
        shape(*group);
        // The same seed before each emission repeats the same random draws, so the landings can be
        // compared from one group to the next.
        rt.random().seed(99);
        e->emit(group.get(), 120, 200);
        EXPECT_EQ(group->numChildren(), 0) << "the group is not used";
        auto crumb = newest(rt.stage());
        EXPECT_EQ(crumb->fillColor(), engine::Color::white()) << "setColor is not read";
        // 420 passes the 400 ms flight. The crumb is off the stage by then, but the held pointer
        // still gives its last alpha and bounds.
        rt.advance(420);
        EXPECT_TRUE(crumb->isRemoved());
        EXPECT_DOUBLE_EQ(crumb->alpha(), 0.25);
        landed.push_back(crumb->contentBounds());
    }
    for (const auto& b : landed) {
        EXPECT_DOUBLE_EQ(b.xMin, landed.front().xMin);
        EXPECT_DOUBLE_EQ(b.yMin, landed.front().yMin);
    }
    // Works out at 308: emitted at y 200, the crumb's top edge has to end at least 108 lower, as y
    // grows downwards.
    EXPECT_GE(landed.front().yMin, 200 + 120 - 12);
}

TEST_F(LegacyEmitterFixture, ACrumbWhoseFlightIsCancelledGoes) {
    auto e = Crumbs::createEmitter(30, 4, 1000, 1, 0);
    e->emit(nullptr, 100, 100);
    auto crumb = newest(rt.stage());
    rt.advance(300);
    // 300 of 1000 ms have gone, so the crumb must still be there; otherwise its removal below
    // could not be put down to cancelAll().
    ASSERT_FALSE(crumb->isRemoved());
    rt.tweens().cancelAll();  // as every legacy hide does
    EXPECT_TRUE(crumb->isRemoved()) << "no crumb stays over the screens that follow";
}

class BalloonFixture : public LegacyEmitterFixture {
protected:
    void SetUp() override {
        LegacyEmitterFixture::SetUp();
        world.setGravity(0, 0);  // the balloons hang where they start
        std::string buttonFile;
        for (const auto& [name, file] : interfaceEffects())
            if (name == "button") buttonFile = file;
        // The pop effect is prepared with the button sound's file, so a pop is logged as "button"
        // and pops() can count it. The log is cleared last so that nothing from the setup is
        // counted.
        ctx().sound_controls->prepare_effect({{"baloon_pop", buttonFile}});
        sound.audio().log.clear();
    }
    // A balloon brought into view, still, its centre on screen.
    std::shared_ptr<engine::DisplayObject> balloonInView() {
        auto e = Baloon::createEmitter(100, 4, 5000, 1, 0, std::nullopt, 0, 0, world);
        e->emit(group.get(), 0, 0);
        auto b = newest(*group);
        // Without its body the balloon is no longer moved by the physics step, and y 300 brings it
        // down from above the top edge, where emit() puts it.
        world.removeBody(*b);
        b->y = 300;
        return b;
    }
    engine::Vec2 centreOf(const engine::DisplayObject& o) const {
        const engine::Bounds b = o.contentBounds();
        return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    }
    int pops() const { return static_cast<int>(sound.timesOf("button").size()); }

    kittest::KitSound sound{rt};
    std::shared_ptr<engine::Group> group = engine::newGroup();
};

TEST_F(BalloonFixture, ABalloonPopsOnceWhetherTheFingerLandsOnItOrMovesOntoIt) {
    // Both gestures go on after the first contact with another move and a lift at the balloon's
    // place, and neither may sound a second pop. The second starts at (5, 5), away from the
    // balloon at y 300.
    const std::function<void(engine::Runtime&, engine::Vec2)> fingers[] = {
        [](engine::Runtime& rt, engine::Vec2 p) {
            rt.input().touch(TouchPhase::Began, p.x, p.y);
            rt.input().touch(TouchPhase::Moved, p.x + 1, p.y);
            rt.input().touch(TouchPhase::Ended, p.x + 1, p.y);
        },
        [](engine::Runtime& rt, engine::Vec2 p) {
            rt.input().touch(TouchPhase::Began, 5, 5);
            rt.input().touch(TouchPhase::Moved, p.x, p.y);
            rt.input().touch(TouchPhase::Moved, p.x + 1, p.y);
            rt.input().touch(TouchPhase::Ended, p.x + 1, p.y);
        },
    };
    // The log is not cleared between gestures, so the expected count runs on: 1 after the first
    // balloon, 2 after the second.
    int expected = 0;
    for (const auto& finger : fingers) {
        auto b = balloonInView();
        finger(rt, centreOf(*b));
        EXPECT_TRUE(b->isRemoved());
        EXPECT_EQ(world.bodyOf(*b), nullptr);
        EXPECT_EQ(pops(), ++expected) << "one pop a balloon";
        rt.advance(6000);
        EXPECT_EQ(pops(), expected) << "its flight ended with the pop";
    }
}

TEST_F(BalloonFixture, BalloonsAndConfettiComeFromAboveTheTopWhateverThePointAndKeepTheirColours) {
    ctx().legacy.themeConf.baloon_width = 40;
    ctx().legacy.themeConf.baloon_height = 55;
    auto balloons = Baloon::createEmitter(100, 4, 1000, 1, 0, std::nullopt, 0, 0, world);
    balloons->setColor(0, 1, 0);
    auto confetti = Confetti::createEmitter(100, 4, 1000, 1, 0, std::nullopt, 0, 0, world);
    const auto& themes = ctx().legacy.themeConf.baloons;
    for (int i = 0; i < 30; ++i) {
        // The point (5, 700) lies outside the ranges checked below, so an emitter that used it
        // would fail on x and y.
        balloons->emit(group.get(), 5, 700);
        auto b = newest(*group);
        EXPECT_GE(b->x, 150);
        EXPECT_LE(b->x, run.W() - 150);
        EXPECT_LE(b->y, -20);
        EXPECT_GE(b->y, -100);
        EXPECT_EQ(b->fillColor(), engine::Color::white());
        EXPECT_NE(std::find(themes.begin(), themes.end(), *balloons->particleImage), themes.end());
        // width() leaves out the scale: 40 wide at a scale of 0.8 to 1.5 shows as 32 to 60.
        EXPECT_NEAR(b->width(), 40, 1e-6);
        EXPECT_GE(b->xScale, 0.8);
        EXPECT_LE(b->xScale, 1.5);
        EXPECT_NE(world.bodyOf(*b), nullptr);

        confetti->emit(group.get(), 5, 700);
        auto c = newest(*group);
        EXPECT_GE(c->x, 30);
        EXPECT_LE(c->x, run.W() - 30);
        EXPECT_LE(c->y, -20);
        EXPECT_GE(c->y, -150);
        const auto& palette = ctx().legacy.colors;
        EXPECT_TRUE(std::any_of(palette.begin(), palette.end(), [&c](const std::string& hex) {
            return c->fillColor() == Classes::utils::toColor(Classes::utils::hex2rgb(hex));
        }));
        EXPECT_NEAR(world.bodyOf(*c)->gravityScale(), 0.4, 1e-9);
    }
    // The clock stood still during the loop, so the 60 particles started together and 1100 passes
    // their 1000 ms.
    rt.advance(1100);
    EXPECT_EQ(group->numChildren(), 0) << "each goes when its turn ends";
}

TEST_F(BalloonFixture, EmittersThatAddNothing) {
    ctx().legacy.themeConf.baloons.clear();
    auto noPictures = Baloon::createEmitter(100, 4, 1000, 1, 0, std::nullopt, 0, 0, world);
    auto cloud = Cloud::createEmitter(100, 4, 1000, 1, 0);
    auto crumbs = Crumbs::createEmitter(100, 4, 1000, 1, 0);
    auto confetti = Confetti::createEmitter(100, 4, 1000, 1, 0, std::nullopt, 0, 0, world);
    // Crumbs go on the stage, so the group's count alone would miss them.
    const int onStage = rt.stage().numChildren();
    noPictures->emit(group.get(), 10, 10);
    EXPECT_EQ(group->numChildren(), 0) << "a balloon emitter without pictures";
    std::vector<Classes::Fx::EmitterFrame*> all{cloud.get(), crumbs.get(), confetti.get()};
    // Three refusals in turn: no x, deactivated, destroyed. Activate() before Destroy() matters:
    // without it the last emission could be refused for being inactive and would tell nothing
    // about Destroy().
    for (auto* e : all) {
        e->emit(group.get(), std::nullopt, 10);
        e->Deactivate();
        e->emit(group.get(), 10, 10);
        e->Activate();
        e->Destroy();
        e->emit(group.get(), 10, 10);
    }
    EXPECT_EQ(group->numChildren(), 0);
    EXPECT_EQ(rt.stage().numChildren(), onStage);
}

}  // namespace
