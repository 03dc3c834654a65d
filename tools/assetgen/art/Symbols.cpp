/*
 * Turns a symbol, or a name that hints at one, into a painted button sign. Each sign is built as a
 * Path closure in a unit square laid over the target box, so the coordinates are fractions of its
 * side. drawSymbol sets up that square and one flat outlined look, picks the builder and paints
 * the result. The left, up and down arrows reuse the right-pointing shape through a turned frame,
 * and the jump signs skip the square because they are wider than tall.
 */
#include "art/Symbols.hpp"

#include <cmath>

#include "art/Paint.hpp"

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Every symbol is drawn in a 1 x 1 design space: X(0.5) is the middle of its square.
using Square = Space;

// The shape is symmetric about y = 0.5, so mirroring it gives a true left arrow, and quarter turns
// give up and down.
Path arrowRight(const Square& q) {
    return polygon(q, {{0.14, 0.39}, {0.50, 0.39}, {0.50, 0.18}, {0.88, 0.50}, {0.50, 0.82}, {0.50, 0.61}, {0.14, 0.61}});
}

// A band bent at the tip: the outer edge turns at x = 0.80 and the inner one at 0.58. The short
// upright ends, from 0.16 to 0.22 and from 0.78 to 0.84, blunt the two arms.
Path chevronRight(const Square& q) {
    return polygon(q, {{0.30, 0.16}, {0.46, 0.16}, {0.80, 0.50}, {0.46, 0.84}, {0.30, 0.84}, {0.30, 0.78}, {0.58, 0.50}, {0.30, 0.22}});
}

// A path drawn in a turned frame (quarter turns about the square's centre, or mirrored).
Path turned(const Square& q, Path p, double degrees, bool mirror = false) {
    // Captures the square and the path by value, because the closure runs only later, when the
    // shape is painted.
    return [=](cairo_t* cr) {
        cairo_save(cr);
        // The calls act on a point in reverse order: centre to origin, mirror, turn, then back. At
        // -90 degrees the arrow tip (0.88, 0.50) lies 0.38 right of the centre and lands 0.38
        // above it, at (0.50, 0.12), since positive angles run clockwise with y pointing down.
        cairo_translate(cr, q.X(0.5), q.Y(0.5));
        cairo_rotate(cr, degrees * kPi / 180);
        if (mirror) cairo_scale(cr, -1, 1);
        cairo_translate(cr, -q.X(0.5), -q.Y(0.5));
        p(cr);
        // The current path is not part of cairo's saved state, so the turned points stay while the
        // frame goes back. The outline is then stroked in the caller's untouched frame.
        cairo_restore(cr);
    };
}

Path home(const Square& q) {
    return polygon(q, {{0.50, 0.13}, {0.90, 0.50}, {0.77, 0.50}, {0.77, 0.86}, {0.58, 0.86}, {0.58, 0.64},
                       {0.42, 0.64}, {0.42, 0.86}, {0.23, 0.86}, {0.23, 0.50}, {0.10, 0.50}});
}

Path replay(const Square& q) {
    return [q](cairo_t* cr) {
        // a thick ring open at the top left, turning clockwise, the head at its open end
        double cx = q.X(0.5), cy = q.Y(0.55), mid = q.S(0.25), half = q.S(0.075);
        // From -60 degrees clockwise to 200 degrees, a sweep of 260 that leaves a gap of 100 over
        // the top left.
        double a0 = -kPi / 3, a1 = kPi * 200 / 180;
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, mid + half, a0, a1);
        // Going back along the inner radius joins both arcs into one closed band, from radius
        // 0.175 to 0.325 of the square.
        cairo_arc_negative(cr, cx, cy, mid - half, a1, a0);
        cairo_close_path(cr);
        double nx = std::cos(a1), ny = std::sin(a1);  // outward at the open end
        double tx = -ny, ty = nx;                    // clockwise along the ring
        double hx = cx + mid * nx, hy = cy + mid * ny, wide = q.S(0.17), len = q.S(0.2);
        cairo_new_sub_path(cr);
        // The head's base sits 0.02 back from the ring's end, so the two overlap and no gap opens
        // between them. The head runs clockwise like the outer arc, so under cairo's default
        // winding rule the overlap stays filled.
        cairo_move_to(cr, hx + nx * wide - tx * q.S(0.02), hy + ny * wide - ty * q.S(0.02));
        cairo_line_to(cr, hx + tx * len, hy + ty * len);
        cairo_line_to(cr, hx - nx * wide - tx * q.S(0.02), hy - ny * wide - ty * q.S(0.02));
        cairo_close_path(cr);
    };
}

