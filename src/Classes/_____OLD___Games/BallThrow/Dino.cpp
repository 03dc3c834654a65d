/*
 * Walks a dinosaur to and fro in strides until it is knocked out. Each stride starts a walk, a
 * rocking and a waddle together, and the end of the walk calls move() again, so the tweens
 * themselves keep the loop going. fallOut() breaks that loop, flattens the dinosaur, reports it
 * and removes it.
 */
#include "Classes/_____OLD___Games/BallThrow/Dino.hpp"

#include "AppContext.hpp"
#include "Assets/Images/Games/ball-throw/BallThrow.hpp"
#include "Assets/Images/Games/ball-throw/dinopolygons.hpp"
#include "Classes/KitParts.hpp"
#include "engine/Easing.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::old_games::BallThrow {
namespace {

constexpr double kStep = 100, kEdgeStep = 30;

long long randomIn(double lo, double hi) { return engine::rt().random().range(lo, hi); }
double globalScale() { return hasCtx() ? ctx().globalScale : 1.25; }

void tween(const std::shared_ptr<engine::DisplayObject>& obj, engine::TweenOptions o) { engine::rt().tweens().to(obj, std::move(o)); }

}  // namespace

std::shared_ptr<Dino> Dino::construct() {
    // The same frame name picks the picture and the collision shape, so the two belong together.
    const std::string frame = "dino_" + std::to_string(randomIn(1, 6));
    auto dino = Assets::Images::Games::ball_throw::BallThrow().image<Dino>(nullptr, frame);
    dino->name = "dino";
    dino->xScale = dino->yScale = globalScale();
    // Anchored at the feet, so rocking turns about them and the final squash sinks down to the
    // ledge.
    KitParts::setAnchor(*dino, 0.5, 1);
    dino->walkMs = static_cast<double>(randomIn(15, 22)) * 100;
    engine::physics(engine::rt())
        .addBody(*dino, {.type = engine::BodyType::Static,
                         .fixtures = Assets::Images::Games::ball_throw::dinopolygons::physicsData(globalScale() * 0.5).get(frame)});
    return dino;
}

// The edge rule as the game always had it: near the right edge it turns about, near the left
// edge it turns about and steps 30 right. A dinosaur facing left near the right edge therefore
// turns right, walks out and turns back, between the same two places for good.
void Dino::move() {
    // The walk's completion leads back here, so a dinosaur that is out or removed must not start a
    // new stride.
    if (isOut || isRemoved()) return;
    const double W = engine::rt().content().width;
    if (x + kStep > W) {
        xScale = -xScale;
    } else if (x - kStep < 0) {
        xScale = -xScale;
        x += kEdgeStep;
    }
    engine::TweenOptions walk;
    walk.time = walkMs;
    // The direction is read after the edge check, so a turn takes effect in this very stride.
    walk.set("x", facesRight() ? x + kStep : x - kStep);
    walk.onComplete = [this] { move(); };
    tween(self(), walk);
    rock();
    waddle();
}

void Dino::rock() {
    const double a = static_cast<double>(randomIn(-10, 10)), t = 0.33 * walkMs;
    // Three tilts, begun at 0, 700 and 1400 ms. With a walkMs of 2000 each lasts 660 ms and ends
    // before the next begins; at 1500 the last ends at 1895, already in the next stride.
    const double angles[] = {a, -a, a};
    for (int i = 0; i < 3; ++i) {
        engine::TweenOptions o;
        o.time = t, o.delay = 700.0 * i;
        o.set("rotation", angles[i]);
        tween(self(), o);
    }
}

void Dino::waddle() {
    const double k = static_cast<double>(randomIn(3, 7)) * 2, t = 0.5 * walkMs;
    // Pulls the corners of the picture out of shape by k, an even number from 6 to 14, and then
    // back. With a walkMs of 2000 the way out ends at 1000 ms, just as the way back starts.
    engine::TweenOptions out;
    out.time = t;
    out.set("path.x1", k).set("path.y1", -k).set("path.x4", k).set("path.y4", -k).set("path.x2", -k / 2).set("path.x3", k / 2);
    tween(self(), out);
    engine::TweenOptions back;
    back.time = t, back.delay = 1000;
    for (const char* p : {"path.x1", "path.y1", "path.x2", "path.y2", "path.x3", "path.y3", "path.x4", "path.y4"}) back.set(p, 0);
    tween(self(), back);
}

void Dino::fallOut() {
    // Keeps the fall and its event to one per dinosaur.
    if (isOut) return;
    isOut = true;
    // Must come before the flattening starts, or it would cancel that too. It also stops the walk,
    // whose end would otherwise begin another stride.
    engine::rt().tweens().cancel(this);
    // As a sensor the body still notices contacts but no longer pushes a ball away.
    if (auto body = engine::physics(engine::rt()).bodyOf(*this)) body->setSensor(true);
    engine::TweenOptions flat;
    flat.time = 600;
    flat.easing = engine::easing::outBounce;
    flat.set("path.x1", 0).set("path.y1", 0).set("path.x4", 20).set("path.y4", 20).set("path.x2", -10).set("path.x3", 10);
    flat.set("yScale", 0.3).set("rotation", 0);
    flat.onComplete = [this] {
        // The event goes out before the removal, so listeners still find the dinosaur in place.
        engine::Event e(kDinoOutEvent);
        dispatchEvent(e);
        removeSelf();
    };
    tween(self(), flat);
}

}  // namespace Classes::old_games::BallThrow
