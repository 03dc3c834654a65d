/*
 * Turns elapsed time t into an eased value: the start b plus the change c, scaled by a curve over
 * the duration d. The easing functions hand a shape to apply, which deals with the ends and the
 * scaling; continuousLoop does its own arithmetic because it repeats. The families from Quad to
 * Circ are written once as an in-shape, which templates mirror into the other three forms and
 * macros turn into named functions. byName finds a function by its name as text. Nothing here
 * keeps state between calls.
 */
#include "engine/Easing.hpp"

#include <cmath>
#include <numbers>

namespace engine::easing {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBackOvershoot = 1.70158;
constexpr double kBackInOutOvershoot = kBackOvershoot * 1.525;
constexpr double kElasticPeriod = 0.3;          // of the duration
constexpr double kElasticInOutPeriod = 0.3 * 1.5;

// Every curve is a shape s(u) over u = t/d in [0, 1] with s(0) = 0 and s(1) = 1; the ends are
// pinned so that a tween lands exactly on its end values.
using Shape = double (*)(double u);

// c is the change, not the end value: quadIn with t = 1, d = 4, b = 10 and c = 20 gives 10 + 20 *
// 0.0625 = 11.25.
double apply(Shape shape, double t, double d, double b, double c) {
    // Tested first, so a zero or negative duration gives the end value even at t = 0 and never
    // reaches the division.
    if (d <= 0 || t >= d) return b + c;
    if (t <= 0) return b;
    return b + c * shape(t / d);
}

// The in-out and out-in forms built from an in-shape.
template <Shape In>
double outOf(double u) { return 1 - In(1 - u); }
// Each half runs the in-shape at double speed and half height: quadIn gives 0.125 at u = 0.25 and
// 1 - 0.125 = 0.875 at u = 0.75.
template <Shape In>
double inOutOf(double u) { return u < 0.5 ? In(2 * u) / 2 : 1 - In(2 - 2 * u) / 2; }
// At u = 0.5 this calls In(0), so an in-shape must give exactly 0 there or the curve jumps at its
// middle.
template <Shape In>
double outInOf(double u) { return u < 0.5 ? outOf<In>(2 * u) / 2 : 0.5 + In(2 * u - 1) / 2; }

double quadIn(double u) { return u * u; }
double cubicIn(double u) { return u * u * u; }
double quartIn(double u) { return u * u * u * u; }
double quintIn(double u) { return u * u * u * u * u; }
double sineIn(double u) { return 1 - std::cos(u * kPi / 2); }
// 2^-10 is not 0: without the test the out-in form would be about 0.0005 too high at its midpoint.
double expoIn(double u) { return u == 0 ? 0 : std::pow(2, 10 * (u - 1)); }
double circIn(double u) { return 1 - std::sqrt(1 - u * u); }
// Negative until u is about 0.63, with a low near -0.1, so the value first moves away from its
// target.
double backIn(double u) { return u * u * ((kBackOvershoot + 1) * u - kBackOvershoot); }
double elasticIn(double u) {
    if (u <= 0 || u >= 1) return u <= 0 ? 0 : 1;  // pinned: an out-in half starts here
    const double p = kElasticPeriod, s = p / 4, v = u - 1;
    // The quarter-period shift s makes the sine -1 at v = 0, which brings the curve to 1.
    return -std::pow(2, 10 * v) * std::sin((v - s) * 2 * kPi / p);
}
// Four parabolas that meet at 1. As k = w * w, the first reaches 1 at u = 1 / w; the others dip to
// 0.75, 0.9375 and 0.984375 and climb back to 1.
double bounceOut(double u) {
    constexpr double k = 7.5625, w = 2.75;
    if (u < 1 / w) return k * u * u;
    if (u < 2 / w) { u -= 1.5 / w; return k * u * u + 0.75; }
    if (u < 2.5 / w) { u -= 2.25 / w; return k * u * u + 0.9375; }
    u -= 2.625 / w;
    return k * u * u + 0.984375;
}
double bounceIn(double u) { return 1 - bounceOut(1 - u); }

// The classic forms of these two have their own in-out constants.
double backInOut(double u) {
    const double s = kBackInOutOvershoot;
    if (u < 0.5) { const double v = 2 * u; return v * v * ((s + 1) * v - s) / 2; }
    // v runs from -1 to 0 here, and at u = 0.5 both branches give 0.5, so the halves join.
    const double v = 2 * u - 2;
    return (v * v * ((s + 1) * v + s) + 2) / 2;
}
double elasticInOut(double u) {
    const double p = kElasticInOutPeriod, s = p / 4, v = 2 * u - 1;
    if (v < 0) return -0.5 * std::pow(2, 10 * v) * std::sin((v - s) * 2 * kPi / p);
    return std::pow(2, -10 * v) * std::sin((v - s) * 2 * kPi / p) * 0.5 + 1;
}
double elasticOut(double u) {
    if (u <= 0 || u >= 1) return u <= 0 ? 0 : 1;
    const double p = kElasticPeriod, s = p / 4;
    return std::pow(2, -10 * u) * std::sin((u - s) * 2 * kPi / p) + 1;
}
double elasticOutIn(double u) { return u < 0.5 ? elasticOut(2 * u) / 2 : 0.5 + elasticIn(2 * u - 1) / 2; }
double backOutIn(double u) { return outInOf<backIn>(u); }

}  // namespace

