/*
 * A timer owned by the group adds flakes in threes, and each flake then lives by three tweens
 * started together: one for place and turn, two in a row for alpha. The last alpha tween ends with
 * the flight and removes the flake.
 */
#include "Classes/Fx/Glitter.hpp"

#include <cmath>

#include "Classes/Fx/EmitterFrame.hpp"
#include "engine/Image.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::Fx::Glitter {
namespace {

constexpr double kTickMs = 6;
constexpr int kTicks = 20, kFlakesATick = 3;
constexpr double kFlightMs = 2000, kDimMs = 800;

void addFlake(engine::Group& group, double x, double y) {
    const double side = 5 * randomWhole(5, 15);
    auto flake = engine::newImageRect(&group, "common/Images/glitter.png", side, side);
    flake->x = x + randomWhole(-100, 100);
    flake->y = y + randomWhole(-40, 40);
    const double angle = randomWhole(0, 359), distance = randomWhole(280, 520);
    const engine::Vec2 v = EmitterFrame::VecFromAngleFixed(angle, distance);
    // The width factor is 1 to 2.5 and the height factor 0.8 of it: a side of 50 with a draw of 12
    // gets 1.5 and 1.2, so the flake measures 75 by 60.
    flake->xScale = randomWhole(8, 20) / 10 * 1.25;
    flake->yScale = 0.8 * flake->xScale;
    const auto red = static_cast<float>(randomWhole(220, 255) / 255);
    const auto green = static_cast<float>(randomWhole(190, 255) / 255);
    const auto blue = static_cast<float>(randomWhole(190, 255) / 255);
    flake->setFillColor({red, green, blue, 1});
    flake->blendMode = engine::BlendMode::Add;

    engine::TweenManager& tweens = engine::rt().tweens();
    engine::TweenOptions fly;
    fly.time = kFlightMs;
    fly.set("x", flake->x + v.x).set("y", flake->y + v.y).set("rotation", randomWhole(-150, 150));
    tweens.to(flake, std::move(fly));
    engine::TweenOptions dim;
    dim.time = kDimMs;
    dim.set("alpha", 0.36);
    tweens.to(flake, std::move(dim));
    engine::TweenOptions out;
    // Waits for the dim to end, as both drive alpha, and lasts 2000 - 800 = 1200 ms, so the
    // removal falls at the end of the flight and does not cut it short.
    out.delay = kDimMs;
    out.time = kFlightMs - kDimMs;
    out.set("alpha", 0);
    out.onComplete = [f = flake.get()] { f->removeSelf(); };  // only while the flake is there
    tweens.to(flake, std::move(out));
}

}  // namespace

void generateGlitterFoam(engine::Group& group, double x, double y) {
    // Owned by the group: removing the group stops it.
    engine::rt().timers().performWithDelay(
        kTickMs,
        [g = &group, x, y](engine::TimerEvent&) {
            for (int i = 0; i < kFlakesATick; ++i) addFlake(*g, x, y);
        },
        kTicks, group.self());
}

}  // namespace Classes::Fx::Glitter
