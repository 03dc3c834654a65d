/*
 * Turns touch events into short-lived pictures. Update keeps the last point in last_, segmentTo
 * divides the way from the new point back to it into steps of at most one unit, and sparkle places
 * one self-removing star per chosen step. The last point moves on only after the segment is drawn,
 * so successive moves join up.
 */
#include "Classes/Games/FruitNinja/FollowEffect.hpp"

#include <algorithm>
#include <cmath>

#include "Classes/Sound/SoundControl.hpp"
#include "engine/Image.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::FruitNinja {
namespace {

// The stride between sparkles: every one up to ten, then every tenth of the stroke.
int strideFor(int n) { return std::max(1, static_cast<int>(std::ceil(n / static_cast<double>(FollowEffect::kMostPerMove)))); }

}  // namespace

std::shared_ptr<FollowEffect> FollowEffect::construct() {
    auto trail = std::make_shared<FollowEffect>();
    engine::placeNew(trail, nullptr);
    return trail;
}

// Counts the passes of the loop in segmentTo without drawing: a length of 25 gives stride 3, steps
// 1, 4 and so on up to 25, hence 24 / 3 + 1 = 9.
int FollowEffect::sparklesFor(double length) {
    const int n = static_cast<int>(std::ceil(length));
    if (n <= 0) return 0;
    const int k = strideFor(n);
    return (n - 1) / k + 1;
}

void FollowEffect::update(const engine::TouchEvent& e) {
    switch (e.phase) {
        case engine::TouchPhase::Began:
            last_ = engine::Vec2{e.x, e.y};
            segmentTo({e.x, e.y});
            break;
        case engine::TouchPhase::Moved: segmentTo({e.x, e.y}); break;
        case engine::TouchPhase::Ended: last_.reset(); break;
        default: break;
    }
}

void FollowEffect::segmentTo(engine::Vec2 q) {
    const engine::Vec2 p = last_.value_or(q);
    const double length = std::hypot(p.x - q.x, p.y - q.y);
    // With no last point a move lays a single sparkle; a stroke's beginning has just set last_ to
    // the same point, so n is 0 and it lays none.
    const int n = last_ ? static_cast<int>(std::ceil(length)) : 1;
    if (n > 0) {
        const double sx = (p.x - q.x) / n, sy = (p.y - q.y) / n;
        // Steps count from 1, so the new point itself is left out; the far end is reached only
        // when the stride lands on n.
        for (int i = 1; i <= n; i += strideFor(n)) sparkle(q.x - 5 + sx * i, q.y - 5 + sy * i);
    }
    if (n > kBladeLength) Sound::playSingle("blade4");
    last_ = q;
}

void FollowEffect::sparkle(double x, double y) {
    auto star = engine::newImageRect(this, kSparkle, kSparkleSize, kSparkleSize);
    star->anchorX = star->anchorY = 0;
    star->x = x, star->y = y;
    star->blendMode = engine::BlendMode::Screen;
    engine::TweenOptions fade;
    fade.time = kSparkleMs;
    fade.set("alpha", 0).set("xScale", 0.01).set("yScale", 0.01);
    fade.set("rotation", static_cast<double>(engine::rt().random().range(60, 120)));
    fade.onComplete = [s = star.get()] { s->removeSelf(); };
    engine::rt().tweens().to(star, fade);
}

}  // namespace Classes::Games::FruitNinja