double linear(double t, double d, double b, double c) { return apply([](double u) { return u; }, t, d, b, c); }

#define ENGINE_EASING_DEFINE(F, IN, OUT, INOUT, OUTIN)                                                  \
    double in##F(double t, double d, double b, double c) { return apply(IN, t, d, b, c); }           \
    double out##F(double t, double d, double b, double c) { return apply(OUT, t, d, b, c); }         \
    double inOut##F(double t, double d, double b, double c) { return apply(INOUT, t, d, b, c); }     \
    double outIn##F(double t, double d, double b, double c) { return apply(OUTIN, t, d, b, c); }
#define ENGINE_EASING_FROM_IN(F, IN) ENGINE_EASING_DEFINE(F, IN, outOf<IN>, inOutOf<IN>, outInOf<IN>)

ENGINE_EASING_FROM_IN(Quad, quadIn)
ENGINE_EASING_FROM_IN(Cubic, cubicIn)
ENGINE_EASING_FROM_IN(Quart, quartIn)
ENGINE_EASING_FROM_IN(Quint, quintIn)
ENGINE_EASING_FROM_IN(Sine, sineIn)
ENGINE_EASING_FROM_IN(Expo, expoIn)
ENGINE_EASING_FROM_IN(Circ, circIn)
ENGINE_EASING_DEFINE(Back, backIn, outOf<backIn>, backInOut, backOutIn)
ENGINE_EASING_DEFINE(Elastic, elasticIn, elasticOut, elasticInOut, elasticOutIn)
ENGINE_EASING_DEFINE(Bounce, bounceIn, bounceOut, inOutOf<bounceIn>, outInOf<bounceIn>)
#undef ENGINE_EASING_FROM_IN
#undef ENGINE_EASING_DEFINE

double continuousLoop(double t, double d, double b, double c) {
    // There and back along a cosine, so the start and the end meet smoothly.
    if (d <= 0) return b;
    // Wraps t into one round: t = 2.5 * d gives u = 0.5, the far point b + c, while t = d is back
    // at b.
    const double u = std::fmod(std::max(t, 0.0), d) / d;
    return b + c * (1 - std::cos(2 * kPi * u)) / 2;
}

// The match is exact, case included; an unknown name gives null, so test the result before calling
// it.
Easing byName(std::string_view name) {
    struct Entry { std::string_view name; Easing fn; };
#define ENGINE_EASING_ENTRIES(F) \
    {"in" #F, in##F}, {"out" #F, out##F}, {"inOut" #F, inOut##F}, {"outIn" #F, outIn##F},
    static constexpr Entry table[] = {
        {"linear", linear},
        {"continuousLoop", continuousLoop},
        ENGINE_EASING_ENTRIES(Quad) ENGINE_EASING_ENTRIES(Cubic) ENGINE_EASING_ENTRIES(Quart)
        ENGINE_EASING_ENTRIES(Quint) ENGINE_EASING_ENTRIES(Sine) ENGINE_EASING_ENTRIES(Expo)
        ENGINE_EASING_ENTRIES(Circ) ENGINE_EASING_ENTRIES(Back) ENGINE_EASING_ENTRIES(Elastic)
        ENGINE_EASING_ENTRIES(Bounce)
    };
#undef ENGINE_EASING_ENTRIES
    for (const auto& e : table)
        if (e.name == name) return e.fn;
    return nullptr;
}

}  // namespace engine::easing