Path pause(const Square& q) {
    // The bars span 0.24 to 0.43 and 0.57 to 0.76, mirrored about the middle with a gap of 0.14.
    return both(roundedRect(q.at(0.24, 0.2, 0.19, 0.6), q.S(0.06)), roundedRect(q.at(0.57, 0.2, 0.19, 0.6), q.S(0.06)));
}

// The corners average x = 0.49, so the triangle's weight sits near the middle even though its
// extent, 0.32 to 0.84, leans right.
Path play(const Square& q) { return polygon(q, {{0.32, 0.18}, {0.84, 0.50}, {0.32, 0.82}}); }

Path info(const Square& q) {
    return both(circle(q.X(0.5), q.Y(0.24), q.S(0.1)), roundedRect(q.at(0.4, 0.41, 0.2, 0.43), q.S(0.06)));
}

Path note(const Square& q) {
    return [q](cairo_t* cr) {
        ellipse(q.at(0.18, 0.62, 0.26, 0.2))(cr);
        ellipse(q.at(0.56, 0.54, 0.26, 0.2))(cr);
        // The stems end flush with the right side of their heads: 0.36 + 0.08 and 0.18 + 0.26 both
        // give 0.44, and on the second note both sums give 0.82. Moving a head means moving its
        // stem and the beam too.
        cairo_rectangle(cr, q.X(0.36), q.Y(0.22), q.S(0.08), q.S(0.5));
        cairo_rectangle(cr, q.X(0.74), q.Y(0.14), q.S(0.08), q.S(0.5));
        cairo_new_sub_path(cr);
        cairo_move_to(cr, q.X(0.36), q.Y(0.22));
        cairo_line_to(cr, q.X(0.82), q.Y(0.12));
        cairo_line_to(cr, q.X(0.82), q.Y(0.26));
        cairo_line_to(cr, q.X(0.36), q.Y(0.36));
        cairo_close_path(cr);
    };
}

Path like(const Square& q) {
    return [q](cairo_t* cr) {
        roundedRect(q.at(0.32, 0.42, 0.48, 0.42), q.S(0.1))(cr);   // the fist
        roundedRect(q.at(0.14, 0.44, 0.14, 0.40), q.S(0.04))(cr);  // the cuff
        cairo_new_sub_path(cr);                                      // the thumb
        // The thumb's foot, at y 0.46 and 0.44, lies below the fist's top edge at 0.42, so the two
        // shapes overlap.
        cairo_move_to(cr, q.X(0.34), q.Y(0.46));
        cairo_line_to(cr, q.X(0.44), q.Y(0.16));
        cairo_curve_to(cr, q.X(0.50), q.Y(0.08), q.X(0.62), q.Y(0.14), q.X(0.58), q.Y(0.26));
        cairo_line_to(cr, q.X(0.54), q.Y(0.44));
        cairo_close_path(cr);
    };
}

