// The parental gate's pictures (common/Images/parent-gate/): the panel that asks a grown-up
// to multiply, its close button, the answer plates and the mark on a wrong answer.
#include <cmath>

#include "Recipes.hpp"
#include "art/Paint.hpp"
#include "art/Palette.hpp"
#include "art/Text.hpp"
#include "art/Widgets.hpp"

namespace assetgen {
namespace {

namespace p = palette;

// A white cross with a dark edge, for the close button and the wrong-answer mark.
void cross(cairo_t* cr, Box box, const Color& edge) {
    const double r = box.w / 2, arm = r * 0.5, width = r * 0.34;
    auto bars = [&](double w, const Color& color) {
        Saved keep(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, w);
        cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
        cairo_move_to(cr, box.cx() - arm, box.cy() - arm);
        cairo_line_to(cr, box.cx() + arm, box.cy() + arm);
        cairo_move_to(cr, box.cx() + arm, box.cy() - arm);
        cairo_line_to(cr, box.cx() - arm, box.cy() + arm);
        cairo_stroke(cr);
    };
    bars(width * 1.5, edge);
    bars(width, p::white);
}

void crossButton(Canvas& c, const Color& color) {
    Box b = c.box();
    roundButton(c.cr(), b, color, Symbol::None);
    cross(c.cr(), insetForPaint(b).square(), color.darker(0.45));
}

// A padlock standing in `box`: a grey shackle over a golden body with a keyhole.
void padlock(cairo_t* cr, Box box) {
    Space s(box, 100, 120);
    {
        Saved keep(cr);
        cairo_set_line_width(cr, s.S(14));
        cairo_set_source_rgba(cr, p::slate.r, p::slate.g, p::slate.b, 1);
        cairo_arc(cr, s.X(50), s.Y(48), s.S(28), M_PI, 2 * M_PI);
        cairo_line_to(cr, s.X(78), s.Y(62));
        cairo_move_to(cr, s.X(22), s.Y(62));
        cairo_line_to(cr, s.X(22), s.Y(48));
        cairo_stroke(cr);
    }
    paint(cr, roundedRect(s.at(8, 56, 84, 62), s.S(14)), p::gold);
    fill(cr, circle(s.X(50), s.Y(80), s.S(9)), p::ink);
    fill(cr, roundedRect(s.at(46, 82, 8, 22), s.S(4)), p::ink);
}

// The panel: a title band, a hint, and room for the question (right of the middle, below it)
// and the row of four answers near the bottom; the padlock stands left of the question.
void lockPanel(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    const double band = 64;
    dialogPanel(cr, b, p::blue, p::cream, band);
    Box title = insetForPaint(b).sub(0.2, 0, 0.6, 0);
    title.y = b.y + 10;
    title.h = band - 16;
    titleText(cr, "For grown-ups", title, p::white, p::blue.darker(0.45));
    drawLabel(cr, "Tap the right answer", Font::Plain, 20, b.cx(), b.y + band + 34, p::slate);
    padlock(cr, Box::around(b.x + 105, b.cy() + 48, 70, 84));
}

const PictureRecipes gate("ParentGate", __FILE__, {
    {"parent_lock", lockPanel},
    {"pl_close", [](Canvas& c) { crossButton(c, p::purple); }},
    {"answer-button", [](Canvas& c) { plateButton(c.cr(), c.box(), p::yellow, Symbol::None, c.box().h * 0.3); }},
    {"button_error", [](Canvas& c) { crossButton(c, p::red); }},
});

}  // namespace
}  // namespace assetgen
