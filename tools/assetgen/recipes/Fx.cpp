// The effects sheet (Assets/Images/Fx/FX): the seven-step "poof" of the washing tools, and
// the particle pictures. They are near-white because the particle presets tint them (or add
// them onto the scene), so a white picture takes any colour it is given.
#include <cmath>

#include "Recipes.hpp"
#include "art/Paint.hpp"
#include "art/Palette.hpp"

namespace assetgen {
namespace {

namespace p = palette;
constexpr double kPi = 3.14159265358979323846;

const Color kEdge = Color::hex(0xD9CCEB);  // a pale lilac rim, so white stays visible on white

// Step 1..7 of a puff: a flash, then a ring of cloud puffs that grows, thins and breaks up.
void poof(Canvas& c, int step) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    double t = (step - 1) / 6.0, cx = b.cx(), cy = b.cy(), R = b.minSide() / 2;
    double fade = std::clamp(1.0 - std::max(0.0, t - 0.45) * 1.5, 0.15, 1.0);
    glow(cr, cx, cy, R * (0.9 - 0.35 * t), p::white.alpha(0.95 * (1 - t * 0.85)));
    if (step <= 3) {
        // the first burst: a bright star with short rays
        double r = R * (0.45 + 0.12 * step);
        paint(cr, star(cx, cy, r, r * 0.45, 8, 22.5 * step), Look(p::white).lineColor(kEdge).width(std::max(0.8, R * 0.04)).noShadow());
    }
    int puffs = 9;
    double ring = R * (0.2 + 0.55 * t), size = R * (0.2 + 0.22 * std::sin(kPi * std::min(1.0, t * 1.2)));
    for (int i = 0; i < puffs; ++i) {
        double a = i * 2 * kPi / puffs + t * 0.6;
        double wobble = 1 + 0.12 * std::sin(i * 2.7 + step);
        double px = cx + ring * std::cos(a) * wobble, py = cy + ring * std::sin(a) * wobble;
        double r = size * (0.8 + 0.3 * std::sin(i * 1.9));
        if (t > 0.7 && i % 3 == 1) continue;  // the ring breaks up at the end
        paint(cr, circle(px, py, r), Look(p::white.alpha(fade)).lineColor(kEdge.alpha(fade)).width(std::max(0.8, r * 0.12)).noShadow());
    }
    for (int i = 0; i < 6; ++i) {
        double a = i * kPi / 3 + 0.5, d = R * (0.35 + 0.6 * t);
        sparkle(cr, cx + d * std::cos(a), cy + d * std::sin(a), R * (0.16 - 0.06 * t), p::yellow.lighter(0.6).alpha(fade));
    }
}

void particleHeart(Canvas& c) {
    Box b = insetForPaint(c.box()).fit(1.1, 1);
    paint(c.cr(), heart(b), Look(Color::hex(0xFFE3EF)).lineColor(p::pink).shade(0.2));
}

void particleCircle(Canvas& c) {
    Box b = c.box().square();
    glow(c.cr(), b.cx(), b.cy(), b.w / 2, p::white);
    stroke(c.cr(), circle(b.cx(), b.cy(), b.w * 0.32), p::white.alpha(0.9), b.w * 0.06);
}

void particleCloud(Canvas& c) {
    paint(c.cr(), cloud(insetForPaint(c.box())), Look(p::white).lineColor(kEdge).noShadow());
}

void particleStar(Canvas& c, bool small) {
    Box b = c.box();
    double r = b.minSide() / 2;
    glow(c.cr(), b.cx(), b.cy(), r, p::white.alpha(0.8));
    paint(c.cr(), star(b.cx(), b.cy() + r * 0.04, r * (small ? 0.7 : 0.78), r * 0.34), Look(p::white).lineColor(kEdge).width(std::max(0.8, r * 0.06)).noShadow());
    if (!small) sparkle(c.cr(), b.cx() + r * 0.55, b.cy() - r * 0.55, r * 0.22, p::white);
}

PictureRecipe step(int n) {
    return [n](Canvas& c) { poof(c, n); };
}

const PictureRecipes fx("FX", __FILE__, {
    {"ex1", step(1)}, {"ex2", step(2)}, {"ex3", step(3)}, {"ex4", step(4)}, {"ex5", step(5)}, {"ex6", step(6)}, {"ex7", step(7)},
    {"heart", particleHeart},
    {"particle-circle", particleCircle},
    {"particle-cloud", particleCloud},
    {"particle-star-small", [](Canvas& c) { particleStar(c, true); }},
    {"particle-star", [](Canvas& c) { particleStar(c, false); }},
});

}  // namespace
}  // namespace assetgen