Path apps(const Square& q) {
    // Tiles of 0.3 at 0.16 and 0.54 leave a margin of 0.16 on every side and a gap of 0.08 between
    // them.
    Path p = roundedRect(q.at(0.16, 0.16, 0.3, 0.3), q.S(0.08));
    p = both(p, roundedRect(q.at(0.54, 0.16, 0.3, 0.3), q.S(0.08)));
    p = both(p, roundedRect(q.at(0.16, 0.54, 0.3, 0.3), q.S(0.08)));
    return both(p, roundedRect(q.at(0.54, 0.54, 0.3, 0.3), q.S(0.08)));
}

Path menu(const Square& q) {
    // The radius is half the bar's height, which makes the ends fully round. The bars are 0.21
    // apart from top to top, leaving gaps of 0.07.
    Path p = roundedRect(q.at(0.18, 0.22, 0.64, 0.14), q.S(0.07));
    p = both(p, roundedRect(q.at(0.18, 0.43, 0.64, 0.14), q.S(0.07)));
    return both(p, roundedRect(q.at(0.18, 0.64, 0.64, 0.14), q.S(0.07)));
}

// A hop: a curved arrow over one (or two) arcs, as wide as the box allows (up to 2:1).
Path hops(Box box, int count) {
    return [box, count](cairo_t* cr) {
        Box b = box.fit(count == 1 ? 1.5 : 2.0, 1);
        // t is the line's thickness, and one t is kept free on the left and right. For a fitted
        // box of 150 x 100 and one hop, t is 13, the span 124 and the radius 62, exactly the
        // height cap below; two hops in 200 x 100 get a span of 87 and a radius of 43.5.
        double t = b.h * 0.13, span = (b.w - t * 2) / count, r = span / 2, base = b.y + b.h * 0.82;
        for (int i = 0; i < count; ++i) {
            double cx = b.x + t + span * (i + 0.5);
            double rr = std::min(r, b.h * 0.62);
            cairo_new_sub_path(cr);
            // The arc runs over the top and stops at 0.97 of the full turn, about 11 degrees
            // before the base line. The inner arc then returns the other way to close the band.
            cairo_arc(cr, cx, base, rr + t / 2, kPi, 2 * kPi * 0.97);
            cairo_arc_negative(cr, cx, base, rr - t / 2, 2 * kPi * 0.97, kPi);
            cairo_close_path(cr);
            // Only the last hop gets the arrowhead, pointing down where the arc would land.
            if (i == count - 1) {
                double ex = cx + rr;
                cairo_new_sub_path(cr);
                cairo_move_to(cr, ex - t * 1.5, base - t * 0.6);
                cairo_line_to(cr, ex + t * 1.5, base - t * 0.6);
                cairo_line_to(cr, ex, base + t * 1.3);
                cairo_close_path(cr);
            }
        }
    };
}

}  // namespace

