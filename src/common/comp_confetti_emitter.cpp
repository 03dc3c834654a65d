/*
 * Makes confetti pieces and hands out the library that creates their emitters. confettiEmiterLib
 * compares the stage remembered in loadedFor with the running one and starts physics when they
 * differ; createEmitter passes that same remembered reference on to makeEmitter. Each emit then
 * ends in emitParticle, which builds one piece, gives it a falling body and leaves its removal to
 * a callback.
 */
#include "common/comp_confetti_emitter.hpp"

#include "Classes/Fx/BaloonEmitter.hpp"
#include "Classes/_____OLD___Games/LegacySettings.hpp"
#include "Classes/utils.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"

namespace common::comp_confetti_emitter {
namespace {

using Classes::Fx::randomWhole;

std::weak_ptr<engine::Stage>& loadedFor() {
    static std::weak_ptr<engine::Stage> stage;
    return stage;
}

}  // namespace

void Emitter::emitParticle(engine::Group* group, double, double, const Throw& t) {
    const auto& palette = Classes::old_games::settings().colors;
    // Without a colour nothing is dropped; the index below needs at least one entry.
    if (palette.empty()) return;
    const double W = engine::rt().content().width;
    auto piece = Classes::Fx::rectOrCircle(group, randomWhole(30, W - 30), -randomWhole(20, 150), {4, 7}, {5, 25});
    // The draw counts from 1, the palette from 0: with five colours a draw of 5 picks index 4.
    const auto& hex = palette[static_cast<std::size_t>(randomWhole(1, static_cast<double>(palette.size())) - 1)];
    piece->setFillColor(Classes::utils::toColor(Classes::utils::hex2rgb(hex)));
    piece->rotation = t.angle;
    engine::Physics& world = engine::physics(engine::rt());
    auto body = Classes::Fx::BaloonEmitter::addFallingBody(world, *piece, {.bounce = 1, .groupIndex = 2, .gravityScale = 0.1});
    body->applyForce(randomWhole(1, 5) / 100, randomWhole(10, 40) / 100, piece->x, piece->y);
    piece->blendMode = engine::BlendMode::Screen;
    body->setAngularVelocity(10 * randomWhole(5, 10));
    // The piece may have left its group before the callback runs, hence the look at its parent.
    Classes::Fx::BaloonEmitter::spinAway(piece, particleDuration, [p = piece.get()] {
        if (p->parent()) p->removeSelf();
    });
}

std::shared_ptr<Emitter> Library::createEmitter(double radius, double thickness, double duration, double initAlpha,
                                                double endAlpha, std::optional<std::string> picture, double width,
                                                double height) const {
    return Classes::Fx::makeEmitter<Emitter>(loadedFor(), Classes::Fx::EmitterSettings::of(
        radius, thickness, duration, initAlpha, endAlpha, std::move(picture), width, height));
}

const Library& confettiEmiterLib() {
    engine::Runtime& rt = engine::rt();
    // Compare before loadEmitterModule gets the same reference, which it can change. An expired
    // stage locks to null and so counts as a different one.
    if (loadedFor().lock() != rt.stageRef()) engine::physics(rt).start();
    Classes::Fx::loadEmitterModule(loadedFor());
    static const Library lib;
    return lib;
}

}  // namespace common::comp_confetti_emitter
