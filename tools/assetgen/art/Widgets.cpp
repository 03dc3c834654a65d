/*
 * Composes finished interface pieces from the shared shapes, looks, symbols and text: buttons,
 * panels, cards, titles, stars, hearts, bars and faces. Most are layered back to front, with a
 * painted base first and then rims, contents and shines, so the order of the calls is the stacking
 * order. The buttons, the panel and the card first shrink their box with insetForPaint to leave
 * room for the outline and shadow. Where a layer must not spill over, a Saved and a clip confine
 * it, and sizes follow from the box so that pieces scale as a whole.
 */
#include "art/Widgets.hpp"

#include <cmath>

#include "art/Paint.hpp"
#include "art/Palette.hpp"
#include "art/Text.hpp"

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The white rim just inside a plate's edge that makes it look pressed out of candy.
void rim(cairo_t* cr, const Path& inner, double width) { stroke(cr, inner, palette::white.alpha(0.55), width); }

}  // namespace

void roundButton(cairo_t* cr, Box box, const Color& color, Symbol symbol) {
    Box disc = insetForPaint(box).square();
    double r = disc.w / 2;
    // The colour converts to a Look by itself, which brings the default gloss, shadow, gradient
    // and size-based outline.
    paint(cr, circle(disc.cx(), disc.cy(), r), color);
    rim(cr, circle(disc.cx(), disc.cy(), r * 0.84), std::max(0.6, r * 0.07));
    drawSymbol(cr, symbol, Box::around(disc.cx(), disc.cy(), r * 1.2, r * 1.2), palette::white, color.darker(0.45));
}

void plateButton(cairo_t* cr, Box box, const Color& color, Symbol symbol, double radius, const std::string& text) {
    Box plate = insetForPaint(box);
    paint(cr, roundedRect(plate, radius), color);
    double inset = std::max(1.0, plate.h * 0.1);
    // The corner radius shrinks by the same inset, so the rim runs parallel to the plate's edge:
    // height 40 and radius 12 give an inset of 4 and a rim radius of 8. The lower bound keeps
    // nearly square corners from going negative.
    rim(cr, roundedRect(plate.inset(inset), std::max(0.0, radius - inset)), std::max(0.6, plate.h * 0.06));
    Box content = plate.inset(plate.h * 0.18);
    if (text.empty()) {
        drawSymbol(cr, symbol, content, palette::white, color.darker(0.45));
        return;
    }
    Box words = content;
    if (symbol != Symbol::None) {
        drawSymbol(cr, symbol, {content.x, content.y, content.h, content.h}, palette::white, color.darker(0.45));
        // The symbol takes a square as high as the content, and the words start 1.15 heights in,
        // leaving a gap of 0.15. Without a symbol the words get the full width.
        words = {content.x + content.h * 1.15, content.y, content.w - content.h * 1.15, content.h};
    }
    double size = fitText(cr, text, Font::Rounded, words.w, words.h * 0.8);
    Saved keep(cr);
    cairo_new_path(cr);
    textPath(cr, text, Font::Rounded, size, words.cx(), words.cy());
    setColor(cr, color.darker(0.45));
    cairo_set_line_width(cr, std::max(0.8, size * 0.12));
    // The outline goes first and the path is kept, so the white fill covers its inner half. At
    // size 20 the stroke is 2.4 wide and 1.2 of it stays visible.
    cairo_stroke_preserve(cr);
    setColor(cr, palette::white);
    cairo_fill(cr);
}