void drawSymbol(cairo_t* cr, Symbol symbol, Box box, const Color& color, const Color& line) {
    Square q(box.square(), 1, 1);
    // The outline is 4.5% of the square's side but at least 0.6: a side of 40 gives 1.8, while a
    // side of 10 would give 0.45 and is raised to 0.6.
    Look look = Look(color).flat().lineColor(line).width(std::max(0.6, q.box.w * 0.045));
    // There is no default case, so a new Symbol without its own case draws nothing. Compilers that
    // check switches over enums can point it out.
    switch (symbol) {
        case Symbol::None: return;
        case Symbol::Play: paint(cr, play(q), look); return;
        case Symbol::Pause: paint(cr, pause(q), look); return;
        case Symbol::Home: paint(cr, home(q), look); return;
        case Symbol::Replay: paint(cr, replay(q), look); return;
        case Symbol::Info: paint(cr, info(q), look); return;
        case Symbol::ArrowRight: paint(cr, arrowRight(q), look); return;
        case Symbol::ArrowLeft: paint(cr, turned(q, arrowRight(q), 0, true), look); return;
        case Symbol::ArrowUp: paint(cr, turned(q, arrowRight(q), -90), look); return;
        case Symbol::ArrowDown: paint(cr, turned(q, arrowRight(q), 90), look); return;
        case Symbol::ChevronRight: paint(cr, chevronRight(q), look); return;
        case Symbol::ChevronLeft: paint(cr, turned(q, chevronRight(q), 0, true), look); return;
        // A five-pointed star reaches further up than down, so its centre sits at 0.53: the tips
        // then run from 0.11 to about 0.87.
        case Symbol::Star: paint(cr, star(q.X(0.5), q.Y(0.53), q.S(0.42), q.S(0.2)), look); return;
        case Symbol::Heart: paint(cr, heart(q.at(0.14, 0.2, 0.72, 0.64)), look); return;
        case Symbol::MusicOn: paint(cr, note(q), look); return;
        case Symbol::MusicOff:
            paint(cr, note(q), look);
            // The bar is a second paint on top of the note, so its own outline sets it apart. The
            // turn of 45 degrees runs it from top left to bottom right.
            paint(cr, turned(q, roundedRect(q.at(0.06, 0.44, 0.88, 0.12), q.S(0.06)), 45), look);
            return;
        case Symbol::Like: paint(cr, like(q), look); return;
        case Symbol::Apps: paint(cr, apps(q), look); return;
        case Symbol::Menu: paint(cr, menu(q), look); return;
        case Symbol::Globe: {
            // The radius of 0.36 puts the disc's edge at 0.14 and 0.86, the numbers the meridian
            // ellipse and the cross lines below end on. Change them together.
            paint(cr, circle(q.X(0.5), q.Y(0.5), q.S(0.36)), look);
            Color c = line.alpha(0.8);
            double w = q.S(0.05);
            stroke(cr, ellipse(q.at(0.34, 0.14, 0.32, 0.72)), c, w);
            stroke(cr, [&](cairo_t* c2) {
                cairo_move_to(c2, q.X(0.14), q.Y(0.5));
                cairo_line_to(c2, q.X(0.86), q.Y(0.5));
                cairo_move_to(c2, q.X(0.5), q.Y(0.14));
                cairo_line_to(c2, q.X(0.5), q.Y(0.86));
            }, c, w);
            return;
        }
        // The hops get the whole box instead of the square, so they can use its extra width. The
        // outline width still comes from the square.
        case Symbol::OneJump: paint(cr, hops(box, 1), look); return;
        case Symbol::TwoJumps: paint(cr, hops(box, 2), look); return;
    }
}

// The first match wins and the search is a plain, case-sensitive substring test, so longer words
// must come before those they contain. "replay" contains "play", "restart" contains "star" and
// "tomenu" contains "menu"; tested later, they would give Play, Star and Menu. The chevrons are
// never returned and have to be asked for directly.
Symbol symbolFromName(const std::string& name) {
    auto has = [&](const char* w) { return name.find(w) != std::string::npos; };
    if (has("music-off")) return Symbol::MusicOff;
    if (has("music")) return Symbol::MusicOn;
    if (has("two-jump")) return Symbol::TwoJumps;
    if (has("jump")) return Symbol::OneJump;
    if (has("pause")) return Symbol::Pause;
    if (has("replay") || has("restart")) return Symbol::Replay;
    if (has("home") || has("tomenu")) return Symbol::Home;
    if (has("play") || has("resume")) return Symbol::Play;
    if (has("info")) return Symbol::Info;
    if (has("more") || has("apps")) return Symbol::Apps;
    if (has("like")) return Symbol::Like;
    if (has("rate") || has("star")) return Symbol::Star;
    if (has("heart") || has("love")) return Symbol::Heart;
    if (has("language")) return Symbol::Globe;
    if (has("menu")) return Symbol::Menu;
    if (has("up")) return Symbol::ArrowUp;
    if (has("down")) return Symbol::ArrowDown;
    if (has("left") || has("prev") || has("back")) return Symbol::ArrowLeft;
    if (has("right") || has("next")) return Symbol::ArrowRight;
    return Symbol::None;
}

}  // namespace assetgen
