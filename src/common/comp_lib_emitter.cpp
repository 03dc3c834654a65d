// The module is a second name for Classes::Fx::StarsEmitter (comp_lib_emitter.hpp); it has no
// code of its own.
#include "common/comp_lib_emitter.hpp"
