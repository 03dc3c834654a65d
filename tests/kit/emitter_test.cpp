// The radial emitter: the reseed when the module loads, flight distances around the radius,
// colours of picture and square particles, switching on and off, and the end of a flight.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "Classes/Fx/StarsEmitter.hpp"
#include "engine/Image.hpp"
#include "engine/Shapes.hpp"
#include "kit/kit_fixture.hpp"

namespace {

namespace Emitters = Classes::Fx::StarsEmitter;
using Emitters::Emitter;

// Emits particles into a group inside a headless run and reads the results from the particles
// themselves: type, colour, scale, and where and how bright they end. Time is moved by hand, so a
// flight can be looked at one frame before its end and again at its end. The tests keep shared
// pointers to the particles, because a particle leaves the group once it has flown. The emitter's
// random numbers come from the run's generator, which loading the module reseeds.
constexpr const char* kHeart = "Assets/Images/Games/common/heart.png";

class EmitterFixture : public kittest::KitFixture {
protected:
    std::shared_ptr<engine::Group> field = engine::newGroup();

    // Emits n particles from (x, y) and gives them in order.
    std::vector<std::shared_ptr<engine::DisplayObject>> emitN(Emitter& e, int n, double x = 200, double y = 300) {
        // Children are numbered from 1, so with 3 already in the group the new ones are 4, 5 and
        // so on. Particles left by earlier calls are skipped, and an emitter that adds nothing
        // gives an empty list.
        const int before = field->numChildren();
        for (int i = 0; i < n; ++i) e.emit(field.get(), x, y);
        std::vector<std::shared_ptr<engine::DisplayObject>> out;
        for (int i = before + 1; i <= field->numChildren(); ++i) out.push_back(field->child(i));
        return out;
    }
    static std::set<std::tuple<float, float, float>> coloursOf(const std::vector<std::shared_ptr<engine::DisplayObject>>& ps) {
        std::set<std::tuple<float, float, float>> out;
        for (const auto& p : ps) out.insert({p->fillColor().r, p->fillColor().g, p->fillColor().b});
        return out;
    }
};

TEST_F(EmitterFixture, LoadingTheModuleReseedsTheGeneratorFromTheWallClockOncePerRun) {
    rt.clock().setWallStart(1'234'567'000);
    rt.advance(2500);  // the wall clock now reads 1234567002 whole seconds
    rt.random().range(1, 100);
    // The first use of the module in this run reseeds. Making the emitter may draw no random
    // number itself, or the values below would be out of step.
    Emitters::createEmitter(100, 4, 500, 1, 0);
    engine::Random expected(1'234'567'002);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rt.random().range(0, 1000000), expected.range(0, 1000000));

    // Both generators have given five values by now, so a reseed here would bring back the first
    // value instead of the sixth.
    Emitters::createEmitter(20, 4, 500, 1, 0);
    EXPECT_EQ(rt.random().range(0, 1000000), expected.range(0, 1000000)) << "not reseeded by a second use";

    // Takes over the app context from the fixture's run and clears it when it ends, so nothing
    // after this may count on the context.
    kittest::KitRun next;  // a new run loads the module afresh
    next.rt.clock().setWallStart(42);
    Emitters::load();
    engine::Random again(42);
    EXPECT_EQ(next.rt.random().range(0, 1000000), again.range(0, 1000000));
}

TEST_F(EmitterFixture, AFreshEmitterIsActiveWithNoColour) {
    auto e = Emitters::createEmitter(100, 4, 1200, 0.5, 0.2, std::string(kHeart), 30, 30);
    EXPECT_TRUE(e->isactive);
    EXPECT_FALSE(e->color);
    EXPECT_EQ(e->radiusRange, 100);
    EXPECT_EQ(e->endAlpha, 0.2);
    EXPECT_EQ(e->particleImage, kHeart);
    e->setColor(0.5);
    EXPECT_EQ(*e->color, (std::array<double, 3>{0.5, -1, -1})) << "missing components are -1";
}

TEST_F(EmitterFixture, VecFromAngleFixedPointsDownAtZero) {
    // The cases follow x = -sin(angle) * length and y = cos(angle) * length, in degrees: 90 gives
    // (-1, 0), and 45 with the square root of 2 as length gives (-1, 1).
    const struct { double angle, length, x, y; } cases[] = {
        {0, 1, 0, 1}, {90, 1, -1, 0}, {180, 2, 0, -2}, {270, 3, 3, 0}, {45, std::sqrt(2.0), -1, 1},
    };
    for (const auto& c : cases) {
        const engine::Vec2 v = Emitter::VecFromAngleFixed(c.angle, c.length);
        EXPECT_NEAR(v.x, c.x, 1e-12) << c.angle;
        EXPECT_NEAR(v.y, c.y, 1e-12) << c.angle;
    }
    EXPECT_NEAR(Emitter::VecFromAngleFixed(0).y, 1, 1e-12) << "a unit vector without a length";
}

TEST_F(EmitterFixture, ParticlesLandBetweenSeventyAndHundredThirtyPercentOfTheRadiusAndVanishAtOnce) {
    auto e = Emitters::createEmitter(100, 4, 1200, 1, 0, std::string(kHeart), 30, 30);
    const auto ps = emitN(*e, 300);
    ASSERT_EQ(ps.size(), 300u);
    double nearest = 1e9, farthest = 0;
    std::set<int> scales;
    for (const auto& p : ps) {
        EXPECT_EQ(p->blendMode, engine::BlendMode::Add);
        EXPECT_EQ(p->alpha(), 1);
        EXPECT_EQ(p->width(), 30);
        // Scales are gathered in tenths, so 0.5 becomes 5 and 1.5 becomes 15; the 300 particles
        // must include both ends.
        scales.insert(static_cast<int>(std::lround(p->xScale * 10)));
    }
    EXPECT_EQ(*scales.begin(), 5);
    EXPECT_EQ(*scales.rbegin(), 15);
    // Stops one frame short of the 1200 ms flight, when no particle may be gone yet.
    rt.advance(1200 - engine::Clock::kFrameMs);
    for (const auto& p : ps) {
        EXPECT_FALSE(p->isRemoved());
        EXPECT_GT(p->alpha(), 0.8);
    }
    rt.advance(engine::Clock::kFrameMs);
    for (const auto& p : ps) {
        EXPECT_TRUE(p->isRemoved()) << "removed at the end of its flight";
        EXPECT_DOUBLE_EQ(p->alpha(), 0.8) << "it ends its flight at 0.8";
        EXPECT_GE(p->rotation, 0);
        EXPECT_LE(p->rotation, 255);
        const double d = std::hypot(p->x - 200, p->y - 300);
        nearest = std::min(nearest, d);
        farthest = std::max(farthest, d);
    }
    EXPECT_GE(nearest, 70 - 1e-9);
    EXPECT_LE(farthest, 130 + 1e-9);
    // The bounds alone would also hold if every particle flew exactly 100; these two lines require
    // the sample to come near both ends.
    EXPECT_LT(nearest, 75);
    EXPECT_GT(farthest, 125);
    EXPECT_EQ(field->numChildren(), 0);
}

TEST_F(EmitterFixture, ColoursOfPictureAndSquareParticles) {
    const struct {
        const char* what;
        bool picture;
        std::optional<std::array<double, 3>> setColour;  // none: setColor is not called
        bool random;                                     // every particle its own colour
        engine::Color each;                              // otherwise
    } cases[] = {
        {"picture, no colour", true, std::nullopt, true, {}},
        {"picture, -1", true, std::array<double, 3>{-1, -1, -1}, true, {}},
        {"picture, white", true, std::array<double, 3>{1, 1, 1}, true, {}},
        {"square, -1", false, std::array<double, 3>{-1, 0, 0}, true, {}},
        {"square, white", false, std::array<double, 3>{1, 1, 1}, false, engine::Color::white()},
        {"square, orange", false, std::array<double, 3>{1, 0.5, 0}, false, {1, 0.5f, 0, 1}},
        {"square, no colour", false, std::nullopt, false, engine::Color::white()},
    };
    for (const auto& c : cases) {
        auto e = c.picture ? Emitters::createEmitter(20, 4, 500, 1, 0, std::string(kHeart), 15, 15)
                           : Emitters::createEmitter(20, 4, 500, 0.6, 0);
        // A first component of -1 asks for random colours, as the square row with (-1, 0, 0)
        // shows. Without this call a picture particle still varies, while a square is white.
        if (c.setColour) e->setColor((*c.setColour)[0], (*c.setColour)[1], (*c.setColour)[2]);
        const auto ps = emitN(*e, 12);
        if (c.random) {
            // Twelve particles need more than six colours, not twelve, as random colours may
            // repeat.
            EXPECT_GT(coloursOf(ps).size(), 6u) << c.what;
        } else {
            for (const auto& p : ps) EXPECT_EQ(p->fillColor(), c.each) << c.what;
        }
        for (const auto& p : ps) {
            if (c.picture) continue;
            auto* square = dynamic_cast<engine::Rect*>(p.get());
            ASSERT_NE(square, nullptr) << c.what;
            EXPECT_EQ(square->width(), 4);
            EXPECT_EQ(square->anchorX, 0);
            EXPECT_EQ(square->x, 200);
            EXPECT_DOUBLE_EQ(square->alpha(), 0.6);
        }
    }
}

TEST_F(EmitterFixture, DeactivatedOrDestroyedEmittersAddNothingAndActivateBringsThemBack) {
    auto e = Emitters::createEmitter(20, 4, 500, 1, 0);
    e->Deactivate();
    EXPECT_TRUE(emitN(*e, 3).empty());
    e->Activate();
    EXPECT_EQ(emitN(*e, 3).size(), 3u);
    e->Destroy();
    EXPECT_FALSE(e->isactive);
    EXPECT_TRUE(emitN(*e, 3).empty());
    // Switched on again before the call without x, so the count staying at 3 rests on the missing
    // x.
    e->Activate();
    e->emit(field.get(), std::nullopt, 10);
    EXPECT_EQ(field->numChildren(), 3) << "no x: nothing";
}

TEST_F(EmitterFixture, AFixedSeedGivesTheSameFlights) {
    const auto flights = [] {
        kittest::KitRun r;
        auto group = engine::newGroup();
        auto e = Emitters::createEmitter(100, 4, 400, 1, 0, std::string(kHeart), 30, 30);
        for (int i = 0; i < 20; ++i) e->emit(group.get(), 100, 100);
        std::vector<double> out;
        // Copied before the flight ends: at 400 ms the particles leave the group, and the list
        // would be empty.
        const auto ps = group->children();
        r.rt.advance(400);
        for (const auto& p : ps) out.insert(out.end(), {p->x, p->y, p->rotation, p->xScale});
        return out;
    };
    // Exact equality is meant: each call builds its own run with the same seed, so even the last
    // bit of the doubles must agree.
    EXPECT_EQ(flights(), flights());
}

}  // namespace
