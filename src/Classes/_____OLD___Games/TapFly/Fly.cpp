/*
 * Assembles the fly and keeps it moving with tweens that start their successor on completion. A
 * wander leg leads to the next leg, and a dash takes the leg's place and then leads back to
 * wandering, so one handle covers whichever is current. The wing blurs pulse in separate chains on
 * their own images, which is why stopping the fly has to reach into the wing groups too.
 */
#include "Classes/_____OLD___Games/TapFly/Fly.hpp"

#include <cmath>
#include <functional>

#include "Assets/Images/Games/tap-fly/TapFly.hpp"
#include "Classes/KitParts.hpp"
#include "engine/Easing.hpp"
#include "engine/Runtime.hpp"

namespace Classes::old_games::TapFly {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kFlutterMs = 100, kFlutterHigh = 1, kFlutterLow = 0.6;
constexpr double kRunDistance = 100, kNearBelow = 50, kLeftEdge = 20, kTopEdge = 100, kFarShare = 0.8;

double randomWhole(double lo, double hi) { return static_cast<double>(engine::rt().random().range(lo, hi)); }

std::shared_ptr<engine::SheetImage> wingPart(engine::Group* into, const char* frame, double x, double y, double alpha,
                                             engine::BlendMode blend) {
    auto p = Assets::Images::Games::tap_fly::TapFly().image(into, frame);
    KitParts::setAnchor(*p, 0, 1);
    p->x = x, p->y = y;
    p->setAlpha(alpha);
    p->blendMode = blend;
    return p;
}

// The blur goes to full in 100 ms and back to 0.6 in 100 ms, for as long as it lives.
void flutter(const std::shared_ptr<engine::DisplayObject>& blur, const std::string& tag, bool up = true) {
    engine::TweenOptions o;
    o.time = kFlutterMs;
    o.tag = tag;
    o.set("alpha", up ? kFlutterHigh : kFlutterLow);
    // Flipping `up` on each completion makes the target alternate 1, 0.6, 1. The callback captures
    // a bare pointer, so it does not itself own the image.
    o.onComplete = [b = blur.get(), tag, up] { flutter(b->self(), tag, !up); };
    engine::rt().tweens().to(blur, o);
}

// The wing, its blur in screen blending and the same blur multiplied, as one group.
std::shared_ptr<engine::Group> wingGroup(engine::Group* into, const char* wing, double wingAlpha, const char* blur,
                                         engine::Vec2 blurAt, const std::string& tag) {
    auto group = engine::newGroup(into);
    wingPart(group.get(), wing, 0, 0, wingAlpha, engine::BlendMode::Add);
    auto screen = wingPart(group.get(), blur, blurAt.x, blurAt.y, 0.7, engine::BlendMode::Screen);
    wingPart(group.get(), blur, blurAt.x, blurAt.y, 1, engine::BlendMode::Multiply);
    // Only the screen-blended blur pulses; the multiplied copy stays at alpha 1.
    flutter(screen, tag);
    return group;
}

}  // namespace

std::shared_ptr<Fly> Fly::construct() {
    auto fly = std::make_shared<Fly>();
    fly->build();
    return fly;
}

void Fly::build() {
    wings1_ = wingGroup(this, "wing1", 0.25, "wing1_blur", {-45, 45}, kFlyTag);
    wings2_ = wingGroup(this, "wing2", 0.45, "wing2_blur", {-2, 39}, "");
    wings2_->x = -40, wings2_->y = -35;
    // The body is a child of the second wing group and shares its offset: 30, 30 inside a group at
    // -40, -35 puts its anchor at -10, -5 in the fly.
    auto body = Assets::Images::Games::tap_fly::TapFly().image(wings2_.get(), randomWhole(1, 2) == 1 ? "fly1" : "fly2");
    KitParts::setAnchor(*body, 0.25, 0.25);
    body->x = 30, body->y = 30;
}

engine::TweenHandle Fly::tagged(const std::shared_ptr<engine::DisplayObject>& obj, engine::TweenOptions o) {
    o.tag = kFlyTag;
    return engine::rt().tweens().to(obj, std::move(o));
}

// Takes the home from the present x and y, so the fly must be placed before this call.
void Fly::move(double range) {
    home_ = {x, y};
    range_ = range;
    doMove();
}

// Each leg aims at an offset from the home, not from where the last leg ended, so the fly cannot
// drift off: with home x 300 and range 100 the targets stay within 200 to 400.
void Fly::doMove() {
    const double dx = randomWhole(-range_, range_), dy = randomWhole(-range_, range_);
    engine::TweenOptions leg;
    leg.time = 1000 + 100 * randomWhole(2, 5);
    leg.easing = engine::easing::outSine;
    leg.set("x", home_.x + dx).set("y", home_.y + dy);
    leg.onComplete = [this] { doMove(); };
    leg_ = tagged(self(), leg);
}

// The direction is one of 100 equal steps round the circle. A target past an edge is redrawn 20 to
// 60 inside it: with w 1000, an x of 850 becomes 800 less 20 to 60, that is 740 to 780, while an x
// of 10 becomes 40 to 80.
void Fly::runAway(double px, double py, double w, double h) {
    const double d = std::hypot(x - px, y - py);
    const double a = 2 * kPi * randomWhole(1, 100) / 100;
    engine::Vec2 to{x + kRunDistance * std::cos(a), y + kRunDistance * std::sin(a)};
    if (to.x < kLeftEdge) to.x = kLeftEdge + randomWhole(20, 60);
    if (to.x > kFarShare * w) to.x = kFarShare * w - randomWhole(20, 60);
    if (to.y < kTopEdge) to.y = kTopEdge + randomWhole(20, 60);
    if (to.y > kFarShare * h) to.y = kFarShare * h - randomWhole(20, 60);
    // The test follows the draws, so a fly that stays has used random numbers as well; moving it
    // up would change what later draws get. A distance of exactly 50 counts as far.
    if (d >= kNearBelow) return;
    // Left running, the old leg would pull x and y against the dash, and its completion would
    // start a second chain of wandering.
    if (leg_) engine::rt().tweens().cancel(leg_);
    dashing_ = true;
    engine::TweenOptions dash;
    dash.time = 200 + 20 * randomWhole(2, 5);
    dash.easing = engine::easing::outExpo;
    dash.set("x", to.x).set("y", to.y);
    dash.onComplete = [this] {
        dashing_ = false;
        doMove();  // about the old home, not the place it dashed to
    };
    leg_ = tagged(self(), dash);
}

// The flutter tweens target images inside the wing groups rather than the fly, so the children are
// cancelled one by one after the fly's own leg or dash.
void Fly::stop() {
    auto& tweens = engine::rt().tweens();
    tweens.cancel(this);
    for (const auto& wings : {wings1_, wings2_})
        for (const auto& part : wings->children()) tweens.cancel(part.get());
}

}  // namespace Classes::old_games::TapFly
