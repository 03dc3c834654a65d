#pragma once
// A driver of the ball-throw game that aims by what the screen shows: the flick that sends the
// ball through the middle of a walking dinosaur, where the dinosaur will be when the ball gets
// there (the world's gravity, the ball's mass and the dinosaur's pace are known).
#include <cmath>
#include <optional>

#include "Classes/_____OLD___Games/BallThrow/BallThrow.hpp"
#include "AppContext.hpp"
#include "engine/Physics.hpp"
#include "legacy/legacy_run.hpp"

namespace legacytest {

struct Flick {
    double dx = 0, dy = 0;
};

// The flick at a dinosaur (the near one first: a ball on its way to the far one would strike it).
inline std::optional<Flick> aimAt(LegacyRun& run, const Classes::old_games::BallThrow::View& v) {
    using Classes::old_games::BallThrow::DinoView;
    const DinoView* target = nullptr;
    for (const DinoView& d : v.dinos)
        if (!d.out && std::abs(d.at.y - d.homeY) < 1 && (!target || d.levelIndex < target->levelIndex)) target = &d;
    auto* game = run.game<Classes::old_games::BallThrow::BallThrow>();
    if (!target || !game || !game->stage().ball()) return std::nullopt;
    engine::Physics& world = engine::physics(run.rt);
    const double g = world.gravity().y * world.scale();  // units/s^2
    // A waiting ball is static (no mass yet): its circle of 24 x globalScale at density 2.
    const double radius = 24 * ctx().globalScale / world.scale();
    const double mass = 2 * 3.14159265358979 * radius * radius;
    const double targetY = target->homeY - 55;  // the middle of its body
    const double rise = v.ball.y - targetY;
    const double vy = std::sqrt(2 * g * (rise + 40));
    const double t = (vy - std::sqrt(vy * vy - 2 * g * rise)) / g;
    const double targetX = target->at.x + (target->facesRight ? 1 : -1) * target->speed * t;
    const double vx = (targetX - v.ball.x) / t;
    // An impulse of half the flick, in newton seconds: velocity in metres a second times mass.
    const Flick f{2 * vx / world.scale() * mass, -2 * vy / world.scale() * mass};
    // Out of reach of a flick's caps: wait for it to come nearer.
    if (std::abs(f.dx) > 100 || std::abs(f.dy) > 300) return std::nullopt;
    return f;
}

// Plays until the game-over panel stands or `ms` have passed: a flick whenever a ball waits.
inline int playBallThrow(LegacyRun& run, double ms) {
    auto* game = run.game<Classes::old_games::BallThrow::BallThrow>();
    int flicks = 0;
    for (double t = 0; t < ms && run.panelStars() < 0; t += 17) {
        const auto v = game->shown();
        if (v.ballWaiting && game->stage().ball()->xScale >= game->stage().ball()->oScale * 0.99) {
            if (auto f = aimAt(run, v)) {
                run.driver.press(v.ball.x, v.ball.y);
                run.driver.release(v.ball.x + f->dx, v.ball.y + f->dy);
                ++flicks;
            }
        }
        run.advance(17);
    }
    return flicks;
}

}  // namespace legacytest
