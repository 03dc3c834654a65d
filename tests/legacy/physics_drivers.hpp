#pragma once
// Drivers that play the older physics games by what their test views show, for the seeded runs
// and the screenshots: the bubbles one pushes the bubble towards the nearest food.
#include <algorithm>
#include <cmath>

#include "Classes/_____OLD___Games/Bubbles/Bubbles.hpp"
#include "legacy/legacy_run.hpp"

namespace legacytest {

// One push of the bubble towards the nearest food: a touch on the bubble's far side from it.
inline bool pushTowardsNearestFood(LegacyRun& run, const Classes::old_games::Bubbles::View& v) {
    if (v.ended || v.foods.empty()) return false;
    const auto distance = [&v](const engine::Vec2& f) { return std::hypot(f.x - v.bubble.x, f.y - v.bubble.y); };
    const engine::Vec2 nearest = *std::min_element(v.foods.begin(), v.foods.end(),
                                                   [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
    const double d = std::max(1.0, distance(nearest));
    const double reach = std::min(0.9 * v.bubbleRadius, d);
    const double x = v.bubble.x - (nearest.x - v.bubble.x) / d * reach, y = v.bubble.y - (nearest.y - v.bubble.y) / d * reach;
    run.driver.press(x, y);
    run.driver.release(x, y);
    return true;
}

// Plays the bubbles game for up to `ms`, a push every half second, until the panel stands.
inline int playBubbles(LegacyRun& run, double ms) {
    auto* game = run.game<Classes::old_games::Bubbles::Bubbles>();
    int touches = 0;
    for (double t = 0; t < ms && run.panelStars() < 0; t += 17) {
        if (static_cast<int>(t) % 510 == 0 && pushTowardsNearestFood(run, game->shown())) ++touches;
        run.advance(17);
    }
    return touches;
}

}  // namespace legacytest
