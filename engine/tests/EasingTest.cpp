// Every curve against its closed form at t/d = 0, .25, .5, .75, 1, on a change that does not
// start at 0 and is not 1 long, so that a curve that forgets b or c shows.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "engine/Easing.hpp"

namespace {

using namespace engine;
constexpr double kPi = std::numbers::pi;

// Closed forms over u = t/d, for b = 0 and c = 1.
using Form = std::function<double(double)>;

// Four arcs of one parabola, 7.5625 being 2.75 squared. Each later arc is shifted to its own low
// point and raised, and neighbours meet at 1. For u = 0.5 the second applies: 2.75 * 0.5 - 1.5 =
// -0.125, squared 0.015625, plus 0.75 gives 0.765625.
double bounceOutForm(double u) {
    if (u < 1 / 2.75) return 7.5625 * u * u;
    if (u < 2 / 2.75) { u -= 1.5 / 2.75; return 7.5625 * u * u + 0.75; }
    if (u < 2.5 / 2.75) { u -= 2.25 / 2.75; return 7.5625 * u * u + 0.9375; }
    u -= 2.625 / 2.75;
    return 7.5625 * u * u + 0.984375;
}
// A sine of period 0.3 that grows by powers of two towards the end. The start needs its own case
// because the formula gives about -0.0005 at u = 0, not 0.
double elasticInForm(double u) {
    if (u == 0) return 0;
    if (u == 1) return 1;
    const double p = 0.3, s = p / 4;
    return -std::pow(2, 10 * (u - 1)) * std::sin(((u - 1) - s) * 2 * kPi / p);
}
// The in curve turned round, equal to 1 - in(1 - u). Here the far end needs the special case, as
// the formula gives about 1.0005 at u = 1. At u = s the sine is 0 and the curve first crosses 1.
double elasticOutForm(double u) {
    if (u == 0) return 0;
    if (u == 1) return 1;
    const double p = 0.3, s = p / 4;
    return std::pow(2, -10 * u) * std::sin((u - s) * 2 * kPi / p) + 1;
}
// The term with s pulls the curve below 0 before it rises: at u = 0.25 it is 0.0625 * (0.6754 -
// 1.7016), about -0.064.
double backInForm(double u, double s = 1.70158) { return u * u * ((s + 1) * u - s); }
// The same curve turned round, 1 - in(1 - u), so it passes 1 by as much as the other dips below 0.
double backOutForm(double u, double s = 1.70158) { const double v = u - 1; return v * v * ((s + 1) * v + s) + 1; }

// The out-in form of a curve: the out curve over the first half, the in curve over the second.
Form outIn(Form out, Form in) {
    // Each half is squeezed to half its time and height, and both give 0.5 in the middle. For quad
    // at u = 0.25 that is out(0.5) / 2 = 0.375. The forms are captured by value because the result
    // outlives the parameters.
    return [out, in](double u) { return u < 0.5 ? out(2 * u) / 2 : 0.5 + in(2 * u - 1) / 2; };
}

struct Curve {
    // Also the key that easing::byName must accept for this curve, so the spelling matters beyond
    // the messages.
    const char* name;
    // The engine's function, called with time, duration, start and change.
    Easing fn;
    Form form;
};

// One row puts a curve under the closed form, exact end and name lookup tests. continuousLoop is
// tested apart since it ends at b, not at b + c, and would fail the exact end check.
const Curve kCurves[] = {
    {"linear", easing::linear, [](double u) { return u; }},
    {"inQuad", easing::inQuad, [](double u) { return u * u; }},
    {"outQuad", easing::outQuad, [](double u) { return -u * (u - 2); }},
    {"inOutQuad", easing::inOutQuad, [](double u) { const double v = 2 * u; return v < 1 ? v * v / 2 : -((v - 1) * (v - 3) - 1) / 2; }},
    {"outInQuad", easing::outInQuad, outIn([](double u) { return -u * (u - 2); }, [](double u) { return u * u; })},
    {"inCubic", easing::inCubic, [](double u) { return u * u * u; }},
    {"outCubic", easing::outCubic, [](double u) { const double v = u - 1; return v * v * v + 1; }},
    {"inOutCubic", easing::inOutCubic, [](double u) { double v = 2 * u; if (v < 1) return v * v * v / 2; v -= 2; return (v * v * v + 2) / 2; }},
    {"outInCubic", easing::outInCubic, outIn([](double u) { const double v = u - 1; return v * v * v + 1; }, [](double u) { return u * u * u; })},
    {"inQuart", easing::inQuart, [](double u) { return std::pow(u, 4); }},
    {"outQuart", easing::outQuart, [](double u) { return 1 - std::pow(u - 1, 4); }},
    {"inOutQuart", easing::inOutQuart, [](double u) { const double v = 2 * u; return v < 1 ? std::pow(v, 4) / 2 : -(std::pow(v - 2, 4) - 2) / 2; }},
    {"outInQuart", easing::outInQuart, outIn([](double u) { return 1 - std::pow(u - 1, 4); }, [](double u) { return std::pow(u, 4); })},
    {"inQuint", easing::inQuint, [](double u) { return std::pow(u, 5); }},
    {"outQuint", easing::outQuint, [](double u) { return std::pow(u - 1, 5) + 1; }},
    {"inOutQuint", easing::inOutQuint, [](double u) { const double v = 2 * u; return v < 1 ? std::pow(v, 5) / 2 : (std::pow(v - 2, 5) + 2) / 2; }},
    {"outInQuint", easing::outInQuint, outIn([](double u) { return std::pow(u - 1, 5) + 1; }, [](double u) { return std::pow(u, 5); })},
    {"inSine", easing::inSine, [](double u) { return 1 - std::cos(u * kPi / 2); }},
    {"outSine", easing::outSine, [](double u) { return std::sin(u * kPi / 2); }},
    {"inOutSine", easing::inOutSine, [](double u) { return -(std::cos(kPi * u) - 1) / 2; }},
    {"outInSine", easing::outInSine, outIn([](double u) { return std::sin(u * kPi / 2); }, [](double u) { return 1 - std::cos(u * kPi / 2); })},
    {"inExpo", easing::inExpo, [](double u) { return u == 0 ? 0 : std::pow(2, 10 * (u - 1)); }},
    {"outExpo", easing::outExpo, [](double u) { return u == 1 ? 1 : 1 - std::pow(2, -10 * u); }},
    {"inOutExpo", easing::inOutExpo, [](double u) {
         // Without this the powers of two would miss the ends by about 0.0005, since they never
         // reach 0.
         if (u == 0 || u == 1) return u;
         const double v = 2 * u;
         return v < 1 ? std::pow(2, 10 * (v - 1)) / 2 : (2 - std::pow(2, -10 * (v - 1))) / 2;
     }},
    {"outInExpo", easing::outInExpo, outIn([](double u) { return u == 1 ? 1 : 1 - std::pow(2, -10 * u); },
                                           [](double u) { return u == 0 ? 0 : std::pow(2, 10 * (u - 1)); })},
    {"inCirc", easing::inCirc, [](double u) { return -(std::sqrt(1 - u * u) - 1); }},
    {"outCirc", easing::outCirc, [](double u) { const double v = u - 1; return std::sqrt(1 - v * v); }},
    {"inOutCirc", easing::inOutCirc, [](double u) {
         double v = 2 * u;
         if (v < 1) return -(std::sqrt(1 - v * v) - 1) / 2;
         // Moves the second half to the range -1 to 0, which keeps the root's argument from going
         // negative. At u = 0.75, v becomes -0.5 and the result is about 0.933.
         v -= 2;
         return (std::sqrt(1 - v * v) + 1) / 2;
     }},
    {"outInCirc", easing::outInCirc, outIn([](double u) { const double v = u - 1; return std::sqrt(1 - v * v); },
                                           [](double u) { return -(std::sqrt(1 - u * u) - 1); })},
    {"inBack", easing::inBack, [](double u) { return backInForm(u); }},
    {"outBack", easing::outBack, [](double u) { return backOutForm(u); }},
    {"inOutBack", easing::inOutBack, [](double u) {
         // The pull is made 1.525 times stronger than in the single curves, about 2.595, so the
         // dip is still clear at half height: close to -0.1 at u = 0.25.
         const double s = 1.70158 * 1.525, v = 2 * u;
         if (v < 1) return v * v * ((s + 1) * v - s) / 2;
         const double w = v - 2;
         return (w * w * ((s + 1) * w + s) + 2) / 2;
     }},
    {"outInBack", easing::outInBack, outIn([](double u) { return backOutForm(u); }, [](double u) { return backInForm(u); })},
    {"inElastic", easing::inElastic, elasticInForm},
    {"outElastic", easing::outElastic, elasticOutForm},
    {"inOutElastic", easing::inOutElastic, [](double u) {
         if (u == 0 || u == 1) return u;
         // The period is 1.5 times longer than in the single curves, and v runs from -1 to 1. The
         // halves meet at v = 0, where the sine is -1 and both give 0.5.
         const double p = 0.3 * 1.5, s = p / 4, v = 2 * u - 1;
         if (v < 0) return -0.5 * std::pow(2, 10 * v) * std::sin((v - s) * 2 * kPi / p);
         return std::pow(2, -10 * v) * std::sin((v - s) * 2 * kPi / p) * 0.5 + 1;
     }},
    {"outInElastic", easing::outInElastic, outIn(elasticOutForm, elasticInForm)},
    {"inBounce", easing::inBounce, [](double u) { return 1 - bounceOutForm(1 - u); }},
    {"outBounce", easing::outBounce, bounceOutForm},
    {"inOutBounce", easing::inOutBounce, [](double u) {
         // Two bounces at half size. At u = 0.25 the first half gives (1 - 0.765625) / 2, about
         // 0.117.
         return u < 0.5 ? (1 - bounceOutForm(1 - 2 * u)) / 2 : bounceOutForm(2 * u - 1) / 2 + 0.5;
     }},
    {"outInBounce", easing::outInBounce, outIn(bounceOutForm, [](double u) { return 1 - bounceOutForm(1 - u); })},
};

TEST(EasingCurves, MatchClosedFormsAtSamplePoints) {
    const double d = 400, b = -30, c = 250;
    for (const auto& curve : kCurves) {
        // These fractions are exact in binary, so u * d carries no rounding of its own, and 0.5
        // tests the seam of the two-part curves.
        for (double u : {0.0, 0.25, 0.5, 0.75, 1.0}) {
            const double expected = b + c * curve.form(u);
            EXPECT_NEAR(curve.fn(u * d, d, b, c), expected, 1e-9) << curve.name << " at t/d = " << u;
        }
    }
}

TEST(EasingCurves, LandExactlyOnTheEnds) {
    // A tween applies the curve at t = d for its end value: it must be b + c to the last bit.
    for (const auto& curve : kCurves) {
        EXPECT_EQ(curve.fn(0, 300, 0.1, 0.7), 0.1) << curve.name;
        // The expected value is written as the same sum the curve should form, not as 0.8, because
        // the two need not be the same double.
        EXPECT_EQ(curve.fn(300, 300, 0.1, 0.7), 0.1 + 0.7) << curve.name;
        // A duration of 0 would make t/d a division of zero by zero. The end value, 5 + 2, is
        // expected here.
        EXPECT_EQ(curve.fn(0, 0, 5, 2), 7) << curve.name << " with no duration ends at once";
    }
}

TEST(EasingCurves, KnownOvershoots) {
    // Back dips below the start; elastic and bounce keep their shapes' landmarks.
    EXPECT_LT(easing::inBack(0.25, 1, 0, 1), 0);
    // The mirror of the check above: the out curve is about 1.064 here.
    EXPECT_GT(easing::outBack(0.75, 1, 0, 1), 1);
    EXPECT_NEAR(easing::outBounce(1 / 2.75, 1, 0, 1), 1.0, 1e-12);  // first bounce touches the end
    EXPECT_NEAR(easing::outElastic(0.075, 1, 0, 1), 1.0, 1e-12);  // crosses the end after a quarter period
}

TEST(EasingCurves, ContinuousLoopGoesThereAndBack) {
    // Start, peak and finish are 10, 30 and 10: the whole change is reached at half the duration
    // and taken back by its end, with the midway value 20 on both sides.
    EXPECT_DOUBLE_EQ(easing::continuousLoop(0, 1000, 10, 20), 10);
    EXPECT_NEAR(easing::continuousLoop(250, 1000, 10, 20), 20, 1e-12);
    EXPECT_DOUBLE_EQ(easing::continuousLoop(500, 1000, 10, 20), 30);
    EXPECT_NEAR(easing::continuousLoop(750, 1000, 10, 20), 20, 1e-12);
    EXPECT_NEAR(easing::continuousLoop(1000, 1000, 10, 20), 10, 1e-12);
}

TEST(EasingCurves, ByName) {
    // Compares the functions themselves, so a name that leads to a similar but different curve
    // fails.
    for (const auto& curve : kCurves) EXPECT_EQ(easing::byName(curve.name), curve.fn) << curve.name;
    EXPECT_EQ(easing::byName("continuousLoop"), &easing::continuousLoop);
    // Near misses must not match: other capitals, an added prefix or a trailing space give a null
    // pointer, so a caller has to test the result before using it.
    for (const char* unknown : {"", "OutExpo", "outexpo", "easeOutExpo", "inOutQuad "})
        EXPECT_EQ(easing::byName(unknown), nullptr) << '"' << unknown << '"';
}

}  // namespace
