#pragma once
// A careful hand on the river ride's arrows, for the end-to-end test and the recording of the
// tours: it steers toward the place across the river with the longest free run ahead that the
// boat can reach without running into something beside it, nearer places preferred.
#include <algorithm>
#include <cmath>

#include "Classes/Games/RiverRide/RiverRide.hpp"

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

}  // namespace gametest
