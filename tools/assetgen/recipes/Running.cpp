// The three-lane race (Assets/Images/Games/Running): the running pony's jump and gallop
// strips (drawn at one size in every frame, so the strips do not pump), the princess waiting
// at the end, the chequered finish band, hills, six obstacles (a hay bale, a log, rocks, a
// puddle, a cone, a bush), the star, the progress bar parts, the track's ground tile with its
// three lanes, the sky and the race's effects.
#include <cmath>

#include "Recipes.hpp"
#include "art/GameCast.hpp"
#include "art/Palette.hpp"
#include "art/Scenery.hpp"
#include "art/Widgets.hpp"
#include "audio/Effects.hpp"

namespace assetgen {
namespace {

namespace p = palette;
using namespace cast;
constexpr double kPi = 3.14159265358979323846;

// --- the pony ---------------------------------------------------------------------------------------

constexpr double kPonyHead = 1.2;
constexpr double kPonyWidth = 76;  // units, the same in every frame

Pose gait(Pose::Leg frontNear, Pose::Leg frontFar, Pose::Leg backNear, Pose::Leg backFar, double tilt, double rise, double tail) {
    Pose pose;
    pose.headScale = kPonyHead;
    pose.frontNear = frontNear;
    pose.frontFar = frontFar;
    pose.backNear = backNear;
    pose.backFar = backFar;
    pose.tilt = tilt;
    pose.rise = rise;
    pose.tailLift = tail;
    return pose;
}

// The frames of the strips, by name. The gallop (urun2 to urun6) is a cycle of five poses far
// enough apart to read as running at the size of a phone: standing on all four (urun2, which
// is also the standing frame), the push-off with the front legs folding up, the long stretch
// in the air, the front hooves landing as the hind legs swing forward, and the gathered leap
// with every leg tucked under. The body bobs and tips, and the tail streams out further as the
// stride opens.
Pose poseFor(const std::string& name) {
    if (name == "urun1") return gait({-15, 20}, {10, 15}, {15, -20}, {-10, -10}, 0, 1, 0.5);
    if (name == "urun2") return gait({8, 0}, {-8, 4}, {-6, 4}, {8, 0}, 0, 0, 0.3);
    if (name == "urun3") return gait({-35, 75}, {-10, 40}, {42, -5}, {26, 0}, 7, 5, 0.6);
    if (name == "urun4") return gait({-72, 25}, {-55, 18}, {62, -22}, {48, -14}, 3, 12, 1.0);
    if (name == "urun5") return gait({-8, 0}, {14, 6}, {-35, 58}, {-18, 44}, -7, 3, 0.75);
    if (name == "urun6") return gait({-22, 85}, {-6, 70}, {-42, 72}, {-26, 60}, 0, 10, 0.9);
    if (name == "ujump1") return gait({-25, 45}, {-15, 40}, {30, -50}, {25, -45}, -6, -6, 0.3);
    if (name == "ujump2") return gait({-70, 110}, {-60, 100}, {40, 0}, {32, 0}, 30, 14, 0.8);
    if (name == "ujump3") return gait({-65, 105}, {-55, 95}, {45, -5}, {38, -5}, 18, 16, 1.0);
    if (name == "ujump4") return gait({-60, 90}, {-50, 85}, {50, -20}, {42, -15}, 0, 12, 1.0);
    if (name == "ujump5") return gait({-35, 10}, {-25, 15}, {45, -5}, {38, -5}, -12, 10, 0.9);
    if (name == "ujump6") return gait({-25, 0}, {-15, 5}, {30, 10}, {22, 10}, -6, 4, 0.6);
    return gait({5, 10}, {-5, 15}, {-5, 20}, {5, 15}, 0, 0, 0.4);  // ujump7: back on its feet
}

void ponyFrame(Canvas& c) {
    Box frame{0, 0, double(c.full().w), double(c.full().h)};
    double dy = std::max(0.0, 58 * kPonyHead - 58);
    double h = kPonyWidth * (130 + dy) / 150;
    Box pony{frame.cx() - kPonyWidth / 2, frame.bottom() - h - 1, kPonyWidth, h};
    posedUnicorn(c.cr(), pony, poseFor(c.name()));
}

// The progress marker: the pony's head on a little pin.
void marker(Canvas& c) {
    cairo_t* cr = c.cr();
    Space s(c.box(), 29, 40);
    paint(cr, polygon(s, {{9, 26}, {20, 26}, {14.5, 38}}), soft(p::pink, s, 1.2));
    paint(cr, circleAt(s, 14.5, 15, 13), soft(p::white, s, 1.4).lineColor(p::pink.darker(0.3)));
    unicornHead(cr, s.at(3, 2, 23, 23));
}

// The princess waiting at the end: a pink unicorn with a golden crown.
void princess(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = insetForPaint(c.box());
    PonyColors col = PonyColors::unicorn();
    col.body = Color::hex(0xFFD6EA);
    col.mane[0] = p::gold;
    col.mane[1] = p::yellow;
    col.mane[2] = p::orange.lighter(0.3);
    col.hoof = p::rose;
    Space s(b, 100, 128);
    unicornBust(cr, s.at(0, 0, 100, 128), Mood::Happy, Hooves::Down, col);
    Space f(s.at(3.6, 0, 92.8, 92.8 * 1.1), 100, 110);  // the face's space inside the bust
    paint(cr, polygon(f, {{30, 30}, {32, 14}, {40, 22}, {50, 8}, {60, 22}, {68, 14}, {70, 30}}), soft(p::gold, f, 1.6).shade(0.4));
    for (double x : {36.0, 50.0, 64.0}) fill(cr, circleAt(f, x, 26, 2.6), x == 50 ? p::rose : p::sky);
    for (int i = 0; i < 5; ++i) fill(cr, circleAt(s, 34 + i * 8, 100 + std::sin(i * kPi / 4) * 4, 3), p::white);  // pearls
}

// --- the track and its things -------------------------------------------------------------------------

// The finish band, drawn for the "add" blend the game shows it with: white squares of a
// chequer over a faint golden glow, with bright edges, and nothing in the other squares, so
// the sand shows through them and the band reads as a chequered line across the track.
void finishBand(Canvas& c) {
    Box b = c.box().inset(1);
    fill(c.cr(), roundedRect(b, 3), p::gold.alpha(0.3));
    Box squares = b.inset(3);
    chequer(c.cr(), squares, int(std::round(squares.h / (squares.w / 2))), p::white, p::white.alpha(0));
    for (double x : {b.x, b.right() - 2.5}) fill(c.cr(), roundedRect({x, b.y, 2.5, b.h}, 1.2), p::white);
}

void hillFrame(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    Random& r = c.random();
    const Color greens[] = {p::green.lighter(0.25), p::lime.mix(p::green, 0.5), p::green.lighter(0.1)};
    Color g = greens[(c.name().back() - '1') % 3];
    Path h = [&](cairo_t* k) {
        cairo_new_sub_path(k);
        cairo_move_to(k, b.x + 1, b.bottom());
        cairo_curve_to(k, b.x + b.w * 0.15, b.y + 2, b.x + b.w * 0.85, b.y + 2, b.right() - 1, b.bottom());
        cairo_close_path(k);
    };
    paint(cr, h, Look(g).width(std::max(1.0, b.h * 0.03)).noShadow());
    {
        ClipTo clip(cr, h);
        for (int i = 0; i < 6; ++i)
            fill(cr, ellipse(Box::around(b.x + b.w * r.uniform(0.2, 0.8), b.y + b.h * r.uniform(0.4, 0.9), b.w * 0.12, b.h * 0.08)), g.darker(0.12).alpha(0.5));
    }
    for (int i = 0; i < 3; ++i)
        flower(cr, b.x + b.w * r.uniform(0.3, 0.7), b.y + b.h * r.uniform(0.35, 0.7), b.h * 0.06, p::rainbow[r.range(0, 5)].lighter(0.3));
}

void hayBale(cairo_t* cr, Box box) {
    Space s(box, 76, 61);
    Color hay = Color::hex(0xF0C55A);
    paint(cr, both(boxAt(s, 12, 6, 52, 52, 6), ellipseAt(s, 12, 32, 10, 26)), soft(hay, s));
    paint(cr, ellipseAt(s, 64, 32, 10, 26), soft(hay.lighter(0.15), s, 1.6));
    arc(cr, s, 64, 32, 14, 0, 360, hay.darker(0.35), 1.2);
    for (double y : {18.0, 30.0, 44.0}) line(cr, s, {{18, y}, {56, y + 2}}, hay.darker(0.3), 1.2);
    for (double x : {28.0, 46.0}) line(cr, s, {{x, 6}, {x, 58}}, p::red.darker(0.2), 2.5);
}

void woodLog(cairo_t* cr, Box box) {
    Space s(box, 93, 55);
    Color bark = Color::hex(0xA0673A);
    paint(cr, both(boxAt(s, 10, 18, 70, 34, 4), ellipseAt(s, 10, 35, 8, 17)), soft(bark, s));
    paint(cr, ellipseAt(s, 80, 35, 9, 17), soft(Color::hex(0xE7B982), s, 1.6));
    for (double r : {10.0, 5.0}) arc(cr, s, 80, 35, r, 0, 360, bark.darker(0.2), 1.2);
    for (double y : {26.0, 36.0, 45.0}) line(cr, s, {{16, y}, {68, y - 1}}, bark.darker(0.3), 1.2);
    paint(cr, curves(s, {30, 19}, {{30, 6, 50, 6, 50, 19}, {44, 21, 36, 21, 30, 19}}), soft(p::red, s, 1.4));
    paint(cr, boxAt(s, 37, 18, 6, 6, 2), soft(p::cream, s, 1));
    for (double x : {35.0, 44.0}) fill(cr, circleAt(s, x, 13, 2), p::white);
}

void rocks(cairo_t* cr, Box box) {
    Space s(box, 90, 52);
    paint(cr, ellipseAt(s, 28, 34, 24, 17), soft(p::grey, s));
    paint(cr, ellipseAt(s, 62, 36, 26, 15), soft(p::grey.darker(0.1), s));
    paint(cr, ellipseAt(s, 46, 20, 18, 14), soft(p::grey.lighter(0.2), s));
    paint(cr, leaf(s.at(70, 10, 10, 18)), soft(p::green, s, 1).noShadow());
}

void puddle(cairo_t* cr, Box box, Random& r) {
    Space s(box, 122, 44);
    paint(cr, curves(s, {8, 24}, {{8, 8, 50, 4, 70, 8}, {100, 4, 118, 14, 114, 26}, {110, 40, 60, 42, 40, 38}, {14, 36, 8, 32, 8, 24}}),
          soft(p::sky, s, 1.8).lineColor(p::blue.darker(0.2)));
    for (int i = 0; i < 3; ++i) arc(cr, s, r.uniform(30, 90), r.uniform(18, 28), r.uniform(6, 10), 200, 340, p::white.alpha(0.8), 1.6);
}

void cone(cairo_t* cr, Box box) {
    Space s(box, 33, 67);
    paint(cr, boxAt(s, 1, 58, 31, 8, 2), soft(p::orange.darker(0.15), s, 1.2));
    Path body = polygon(s, {{6, 60}, {13, 4}, {20, 4}, {27, 60}});
    paint(cr, body, soft(p::orange, s, 1.4));
    ClipTo clip(cr, body);
    for (double y : {18.0, 38.0}) fill(cr, boxAt(s, 0, y, 33, 8, 0), p::white);
}

void bush(cairo_t* cr, Box box) {
    Space s(box, 42, 62);
    paint(cr, both(both(circleAt(s, 21, 20, 15), circleAt(s, 10, 38, 11)), both(circleAt(s, 32, 38, 11), boxAt(s, 6, 34, 30, 26, 10))), soft(p::green, s, 1.8));
    for (auto [x, y] : {std::pair{14.0, 20.0}, {28.0, 28.0}, {18.0, 44.0}}) flower(cr, s.X(x), s.Y(y), s.S(4.5), p::pink);
}

void obstacle(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = insetForPaint(c.box());
    switch (c.name().back() - '0') {
        case 1: hayBale(cr, b); break;
        case 2: woodLog(cr, b); break;
        case 3: rocks(cr, b); break;
        case 4: puddle(cr, b, c.random()); break;
        case 5: cone(cr, b); break;
        default: bush(cr, b); break;
    }
}

// The power star: a fat golden star with a glow (the game lays three copies over each other).
void powerStar(Canvas& c) {
    Box b = c.box();
    glow(c.cr(), b.cx(), b.cy(), b.minSide() * 0.5, p::yellow.alpha(0.6));
    goldStar(c.cr(), b.cx(), b.cy() + b.h * 0.03, b.minSide() * 0.42);
    sparkle(c.cr(), b.x + b.w * 0.78, b.y + b.h * 0.2, b.w * 0.1, p::white);
}

void smallCloud(Canvas& c) { fluffyCloud(c.cr(), c.box().inset(1)); }

// The progress bar: a white frame (tinted grey by the game) and a rainbow fill.
void progressFrame(Canvas& c) {
    Box b = c.box().inset(0.5);
    paint(c.cr(), roundedRect(b, b.h / 2), Look(p::white).lineColor(p::slate).width(1).noShadow());
    fill(c.cr(), roundedRect(b.inset(2), b.h / 2 - 2), p::slate.alpha(0.3));
}

void progressFill(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box().inset(0.3);
    Saved keep(cr);
    cairo_new_path(cr);
    roundedRect(b, b.h / 2)(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(b.x, 0, b.right(), 0);
    for (int i = 0; i < 6; ++i) cairo_pattern_add_color_stop_rgb(g, i / 5.0, p::rainbow[i].r, p::rainbow[i].g, p::rainbow[i].b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    fill(cr, roundedRect({b.x + 2, b.y + b.h * 0.15, b.w - 4, b.h * 0.3}, b.h * 0.15), p::white.alpha(0.45));
}

// --- pictures outside the sheet ---------------------------------------------------------------------

// The ground tile: a verge of grass at the top, the sandy track with its three lanes (the pony
// runs with its hooves near 105, 205 and 312 units down), grass and flowers below. Everything
// repeats with a period that divides 512, so tiles join seamlessly.
void groundTile(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    Random& r = c.random();
    skyGradient(cr, b, p::green.lighter(0.1), p::green.darker(0.15));
    Box track{b.x, b.y + 26, b.w, 300};
    skyGradient(cr, track, Color::hex(0xF1CF98), Color::hex(0xE3B577));
    for (double y : {track.y, track.bottom()}) fill(cr, roundedRect({b.x, y - 3, b.w, 6}, 0), p::white);
    for (double y : {track.y + 100, track.y + 205})
        for (double x = b.x; x < b.right(); x += 64) fill(cr, roundedRect({x + 8, y - 2.5, 40, 5}, 2.5), p::white.alpha(0.9));
    // pebbles and hoof prints in the sand, and tufts along the verges, wrapped at the edges
    for (int i = 0; i < 40; ++i) {
        double x = r.uniform(0, b.w), y = track.y + r.uniform(10, 290);
        for (double dx : {0.0, -b.w, b.w})
            fill(cr, ellipse(Box::around(b.x + x + dx, y, r.uniform(3, 6), r.uniform(2, 3.5))), Color::hex(0xC9955A).alpha(0.5));
    }
    for (double x = 0; x < b.w; x += 16) {
        double h = 8 + 6 * std::sin(x * 0.37);
        fill(cr, polygon({{b.x + x, b.y + 26}, {b.x + x + 6, b.y + 26 - h}, {b.x + x + 12, b.y + 26}}), p::green.lighter(0.25));
    }
    for (int i = 0; i < 8; ++i)
        flower(cr, b.x + b.w * (i + 0.5) / 8, b.y + 400 + 50 * std::sin(i * 1.7), 9, p::rainbow[i % 6].lighter(0.35));
}

void background(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    Random& r = c.random();
    SunnySky sky;
    sky.top = Color::hex(0x5EBBFF);
    sky.sunX = 0.2;
    sky.sunY = 0.1;
    sky.sunSize = 0.17;
    sky.clouds = 6;
    sky.cloudsTop = 0.08;
    sky.cloudsBottom = 0.45;
    sunnySky(cr, b, r, sky);
    hill(cr, b, b.h * 0.33, 0.9, 1.2, p::lavender.lighter(0.2));  // far mountains behind the hills
}

const PictureRecipes pictures("Running", __FILE__, {
    {"cloud*", smallCloud},
    {"end-princess", princess},
    {"finish", finishBand},
    {"hill*", hillFrame},
    {"obs*", obstacle},
    {"progress-bg", progressFrame},
    {"progress-fg", progressFill},
    {"progress-unicorn", marker},
    {"star", powerStar},
    {"ujump*", ponyFrame},
    {"urun*", ponyFrame},
    {"Background", background},
    {"ground-tile", groundTile},
});

// --- sounds ---------------------------------------------------------------------------------------------

using namespace synth;

// A hoof on the track: a hollow clop, each of the four a little different.
Audio step(SoundContext& s) {
    int n = s.name.back() - '0';
    return sfx::layered({{sfx::thud(s, 380 + 45 * n, 0.09)}, {sfx::thud(s, 1200 + 90 * n, 0.04), 0.003, 0.35}}, 0.7);
}

// Over the finish: a fanfare and cheering.
Audio finish(SoundContext& s) {
    using I = Instrument;
    std::vector<Note> notes = {{0, 0.3, 67, 0.7, I::Marimba}, {0.33, 0.3, 72, 0.7, I::Marimba}, {0.66, 0.3, 76, 0.7, I::Marimba},
                               {1.0, 1.5, 79, 0.8, I::Bell},  {1.0, 1.5, 72, 0.3, I::Pad},      {1.0, 1.5, 76, 0.3, I::Pad}};
    return sfx::layered({{sfx::jingle(s, notes, 150, 1.8)}, {sfx::cheering(s, 2.2), 0.5, 0.6}}, 0.8, 0.3);
}

// A star taken: a sparkling run up the scale.
Audio starTaken(SoundContext& s) {
    return sfx::layered({
        {sfx::chime(s, {79, 83, 86, 91, 95}, 0.05, 0.25)},
        {sfx::whoosh(s, 0.4, 800, 3500), 0, 0.2},
    }, 0.75);
}

// Bumped into an obstacle: a bonk and a dizzy wobble.
Audio hit(SoundContext& s) {
    Audio a = sfx::thud(s, 150, 0.2);
    Oscillator o(s.rate);
    Audio wobble = render(0.7, [&](double t) {
        double hz = 600 * (1 + 0.25 * std::sin(kTau * 7 * t)) * (1 - 0.3 * t);
        return o.sine(hz) * attackDecay(t, 0.01, 0.3);
    }, s.rate);
    mixInto(a, wobble, 0.08, 0.5);
    return sfx::finish(a, 0.8);
}

// The turbo's clock: a quick tick-tock speeding up into a ding.
Audio timer(SoundContext& s) {
    Audio a = render(1.4, [](double) { return 0.0; }, s.rate);
    double at = 0;
    for (int i = 0; i < 6; ++i) {
        mixInto(a, sfx::thud(s, i % 2 ? 1500 : 1900, 0.05), at, 0.5);
        at += 0.18 - i * 0.015;
    }
    mixInto(a, sfx::chime(s, {88}, 0.1, 0.3), at, 0.6);
    return sfx::finish(a, 0.75);
}

const SoundRecipes sounds("Running", __FILE__, {
    {"step*", step},
    {"jump1", [](SoundContext& s) { return sfx::boing(s, 300, 850, 0.3); }},
    {"finish", finish},
    {"star", starTaken},
    {"hit", hit},
    {"timer", timer},
});

}  // namespace
}  // namespace assetgen
