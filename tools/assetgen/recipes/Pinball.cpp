// The table-ball game (Assets/Images/Games/Pinball): the table seen from above, the ball and
// its trail, the child's pink paddle and the computer's cheeky blue one (both outlined along
// their bodies in BallPhysics), the goal net, the star bumper, a cheering unicorn, an arena
// backdrop and the seven effects.
#include <cmath>
#include <vector>

#include "Recipes.hpp"
#include "art/GameCast.hpp"
#include "art/Palette.hpp"
#include "art/Scenery.hpp"
#include "audio/Effects.hpp"

namespace assetgen {
namespace {

namespace p = palette;
using namespace cast;
constexpr double kPi = 3.14159265358979323846;

// --- the table -----------------------------------------------------------------------------------

// The table: a thick candy rail around a turquoise field with a centre line and circle, goal
// marks at both ends and scattered stars; the walls lie along the picture's edges.
void board(Canvas& c) {
    cairo_t* cr = c.cr();
    Space s(c.box(), 373, 473);
    Random& r = c.random();
    paint(cr, boxAt(s, 1, 1, 371, 471, 34), Look(p::purple).width(outline(s, 1.6)).noShadow());
    Path field = boxAt(s, 16, 16, 341, 441, 22);
    fill(cr, field, Color::hex(0x36C9B4));
    {
        ClipTo clip(cr, field);
        for (int i = 0; i < 12; ++i) fill(cr, boxAt(s, 16, 16 + i * 36.75, 341, 18.4, 0), p::white.alpha(0.06));
        for (int i = 0; i < 14; ++i)
            fill(cr, star(s.X(r.uniform(30, 343)), s.Y(r.uniform(30, 443)), s.S(r.uniform(4, 7)), s.S(2)), p::white.alpha(0.25));
        Color chalk = p::white.alpha(0.75);
        line(cr, s, {{16, 236.5}, {357, 236.5}}, chalk, 3);
        arc(cr, s, 186.5, 236.5, 48, 0, 360, chalk, 3);
        arc(cr, s, 186.5, 16, 70, 0, 180, chalk, 3);
        arc(cr, s, 186.5, 457, 70, 180, 360, chalk, 3);
        paint(cr, star(s.X(186.5), s.Y(237.5), s.S(18), s.S(8)), flat(p::yellow, s, 1.4));
    }
    stroke(cr, field, p::purple.darker(0.4), outline(s, 1.6));
    // rail studs
    for (int i = 0; i < 9; ++i) {
        fill(cr, circleAt(s, 8.5, 40 + i * 49, 3), p::white.alpha(0.7));
        fill(cr, circleAt(s, 364.5, 40 + i * 49, 3), p::white.alpha(0.7));
    }
}

// The paddles' outlines from their bodies (BallPhysics at scale 0.5), about the frame's centre.
const std::vector<std::pair<double, double>> kPlayerOutline = {
    {-1, -17},   {45.5, -14.5}, {49.5, -13}, {52, -10.5}, {54, -7},   {54.5, -3}, {54, 1.5}, {52.5, 5},    {48.5, 8.5},  {44, 10},
    {-0.5, 12},  {-46.5, 10},   {-49.5, 7},  {-52.5, 3.5}, {-53.5, 0}, {-54, -3},  {-53.5, -6.5}, {-51.5, -10}, {-49.5, -12.5}, {-46.5, -14.5}};
const std::vector<std::pair<double, double>> kEnemyOutline = {
    {-44.25, -15.25}, {-1.75, -16.25}, {43.25, -15.25}, {46.75, -13.75}, {50.25, -11.25}, {52.75, -7.25}, {53.75, -2.75},
    {53.75, 1.25},    {52.25, 4.75},   {50.25, 7.25},   {45.25, 9.75},   {0.25, 11.25},   {-44.25, 9.75}, {-49.25, 7.25},
    {-53.25, 1.75},   {-54.25, -3.75}, {-52.75, -8.75}, {-49.25, -13.25}};

Path outlinePath(const Space& s, const std::vector<std::pair<double, double>>& pts, double cx, double cy) {
    return [=](cairo_t* cr) {
        cairo_new_sub_path(cr);
        for (size_t i = 0; i < pts.size(); ++i) {
            double x = s.X(cx + pts[i].first), y = s.Y(cy + pts[i].second);
            i ? cairo_line_to(cr, x, y) : cairo_move_to(cr, x, y);
        }
        cairo_close_path(cr);
    };
}

void paddle(Canvas& c, bool player) {
    cairo_t* cr = c.cr();
    Space s(c.box(), double(c.full().w), double(c.full().h));
    double cx = c.full().w / 2.0, cy = c.full().h / 2.0;
    Color body = player ? p::pink : p::blue;
    fill(cr, ellipseAt(s, cx, cy + 13, 50, 4), p::ink.alpha(0.2));  // its shadow on the table
    Path shape = outlinePath(s, player ? kPlayerOutline : kEnemyOutline, cx, cy);
    paint(cr, shape, Look(body).width(outline(s, 1.4)).noShadow());
    {
        ClipTo clip(cr, shape);
        fill(cr, boxAt(s, cx - 40, cy - 3, 80, 5, 2.5), p::white.alpha(0.55));
    }
    if (player) {
        paint(cr, polygon(s, {{cx - 5, cy - 4}, {cx + 5, cy - 4}, {cx, cy - 15}}), flat(p::gold, s, 1));
        for (double x : {-30.0, 30.0}) paint(cr, star(s.X(cx + x), s.Y(cy + 3), s.S(5), s.S(2.3)), flat(p::yellow, s, 0.8));
    } else {
        for (double x : {-8.0, 8.0}) {
            fill(cr, circleAt(s, cx + x, cy - 2, 4.5), p::white);
            fill(cr, circleAt(s, cx + x + 1, cy - 1, 2.2), p::ink);
        }
        arc(cr, s, cx, cy + 2, 6, 30, 150, p::ink, 1.4);
    }
}

// The ball: a white ball with a rainbow band and a star, lit from the top left.
void ball(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    Space s(b, 28, 28);
    Path disc = circleAt(s, 14, 14, 12.5);
    paint(cr, disc, Look(p::white).width(outline(s, 1)).lineColor(p::slate).noShadow());
    {
        ClipTo clip(cr, disc);
        for (int i = 0; i < 6; ++i) fill(cr, boxAt(s, 0, 11 + i * 1.3, 28, 1.4, 0), p::rainbow[i]);
    }
    paint(cr, star(s.X(14), s.Y(7), s.S(3.5), s.S(1.6)), flat(p::yellow, s, 0.5));
    fill(cr, ellipseAt(s, 9.5, 8, 3, 2), p::white.alpha(0.8));
}

void ballTrail(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    Saved keep(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, b.y, 0, b.bottom());
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.85, 0.95, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.85);
    cairo_new_path(cr);
    cairo_move_to(cr, b.cx(), b.y);
    cairo_curve_to(cr, b.x + b.w * 0.7, b.y + b.h * 0.5, b.right() - 1, b.bottom() - b.w * 0.5, b.cx(), b.bottom() - 1);
    cairo_curve_to(cr, b.x + 1, b.bottom() - b.w * 0.5, b.x + b.w * 0.3, b.y + b.h * 0.5, b.cx(), b.y);
    cairo_close_path(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    Random& r = c.random();
    for (int i = 0; i < 5; ++i) sparkle(cr, b.x + b.w * r.uniform(0.3, 0.7), b.y + b.h * r.uniform(0.2, 0.85), b.w * 0.08, p::white);
}

// A goal seen from above, drawn twice as tall as it shows (the game halves its height): a red
// frame striped in white round a dark pocket of net with a square mesh, and a round post at
// each end. Both goals use it, so it is the same from either side.
void goalArea(Canvas& c) {
    cairo_t* cr = c.cr();
    Space s(c.box(), 168, 54);
    paint(cr, boxAt(s, 2, 2, 164, 50, 9), Look(p::red).width(outline(s, 1.4)).lineColor(p::red.darker(0.45)).noShadow());
    for (double x = 22; x < 150; x += 24)
        for (double y : {3.0, 45.5}) fill(cr, boxAt(s, x, y, 11, 5.5, 0), p::white.alpha(0.9));
    Path pocket = boxAt(s, 13, 10, 142, 34, 5);
    fill(cr, pocket, p::night.alpha(0.85));
    {
        ClipTo clip(cr, pocket);
        const Color mesh = p::white.alpha(0.7);
        for (double x = 13; x <= 155; x += 9) line(cr, s, {{x, 10}, {x, 44}}, mesh, 1.1);
        for (double y = 10; y <= 44; y += 8.5) line(cr, s, {{13, y}, {155, y}}, mesh, 2.0);
    }
    stroke(cr, pocket, p::red.darker(0.45), s.S(1.6));
    for (double x : {8.0, 160.0}) paint(cr, ellipseAt(s, x, 27, 7, 14), soft(p::white, s, 1.2));
}

// The bumper: a round star bumper, its circle centred where the game anchors it (0.5, 0.45).
void bumper(Canvas& c) {
    cairo_t* cr = c.cr();
    Space s(c.box(), 70, 75);
    double cx = 35, cy = 33.75;
    fill(cr, ellipseAt(s, cx, cy + 34, 26, 5), p::ink.alpha(0.2));
    paint(cr, circleAt(s, cx, cy, 31), soft(p::gold, s, 1.8));
    paint(cr, circleAt(s, cx, cy, 23), flat(p::rose, s, 1.4));
    arc(cr, s, cx, cy, 27, 0, 360, p::white.alpha(0.6), 1.6);
    paint(cr, star(s.X(cx), s.Y(cy + 1), s.S(15), s.S(7)), flat(p::yellow, s, 1.2));
    fill(cr, ellipseAt(s, cx - 10, cy - 15, 8, 4), p::white.alpha(0.6));
}

// A mascot unicorn cheering with both front hooves up.
void cheeringUnicorn(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = insetForPaint(c.box()).fit(139, 239);
    Space s(b, 139, 239);
    PonyColors col = PonyColors::unicorn();
    Look body = Look(col.body).width(outline(s)).lineColor(col.body.darker(0.45).mix(p::purple, 0.25)).noGloss();
    uprightUnicorn(cr, b, Mood::Happy, col);
    for (auto [x0, y0, x1, y1] : {std::array<double, 4>{48, 128, 16, 96}, {90, 128, 122, 96}}) {
        double len = std::hypot(x1 - x0, y1 - y0), a = std::atan2(y1 - y0, x1 - x0);
        Saved k(cr);
        cairo_translate(cr, s.X(x0), s.Y(y0));
        cairo_rotate(cr, a);
        paint(cr, roundedRect({0, -s.S(7), s.S(len), s.S(14)}, s.S(7)), body);
        paint(cr, roundedRect({s.S(len - 10), -s.S(7.5), s.S(12), s.S(15)}, s.S(4)), soft(col.hoof, s).noGloss());
    }
    paint(cr, circleAt(s, 69, 150, 9), soft(p::gold, s, 1.4));
    paint(cr, star(s.X(69), s.Y(151), s.S(6), s.S(2.8)), flat(p::yellow, s, 0.8));
}

// An arena under soft spotlights: violet, with confetti and big faint stars.
void background(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    Random& r = c.random();
    skyGradient(cr, b, Color::hex(0x6A4FD1), Color::hex(0xC49BFF));
    for (double fx : {0.0, 1.0}) sunRays(cr, b, b.x + b.w * fx, b.y, p::white.alpha(0.12), 10);
    for (int i = 0; i < 8; ++i)
        fill(cr, star(b.x + b.w * r.uniform(), b.y + b.h * r.uniform(), b.w * r.uniform(0.05, 0.1), b.w * 0.025), p::white.alpha(0.08));
    for (int i = 0; i < 60; ++i) {
        Saved k(cr);
        cairo_translate(cr, b.x + b.w * r.uniform(), b.y + b.h * r.uniform());
        cairo_rotate(cr, r.uniform(0, kPi));
        fill(cr, roundedRect({-5, -2, 10, 4}, 1.5), p::rainbow[i % 6].lighter(0.3).alpha(0.7));
    }
}

const PictureRecipes pictures("Pinball", __FILE__, {
    {"Board", board},
    {"ball-trail", ballTrail},
    {"ball", ball},
    {"enemy", [](Canvas& c) { paddle(c, false); }},
    {"goal-area", goalArea},
    {"obs", bumper},
    {"player", [](Canvas& c) { paddle(c, true); }},
    {"unicorn-style", cheeringUnicorn},
    {"Background", background},
});

// --- sounds ---------------------------------------------------------------------------------------

using namespace synth;

// Off a paddle: a round, springy "pong".
Audio shot(SoundContext& s) {
    Oscillator o(s.rate), b(s.rate);
    return sfx::finish(render(0.25, [&](double t) {
        double hz = 520 * (1 + 0.5 * std::exp(-t / 0.015));
        return attackDecay(t, 0.002, 0.06) * (o.sine(hz) + 0.3 * b.triangle(hz * 2));
    }, s.rate), 0.8);
}

// Off a wall: a dry wooden tock.
Audio hitSide(SoundContext& s) {
    return sfx::layered({{sfx::thud(s, 820, 0.07)}, {sfx::thud(s, 1650, 0.04), 0.002, 0.4}}, 0.75);
}

// Off a bumper: a bright bell.
Audio bumperBell(SoundContext& s) { return sfx::chime(s, {91, 96}, 0.04, 0.3); }

// A new ball: a ding and a little roll to the middle.
Audio newBall(SoundContext& s) {
    Audio a = sfx::chime(s, {84}, 0.1, 0.4);
    Noise noise(s.random);
    Filter f(s.rate);
    Audio roll = render(0.5, [&](double t) {
        f.run(noise.next(), 700, 2);
        return f.band * (0.6 + 0.4 * std::sin(kTau * 25 * t)) * bell(t, 0.5);
    }, s.rate);
    mixInto(a, roll, 0.1, 0.5);
    return sfx::finish(a, 0.75);
}

// The child scores: "yes!" with a quick cheer.
Audio childScores(SoundContext& s) {
    return sfx::layered({{sfx::yes(s, 1)}, {sfx::applause(s, 1.0, 8), 0.1, 0.4}}, 0.8, 0.2);
}

// The computer scores: a falling "aww".
Audio computerScores(SoundContext& s) {
    return sfx::voice(s, {sfx::Syllable{"ao", 0.5, 420, 300, 0, 0}}, 0.04);
}

const SoundRecipes sounds("Pinball", __FILE__, {
    {"hit1", [](SoundContext& s) { return sfx::thud(s, 300, 0.12); }},
    {"hitside", hitSide},
    {"newball", newBall},
    {"shot", shot},
    {"star", bumperBell},
    {"yes", childScores},
    {"no", computerScores},
});

}  // namespace
}  // namespace assetgen
