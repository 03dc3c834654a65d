/*
 * Drops balloons from above the screen and ends them in one of two ways, by a touch or when their
 * spin runs out. createEmitter takes the pictures and sizes from the theme and keeps a pointer to
 * the physics world, which has to outlive the emitter and its balloons. emitParticle combines
 * addFallingBody, popOnTouch and spinAway on a new picture.
 */
#include "Classes/Fx/BaloonEmitter.hpp"

#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/_____OLD___Games/LegacySettings.hpp"
#include "engine/Image.hpp"
#include "engine/Input.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::Fx::BaloonEmitter {
namespace {

// The balloon's touch: the first event that reaches it pops it, once.
void popOnTouch(const std::shared_ptr<engine::DisplayObject>& balloon, engine::Physics& physics) {
    engine::addTouchListener(*balloon, [b = balloon.get(), &physics](engine::TouchEvent&) {
        // A later event for a balloon already popped must not remove its body again.
        if (b->isRemoved()) return true;
        Classes::Sound::play("baloon_pop");
        // Cancelled first, otherwise the spin's onComplete would call removeSelf on a balloon that
        // is already gone.
        engine::rt().tweens().cancel(b);
        physics.removeBody(*b);
        b->removeSelf();
        return true;
    });
}

}  // namespace

std::shared_ptr<engine::Body> addFallingBody(engine::Physics& physics, engine::DisplayObject& particle,
                                             const FallingBody& b) {
    engine::FixtureDef f;
    f.density = b.density;
    f.friction = b.friction;
    f.bounce = b.bounce;
    // Narrowed to 16 bits, so groupIndex must lie between -32768 and 32767.
    f.filter.groupIndex = static_cast<std::int16_t>(b.groupIndex);
    engine::BodyDef def;
    def.fixtures = {f};
    def.gravityScale = b.gravityScale;
    auto body = physics.addBody(particle, def);
    body->setAngularVelocity(50);
    return body;
}

void spinAway(const std::shared_ptr<engine::DisplayObject>& particle, double durationMs, std::function<void()> onEnd) {
    // 1 to 4 turn it the negative way, higher numbers the positive way.
    const double direction = randomWhole(1, 10) < 5 ? -1 : 1;
    engine::TweenOptions o;
    o.time = durationMs;
    o.set("rotation", direction * randomWhole(90, 270));
    o.onComplete = std::move(onEnd);
    engine::rt().tweens().to(particle, std::move(o));
}

void Emitter::emitParticle(engine::Group* group, double, double, const Throw& t) {
    if (baloons.empty() || !physics) return;
    // Picks from 1 to the count and takes 1 off: with 4 pictures the index runs from 0 to 3. The
    // test above rules out an empty list, for which the range would run from 1 to 0.
    particleImage = baloons[static_cast<std::size_t>(randomWhole(1, static_cast<double>(baloons.size())) - 1)];
    auto balloon = engine::newImageRect(group, *particleImage, baloonWidth, baloonHeight);
    // One number for size and speed: 120 gives scale 1.2 and a downward speed of 120, so bigger
    // balloons start faster.
    const double s = randomWhole(80, 150) / 100;
    KitParts::setScale(*balloon, s);
    const double W = engine::rt().content().width;
    // The content must be at least 300 wide for this range to hold.
    balloon->x = randomWhole(150, W - 150);
    balloon->y = -randomWhole(20, 100);
    balloon->rotation = t.angle;
    addFallingBody(*physics, *balloon, {.density = 0.1, .friction = 0.5, .bounce = 0.7, .groupIndex = 1})
        ->setLinearVelocity(0, 100 * s);
    popOnTouch(balloon, *physics);
    spinAway(balloon, particleDuration, [b = balloon.get()] { b->removeSelf(); });
}

std::shared_ptr<Emitter> createEmitter(double radius, double thickness, double duration, double initAlpha,
                                       double endAlpha, std::optional<std::string> picture, double pictureWidth,
                                       double pictureHeight, engine::Physics& physics) {
    // Shared by all calls, and weak so that it doesn't keep a past stage alive.
    static std::weak_ptr<engine::Stage> loadedFor;
    auto e = makeEmitter<Emitter>(loadedFor, EmitterSettings::of(radius, thickness, duration, initAlpha, endAlpha,
                                                                 std::move(picture), pictureWidth, pictureHeight));
    e->physics = &physics;
    const old_games::ThemeConf& theme = old_games::settings().themeConf;
    e->baloons = theme.baloons;
    e->baloonWidth = theme.baloon_width;
    e->baloonHeight = theme.baloon_height;
    return e;
}

}  // namespace Classes::Fx::BaloonEmitter