void dialogPanel(cairo_t* cr, Box box, const Color& frame, const Color& body, double bandHeight) {
    Box outer = insetForPaint(box);
    double r = outer.minSide() * 0.12;
    paint(cr, roundedRect(outer, r), frame);
    // The frame's thickness, at least 4 units. With a shorter side of 300, r is 36 and t is 13.5,
    // so the body's corners get a radius of 27.9.
    double t = std::max(4.0, outer.minSide() * 0.045);
    Box in = outer.inset(t);
    paint(cr, roundedRect(in, r - t * 0.6),
          Look(body).noShadow().noGloss().width(std::max(1.0, t * 0.35)).lineColor(frame.darker(0.35)));
    {
        // soft polka dots on the body, and the title band
        Saved keep(cr);
        cairo_new_path(cr);
        roundedRect(in, r - t * 0.6)(cr);
        cairo_clip(cr);
        double step = std::max(10.0, in.w / 11);
        // Both loops run past the far edge, so the shifted rows have no hole at the right or
        // bottom. The clip trims what sticks out.
        for (int row = 0; row * step < in.h + step; ++row)
            for (int col = 0; col * step < in.w + step; ++col) {
                double x = in.x + col * step + (row % 2 ? step / 2 : 0), y = in.y + row * step;
                fill(cr, circle(x, y, step * 0.12), body.darker(0.08));
            }
        // A height of zero or less means a panel without a title band.
        if (bandHeight > 0) {
            Box band{in.x, in.y, in.w, bandHeight};
            fill(cr, roundedRect(band.inset(in.w * 0.08, bandHeight * 0.12), bandHeight * 0.4), frame.lighter(0.55).alpha(0.8));
        }
    }
    double s = t * 1.6;
    for (auto [fx, fy] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}, {1.0, 1.0}}) {
        // The stars sit on the middle of the frame, half its thickness in from each corner. They
        // are painted after the block above has closed, so the body's clip no longer cuts them.
        double cx = outer.x + t * 0.5 + fx * (outer.w - t), cy = outer.y + t * 0.5 + fy * (outer.h - t);
        paint(cr, star(cx, cy, s, s * 0.45), Look(palette::yellow).noShadow());
    }
}

void gameCard(cairo_t* cr, Box box, const Color& background, const std::function<void(Box inner)>& scene) {
    Box outer = insetForPaint(box);
    double r = outer.w * 0.16;
    paint(cr, roundedRect(outer, r), Look(palette::white).lineColor(background.darker(0.55)));
    double t = outer.w * 0.05;
    Box in = outer.inset(t);
    // With an outer width of 200, r is 32 and t is 10, so the picture's corners get a radius of 25
    // inside the white border.
    double ri = r - t * 0.7;
    Saved keep(cr);
    cairo_new_path(cr);
    roundedRect(in, ri)(cr);
    cairo_clip(cr);
    setGradient(cr, 0, in.y, 0, in.bottom(), {{0, background.lighter(0.45)}, {1, background}});
    cairo_paint(cr);
    // The scene draws under the rounded clip and over the gradient, so it may run past `in`
    // without touching the border. It must leave cairo's save and restore calls balanced, as the
    // steps below build on this state.
    scene(in);
    // a glassy shine across the top left of the picture
    cairo_new_path(cr);
    cairo_move_to(cr, in.x, in.y);
    cairo_line_to(cr, in.x + in.w * 0.62, in.y);
    cairo_curve_to(cr, in.x + in.w * 0.4, in.y + in.h * 0.14, in.x + in.w * 0.16, in.y + in.h * 0.3, in.x, in.y + in.h * 0.5);
    cairo_close_path(cr);
    setColor(cr, palette::white.alpha(0.16));
    cairo_fill(cr);
    // The edge line is centred on the clip's border, so with the clip still set its outer half
    // would be cut away.
    cairo_reset_clip(cr);
    stroke(cr, roundedRect(in, ri), background.darker(0.4).alpha(0.5), std::max(1.0, t * 0.25));
}

