#pragma once
// The balloon emitter under the name the celebration effects load it by: the older kit's
// balloon emitter (Classes::Fx::BaloonEmitter), reached through `baloonEmiterLib`, its
// createEmitter taking the world it flies in. The theme's pictures are drawn at the size the
// caller gives, so the effects' small balloons differ from the older games' big ones only there.
#include "Classes/Fx/BaloonEmitter.hpp"

namespace common::comp_baloon_emitter {

using Emitter = Classes::Fx::BaloonEmitter::Emitter;

struct Library {
    // The settings in the older emitter's order; the balloons take width x height (the
    // theme's own size when either is 0 or less).
    std::shared_ptr<Emitter> createEmitter(double radius, double thickness, double duration, double initAlpha,
                                           double endAlpha, std::optional<std::string> picture, double width,
                                           double height, engine::Physics& physics) const;
};

const Library& baloonEmiterLib();

}  // namespace common::comp_baloon_emitter
