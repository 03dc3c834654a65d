/*
 * Paints backdrop layers straight onto the caller's cairo context, each fitted to the box or
 * centre it is given. Larger areas are built here from gradients, clips and arcs, while clouds,
 * hills, dots and flowers go through the shared paint, fill and glow helpers. Functions that
 * change the clip or the source hold a Saved for their whole body, so layers can be stacked in any
 * order. The seeded pieces take their positions and sizes from the caller's Random, so the number
 * and order of draws decide what a given seed looks like.
 */
#include "art/Scenery.hpp"

#include <cmath>

#include "art/Characters.hpp"
#include "art/Paint.hpp"
#include "art/Palette.hpp"

namespace assetgen {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

void skyGradient(cairo_t* cr, Box b, const Color& top, const Color& bottom) {
    Saved keep(cr);
    setGradient(cr, 0, b.y, 0, b.bottom(), {{0, top}, {1, bottom}});
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    cairo_fill(cr);
}

void sunRays(cairo_t* cr, Box b, double cx, double cy, const Color& c, int rays) {
    Saved keep(cr);
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    cairo_clip(cr);
    // The rays are 1.2 box diagonals long, but the gradient reaches zero alpha at 0.6 of that
    // (0.72 diagonals) and stays clear beyond it. The far ends of the wedges are therefore never
    // seen as edges.
    double r = std::hypot(b.w, b.h) * 1.2;
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r * 0.6);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_new_path(cr);
    for (int i = 0; i < rays; ++i) {
        // w is half a ray's angle, so a ray covers 55% of its slot: with 14 rays the slots are
        // about 25.7 degrees and each ray about 14.1.
        double a = i * 2 * kPi / rays, w = kPi / rays * 0.55;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + r * std::cos(a - w), cy + r * std::sin(a - w));
        cairo_line_to(cr, cx + r * std::cos(a + w), cy + r * std::sin(a + w));
        cairo_close_path(cr);
    }
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this only gives up ours.
    cairo_pattern_destroy(g);
}

void hill(cairo_t* cr, Box b, double top, double waves, double phase, const Color& color) {
    Path p = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        // The shape starts 10 units outside the box at the left, right and bottom, which puts the
        // outline on those sides beyond the box. Only the wavy top edge shows inside it.
        cairo_move_to(c, b.x - 10, b.bottom() + 10);
        const int steps = 48;
        for (int i = 0; i <= steps; ++i) {
            double x = b.x - 10 + (b.w + 20) * i / steps;
            // `waves` counts the full sine periods over the widened span, and the swing is 3% of
            // the box height: 6 units either way for a height of 200.
            double y = b.y + top + std::sin(phase + i * waves * 2 * kPi / steps) * b.h * 0.03;
            cairo_line_to(c, x, y);
        }
        cairo_line_to(c, b.right() + 10, b.bottom() + 10);
        cairo_close_path(c);
    };
    paint(cr, p, Look(color).width(std::max(1.0, b.w * 0.004)).noShadow().noGloss());
}

void rainbowArc(cairo_t* cr, double cx, double cy, double radius, double band) {
    Saved keep(cr);
    // One sixth per entry of palette::rainbow, red outermost. With radius 100 and band 60, w is
    // 10, red is centred on radius 95 and purple on 45.
    double w = band / 6;
    for (int i = 0; i < 6; ++i) {
        Color c = palette::rainbow[i].lighter(0.15);
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, radius - w * (i + 0.5), kPi, 2 * kPi);
        setColor(cr, c.alpha(0.85));
        // Slightly wider than its share, so neighbouring bands overlap and no seam shows between
        // them.
        cairo_set_line_width(cr, w * 1.05);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        cairo_stroke(cr);
    }
}

void fluffyCloud(cairo_t* cr, Box b, double alpha) {
    paint(cr, cloud(b), Look(palette::white.alpha(alpha)).width(std::max(0.8, b.h * 0.04)).lineColor(palette::sky.darker(0.15).alpha(0.6 * alpha)).noShadow());
}

void water(cairo_t* cr, Box b, const Color& color, double waveSize) {
    Saved keep(cr);
    skyGradient(cr, b, color.lighter(0.2), color.darker(0.1));
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    cairo_clip(cr);
    // At least two rows, however low the box. A height of 100 with waveSize 10 gives 100 / 22 = 4
    // rows, centred at 12.5, 37.5, 62.5 and 87.5.
    int rows = std::max(2, static_cast<int>(b.h / (waveSize * 2.2)));
    for (int r = 0; r < rows; ++r) {
        double y = b.y + (r + 0.5) * b.h / rows;
        // Odd rows start one waveSize further left, a third of the spacing, so the crests don't
        // line up in columns.
        double off = (r % 2) * waveSize;
        for (double x = b.x - off; x < b.right() + waveSize; x += waveSize * 3) {
            stroke(cr, [&](cairo_t* c) { cairo_arc(c, x, y, waveSize * 0.6, 1.15 * kPi, 1.85 * kPi); },
                   palette::white.alpha(0.45), std::max(0.6, waveSize * 0.18));
        }
    }
}

void starrySky(cairo_t* cr, Box b, Random& random, int stars) {
    skyGradient(cr, b, palette::night, Color::hex(0x4B3C9E));
    for (int i = 0; i < stars; ++i) {
        double x = random.uniform(b.x, b.right()), y = random.uniform(b.y, b.bottom());
        // On a box whose shorter side is 100, r runs from 0.8 to 2. Every fourth star becomes a
        // sparkle, and only the plain dots draw a further random number for their alpha.
        double r = random.uniform(0.4, 1.0) * b.minSide() * 0.02;
        if (i % 4 == 0)
            sparkle(cr, x, y, r * 2.2, palette::yellow.lighter(0.5));
        else
            fill(cr, circle(x, y, r * 0.6), palette::white.alpha(random.uniform(0.5, 1.0)));
    }
}

void bokeh(cairo_t* cr, Box b, Random& random, int count, const Color& color) {
    for (int i = 0; i < count; ++i) {
        double x = random.uniform(b.x, b.right()), y = random.uniform(b.y, b.bottom());
        double r = random.uniform(0.02, 0.07) * b.w;
        glow(cr, x, y, r, color.alpha(random.uniform(0.2, 0.45)));
    }
}

void grass(cairo_t* cr, Box b, const Color& color, Random& random, int flowers) {
    Saved keep(cr);
    double tuft = b.h * 0.35;
    for (double x = b.x; x < b.right(); x += tuft * 0.9) {
        double h = tuft * random.uniform(0.7, 1.2);
        // A tuft is a triangle standing 0.6 tuft below the box's top. Its height is 0.7 to 1.2
        // tuft, so the tip rises 0.1 to 0.6 tuft above the box.
        fill(cr, polygon({{x - tuft * 0.3, b.y + tuft * 0.6}, {x, b.y + tuft * 0.6 - h}, {x + tuft * 0.3, b.y + tuft * 0.6}}),
             color.lighter(0.15));
    }
    for (int i = 0; i < flowers; ++i) {
        // Each flower stays in the middle 60% of its own slot, which spreads them along the strip.
        // With no flowers the loop is skipped and the division is never reached.
        double x = b.x + (i + random.uniform(0.2, 0.8)) * b.w / flowers;
        double y = b.y + random.uniform(0.2, 0.9) * b.h;
        flower(cr, x, y, b.h * random.uniform(0.12, 0.18), palette::rainbow[random.range(0, 5)].lighter(0.3));
    }
}

}  // namespace assetgen
