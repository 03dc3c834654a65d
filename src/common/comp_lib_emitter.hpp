#pragma once
// The radial stars emitter under the name the spray and the celebration effects load it by; it
// is Classes::Fx::StarsEmitter, whole.
#include "Classes/Fx/StarsEmitter.hpp"

namespace common::comp_lib_emitter {

using Emitter = Classes::Fx::StarsEmitter::Emitter;
using Classes::Fx::StarsEmitter::createEmitter;
using Classes::Fx::StarsEmitter::load;

}  // namespace common::comp_lib_emitter
