/*
 * Builds a bumper as a group that holds the star picture and carries a static circle body, and
 * plays its glow. The mark in its data is what Ball's contact handler checks before it casts the
 * other object to Obstacle and calls glow.
 */
#include "Classes/Games/Pinball/Obstacle.hpp"

#include "Assets/Images/Games/Pinball/Pinball.hpp"
#include "engine/Easing.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"
#include "engine/Value.hpp"

namespace Classes::Games::Pinball {
namespace {

// The star and its flare share this anchor, so the flare grows around the same point as the
// picture under it.
std::shared_ptr<engine::SheetImage> bumperPicture(engine::Group* into) {
    auto image = Assets::Images::Games::Pinball::Pinball().image(into, "obs");
    image->anchorX = 0.5, image->anchorY = 0.45;
    return image;
}

}  // namespace

std::shared_ptr<Obstacle> Obstacle::construct() {
    auto bumper = std::make_shared<Obstacle>();
    engine::placeNew(bumper, nullptr);
    bumper->picture_ = bumperPicture(bumper.get());
    bumper->data()["myName"] = kBumperMark;
    engine::physics(engine::rt())
        .addBody(*bumper, {.type = engine::BodyType::Static,
                           .fixtures = {{.density = 1, .friction = 0.5, .bounce = kBounce, .radius = kRadius}}});
    return bumper;
}

void Obstacle::glow() {
    // Each call makes a flare of its own, so hits within 1200 ms overlap.
    auto flare = bumperPicture(this);
    flare->blendMode = engine::BlendMode::Screen;
    engine::TweenOptions grow;
    grow.time = kGlowMs;
    grow.easing = engine::easing::outExpo;
    grow.set("xScale", kGlowScale).set("yScale", kGlowScale).set("alpha", 0);
    // Once faded it shows nothing: it goes, so that a long rally leaves no pile of pictures.
    grow.onComplete = [weak = std::weak_ptr<engine::DisplayObject>(flare)] {
        if (auto f = weak.lock()) f->removeSelf();
    };
    engine::rt().tweens().to(flare, grow);
}

}  // namespace Classes::Games::Pinball