void titleText(cairo_t* cr, const std::string& text, Box box, const Color& fillColor, const Color& outline) {
    // Fitting to only part of the box leaves room for the outline, which adds 0.16 of the font
    // size on each side.
    double size = fitText(cr, text, Font::Rounded, box.w * 0.86, box.h * 0.74);
    double ow = size * 0.16;
    Saved keep(cr);
    // shadow, outline, gradient fill, then a shine on the upper half
    cairo_new_path(cr);
    textPath(cr, text, Font::Rounded, size, box.cx(), box.cy() + ow * 0.6);
    setColor(cr, outline.darker(0.5).alpha(0.45));
    cairo_set_line_width(cr, ow * 2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    textPath(cr, text, Font::Rounded, size, box.cx(), box.cy());
    setColor(cr, outline);
    // Half of the stroke falls inside the letters and is covered by the fill, so ow is the width
    // that shows. Stroking the whole text before filling also keeps one letter's outline off its
    // neighbours.
    cairo_set_line_width(cr, ow * 2);
    cairo_stroke_preserve(cr);
    double x1, y1, x2, y2;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    // The gradient spans the real extents of the glyphs, so the full colour range shows whatever
    // letters are used.
    setGradient(cr, 0, y1, 0, y2, {{0, fillColor.lighter(0.45)}, {0.5, fillColor}, {1, fillColor.darker(0.1)}});
    cairo_fill_preserve(cr);
    // Clipping uses up the path, so the rectangle that follows starts a new one and tints only the
    // upper 42% of the letters.
    cairo_clip(cr);
    cairo_rectangle(cr, x1, y1, x2 - x1, (y2 - y1) * 0.42);
    setColor(cr, palette::white.alpha(0.35));
    cairo_fill(cr);
}

void goldStar(cairo_t* cr, double cx, double cy, double radius) {
    Path p = star(cx, cy, radius, radius * 0.5);
    paint(cr, p, Look(palette::gold).shade(0.42));
    // a shine on the upper left point
    fill(cr, ellipse(Box::around(cx - radius * 0.22, cy - radius * 0.18, radius * 0.22, radius * 0.14)),
         palette::white.alpha(0.6));
}

void emptyStar(cairo_t* cr, double cx, double cy, double radius) {
    // Uses the same centre, radius and 0.5 inner ratio as goldStar, so one can replace the other
    // in place. The smaller dark star, set slightly lower, makes it look hollow.
    paint(cr, star(cx, cy, radius, radius * 0.5),
          Look(palette::slate.alpha(0.55)).noGloss().lineColor(palette::slate.darker(0.3).alpha(0.8)));
    paint(cr, star(cx, cy + radius * 0.06, radius * 0.72, radius * 0.36),
          Look(palette::ink.alpha(0.22)).noOutline().noGloss().noShadow());
}

void fullHeart(cairo_t* cr, Box box) {
    paint(cr, heart(box), Look(palette::red).shade(0.45));
    fill(cr, ellipse(box.sub(0.16, 0.12, 0.22, 0.16)), palette::white.alpha(0.7));
}

void emptyHeart(cairo_t* cr, Box box) {
    paint(cr, heart(box), Look(palette::grey.alpha(0.6)).noGloss().lineColor(palette::slate));
}

void rainbowBar(cairo_t* cr, Box b, bool vertical) {
    Saved keep(cr);
    cairo_new_path(cr);
    roundedRect(b, b.minSide() / 2)(cr);
    // The gradient runs along one axis only, so the other coordinate is 0 at both ends. Six
    // colours make five equal steps, hence the stops 0.2 apart.
    double x1 = vertical ? 0 : b.right(), y1 = vertical ? b.bottom() : 0;
    const auto& r = palette::rainbow;
    setGradient(cr, vertical ? 0 : b.x, vertical ? b.y : 0, x1, y1,
                {{0, r[0]}, {0.2, r[1]}, {0.4, r[2]}, {0.6, r[3]}, {0.8, r[4]}, {1, r[5]}});
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    double t = b.minSide();
    // The shine lies off the middle, towards the left of a vertical bar or the top of a horizontal
    // one, and stops 2 units before each end.
    Box shine = vertical ? Box{b.x + t * 0.18, b.y + 2, t * 0.28, b.h - 4} : Box{b.x + 2, b.y + t * 0.15, b.w - 4, t * 0.3};
    fill(cr, roundedRect(shine, t * 0.14), palette::white.alpha(0.45));
}

void smile(cairo_t* cr, Box box, const Color& ink) {
    double e = box.minSide() * 0.13;
    fill(cr, ellipse(Box::around(box.x + box.w * 0.3, box.y + box.h * 0.36, e, e * 1.35)), ink);
    fill(cr, ellipse(Box::around(box.x + box.w * 0.7, box.y + box.h * 0.36, e, e * 1.35)), ink);
    // Both glints shift the same way, up and to the right, as if lit by one light; mirroring them
    // would break that.
    fill(cr, circle(box.x + box.w * 0.3 + e * 0.18, box.y + box.h * 0.36 - e * 0.3, e * 0.22), palette::white);
    fill(cr, circle(box.x + box.w * 0.7 + e * 0.18, box.y + box.h * 0.36 - e * 0.3, e * 0.22), palette::white);
    // With y pointing down, these angles trace the lower part of the circle, which gives a smile
    // rather than a frown.
    stroke(cr, [&](cairo_t* c) { cairo_arc(c, box.cx(), box.y + box.h * 0.52, box.w * 0.2, 0.15 * kPi, 0.85 * kPi); },
           ink, std::max(0.7, box.minSide() * 0.07));
    fill(cr, ellipse(Box::around(box.x + box.w * 0.16, box.y + box.h * 0.62, e * 1.5, e)), palette::rose.alpha(0.35));
    fill(cr, ellipse(Box::around(box.x + box.w * 0.84, box.y + box.h * 0.62, e * 1.5, e)), palette::rose.alpha(0.35));
}

}  // namespace assetgen
