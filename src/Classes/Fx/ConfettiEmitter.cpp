/*
 * Makes one coloured piece per emit, leaving its fall to the physics body and its turn and
 * lifetime to spinAway. Of the throw drawn by emit only the angle is used, as the starting
 * rotation; createEmitter supplies the world without which emitParticle adds nothing.
 */
#include "Classes/Fx/ConfettiEmitter.hpp"

#include "Classes/Fx/BaloonEmitter.hpp"
#include "Classes/_____OLD___Games/LegacySettings.hpp"
#include "Classes/utils.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"

namespace Classes::Fx::ConfettiEmitter {

void Emitter::emitParticle(engine::Group* group, double, double, const Throw& t) {
    const auto& palette = old_games::settings().colors;
    if (!physics || palette.empty()) return;
    const double W = engine::rt().content().width;
    auto piece = rectOrCircle(group, randomWhole(30, W - 30), -randomWhole(20, 150), {4, 7}, {5, 25});
    // The draw runs from 1 to the size, so taking 1 off gives a valid index: 0 to 59 for 60
    // colours. An empty palette has already returned above.
    const auto& hex = palette[static_cast<std::size_t>(randomWhole(1, static_cast<double>(palette.size())) - 1)];
    piece->setFillColor(Classes::utils::toColor(Classes::utils::hex2rgb(hex)));
    piece->rotation = t.angle;
    BaloonEmitter::addFallingBody(*physics, *piece, {.bounce = 1, .groupIndex = 2, .gravityScale = 0.4});
    // The parent check keeps a piece already taken out of its group from being removed again.
    BaloonEmitter::spinAway(piece, particleDuration, [p = piece.get()] {
        if (p->parent()) p->removeSelf();
    });
}

std::shared_ptr<Emitter> createEmitter(double radius, double thickness, double duration, double initAlpha,
                                       double endAlpha, std::optional<std::string> picture, double pictureWidth,
                                       double pictureHeight, engine::Physics& physics) {
    static std::weak_ptr<engine::Stage> loadedFor;
    auto e = makeEmitter<Emitter>(loadedFor, EmitterSettings::of(radius, thickness, duration, initAlpha, endAlpha,
                                                                 std::move(picture), pictureWidth, pictureHeight));
    // Not owned: the world has to outlive the emitter's last emit.
    e->physics = &physics;
    return e;
}

}  // namespace Classes::Fx::ConfettiEmitter
