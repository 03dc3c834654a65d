/*
 * Wraps the older balloon emitter in a stateless library object, adding only the choice of balloon
 * size.
 */
#include "common/comp_baloon_emitter.hpp"

namespace common::comp_baloon_emitter {

std::shared_ptr<Emitter> Library::createEmitter(double radius, double thickness, double duration, double initAlpha,
                                                double endAlpha, std::optional<std::string> picture, double width,
                                                double height, engine::Physics& physics) const {
    auto e = Classes::Fx::BaloonEmitter::createEmitter(radius, thickness, duration, initAlpha, endAlpha,
                                                       std::move(picture), width, height, physics);
    // Both sides must be positive: 40 x 0 changes neither field.
    if (width > 0 && height > 0) e->baloonWidth = width, e->baloonHeight = height;
    return e;
}

const Library& baloonEmiterLib() {
    // Built on the first call and shared by all later ones.
    static const Library lib;
    return lib;
}

}  // namespace common::comp_baloon_emitter
