#pragma once
// A careful hand on the rides' arrows, for the end-to-end tests and the recording of the tours.
// On the river it steers toward the place across the river with the longest free run ahead that
// the boat can reach without running into something beside it, nearer places preferred; in space
// toward the power stars, and out of the lane of anything coming down while none is in sight.
#include <algorithm>
#include <cmath>

#include "Classes/Games/RiverRide/RiverRide.hpp"
#include "Classes/Games/Space/Space.hpp"
#include <optional>

namespace gametest {

// -1: hold the left arrow, +1 the right one, 0: neither.
inline int riverSteering(Classes::Games::RiverRide::RiverRide& game, double W) {
    const auto& boat = *game.player();
    const engine::Bounds b = boat.contentBounds();
    const double half = 38;  // the tub's half width and a little room
    double best = boat.x, bestScore = -1e18;
    for (double cx = 50; cx <= W - 50; cx += 2) {
        double freeRun = 700;
        bool blocked = false;
        for (const auto& e : game.road()->manager()->live()) {
            const engine::Bounds o = e->contentBounds();
            if (o.yMax < b.yMin - 5) continue;  // passed
            const double ahead = o.yMin - b.yMax;
            if (o.xMin < cx + half && o.xMax > cx - half) freeRun = std::min(freeRun, std::max(ahead, 0.0));
            const double lo = std::min(cx, boat.x) - half, hi = std::max(cx, boat.x) + half;
            if (ahead < 40 && o.xMin < hi && o.xMax > lo && !(o.xMin < boat.x + half && o.xMax > boat.x - half)) blocked = true;
        }
        if (blocked) continue;
        const double score = freeRun - std::fabs(cx - boat.x) * 0.3;
        if (score > bestScore) bestScore = score, best = cx;
    }
    return best < boat.x - 6 ? -1 : best > boat.x + 6 ? 1 : 0;
}

// -1, +1 or 0 as above, for the space ride.
inline int spaceSteering(Classes::Games::Space::Space& game, double W) {
    const double rx = game.rocket()->x, ry = game.rocket()->y;
    std::optional<double> target;
    for (const auto& e : game.space()->objects()->live())
        if (e->name == "star" && e->alpha() > 0 && e->y < ry && e->y > ry - 500) target = e->x;
    if (!target) {
        double best = 1e9;
        for (const double lane : {60.0, 60 + 0.33 * W, 60 + 0.66 * W}) {
            bool clear = true;
            for (const auto& e : game.space()->objects()->live())
                clear = clear && !(e->name == "enemy" && std::fabs(e->x - lane) < 60 && e->y < ry + 40 && e->y > ry - 450);
            if (clear && std::fabs(lane - rx) < best) best = std::fabs(lane - rx), target = lane;
        }
    }
    return !target ? 0 : *target < rx - 8 ? -1 : *target > rx + 8 ? 1 : 0;
}

}  // namespace gametest
