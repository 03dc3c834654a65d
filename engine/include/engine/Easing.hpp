#pragma once
// Easing curves: f(t, d, b, c) = value at time t of a change c from b over duration d.
#include <functional>
#include <string_view>

namespace engine {

using Easing = double (*)(double t, double d, double b, double c);

namespace easing {
double linear(double t, double d, double b, double c);
#define ENGINE_EASING_FAMILY(F) \
    double in##F(double, double, double, double); \
    double out##F(double, double, double, double); \
    double inOut##F(double, double, double, double); \
    double outIn##F(double, double, double, double);
ENGINE_EASING_FAMILY(Quad)
ENGINE_EASING_FAMILY(Cubic)
ENGINE_EASING_FAMILY(Quart)
ENGINE_EASING_FAMILY(Quint)
ENGINE_EASING_FAMILY(Sine)
ENGINE_EASING_FAMILY(Expo)
ENGINE_EASING_FAMILY(Circ)
ENGINE_EASING_FAMILY(Back)
ENGINE_EASING_FAMILY(Elastic)
ENGINE_EASING_FAMILY(Bounce)
#undef ENGINE_EASING_FAMILY
// Goes to the end value and back over the duration.
double continuousLoop(double t, double d, double b, double c);
// By name ("outExpo", "linear", ...); nullptr when unknown.
Easing byName(std::string_view name);
}  // namespace easing

}  // namespace engine
