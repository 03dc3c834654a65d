#pragma once
// A burst of glittering flakes: three flakes every 6 ms, twenty times (the platform fires a
// timer shorter than a frame once a frame, so the sixty flakes come over twenty frames). Each
// flake flies 280..520 away in 2000 ms, fading, and removes itself. Nothing stops it but
// removing the group.
#include "engine/Display.hpp"

namespace Classes::Fx::Glitter {

void generateGlitterFoam(engine::Group& group, double x, double y);

}  // namespace Classes::Fx::Glitter
