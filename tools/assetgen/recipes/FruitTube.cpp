// The fruit pipe (Assets/Images/Games/FruitTube): six monsters and six fruits in the rainbow's
// colours (monster k eats fruit k), the glass zig-zag pipe, its flap, the ground, a timer base,
// the unicorn waiting and eating, the orchard backdrop and the game's fifteen effects.
//
// The pipe's walls lie where its physics body has them (the given shelves, top block and
// lower-left bend); the parts the body leaves open are drawn so that the rest of the body can
// follow them: fruits fall in at the top right, roll left over the middle shelf, drop down the
// left side into the bend, roll right over the lower shelf, drop down the right side and roll
// left along the floor to the stop post under the flap. See docs/assets.md for the numbers.
#include <cmath>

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

// The colour of monster k and fruit k.
Color rainbowColor(int k) { return p::rainbow[std::clamp(k, 1, 6) - 1]; }

void monsterFrame(Canvas& c) {
    int k = c.name().back() - '0';
    monster(c.cr(), insetForPaint(c.box()), rainbowColor(k), true);
}

// A blueberry: round and dusky with its little crown.
void blueberry(cairo_t* cr, Box box) {
    Space s(box.square(), 100, 100);
    paint(cr, circleAt(s, 50, 54, 42), soft(Color::hex(0x3F6FE0), s, 2.4));
    fill(cr, ellipseAt(s, 36, 36, 12, 7), p::white.alpha(0.4));
    paint(cr, star(s.X(50), s.Y(22), s.S(12), s.S(6), 5), flat(Color::hex(0x2A3F9A), s, 1.4));
    fill(cr, circleAt(s, 50, 22, 4), Color::hex(0x1E2C70));
}

void fruitFrame(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box().inset(0.5);
    switch (c.name().back() - '0') {
        case 1: fruit(cr, Fruit::Apple, b); break;
        case 2: fruit(cr, Fruit::Orange, b); break;
        case 3: {
            // a lemon stood on end fits the tall frame
            Saved keep(cr);
            cairo_translate(cr, b.cx(), b.cy());
            cairo_rotate(cr, -kPi * 0.4);
            fruit(cr, Fruit::Lemon, Box::around(0, 0, b.h * 1.05, b.h * 1.05));
            break;
        }
        case 4: fruit(cr, Fruit::Pear, b); break;
        case 5: blueberry(cr, b); break;
        default: fruit(cr, Fruit::Plum, b); break;
    }
}

// --- the pipe --------------------------------------------------------------------------------------

const Color kWall = Color::hex(0x8B6CF0);

// The solid parts, in the frame's own units (348 x 383, top-left origin).
Path pipeWalls(const Space& s) {
    // the top block with its slanted left face
    Path walls = polygon(s, {{0, 0}, {289, 0}, {289.5, 60}, {286.5, 66.5}, {59.25, 66.5}});
    // the middle shelf, carried on to the right wall so that the entry turns left
    walls = both(walls, polygon(s, {{33.75, 210}, {43.75, 171.5}, {57.25, 176}, {348, 177.5}, {348, 200}, {55.75, 200}}));
    // the lower-left bend and the lower shelf as one block
    walls = both(walls, [s](cairo_t* cr) {
        const std::pair<double, double> pts[] = {{0, 336.5},     {0, 254},       {12.75, 254},   {16.75, 275.5}, {22.75, 288},
                                                 {32.25, 298},   {46.25, 306},   {62.75, 309.5}, {286.25, 312},  {289.75, 322.5},
                                                 {286.25, 333},  {154.25, 333}};
        cairo_new_sub_path(cr);
        for (size_t i = 0; i < std::size(pts); ++i)
            i ? cairo_line_to(cr, s.X(pts[i].first), s.Y(pts[i].second)) : cairo_move_to(cr, s.X(pts[i].first), s.Y(pts[i].second));
        cairo_close_path(cr);
    });
    walls = both(walls, boxAt(s, 0, 0, 4, 336.5, 0));           // left wall
    walls = both(walls, boxAt(s, 336, 0, 12, 383, 0));          // right wall
    walls = both(walls, boxAt(s, 104, 375, 244, 8, 0));         // floor of the bottom channel
    walls = both(walls, boxAt(s, 104, 333, 12, 50, 4));         // its closed left end
    // rounded inside corners where a falling fruit turns: the entry onto the middle shelf and
    // the right drop onto the floor
    walls = both(walls, curves(s, {336, 140}, {{336, 160, 320, 177.5, 300, 177.5}, {320, 177.5, 336, 177.5, 336, 177.5},
                                               {336, 170, 336, 150, 336, 140}}));
    walls = both(walls, curves(s, {336, 345}, {{336, 362, 324, 375, 306, 375}, {320, 375, 336, 375, 336, 375},
                                               {336, 368, 336, 352, 336, 345}}));
    return walls;
}

void pipeFrame(Canvas& c) {
    cairo_t* cr = c.cr();
    Space s(c.box(), 348, 383);
    // the glass: pale and see-through, since the fruits roll behind the pipe picture
    Path glass = both(boxAt(s, 0, 0, 348, 336, 0), boxAt(s, 104, 336, 244, 47, 0));
    {
        // a round glass tube: tinted and darker toward its sides, bright where the light
        // falls on its front, so that it reads as a body with depth rather than a pane
        ClipTo clip(cr, glass);
        const Color tint = Color::hex(0x5FA8E8);
        setGradient(cr, s.X(0), 0, s.X(348), 0,
                    {{0, tint.alpha(0.55)}, {0.12, tint.alpha(0.22)}, {0.3, p::white.alpha(0.3)},
                     {0.55, tint.alpha(0.14)}, {0.86, tint.alpha(0.24)}, {1, tint.alpha(0.6)}});
        cairo_paint(cr);
        setGradient(cr, 0, s.Y(0), 0, s.Y(383), {{0, p::white.alpha(0.18)}, {0.6, tint.alpha(0.05)}, {1, tint.alpha(0.3)}});
        cairo_paint(cr);
        for (double x : {20.0, 150.0, 260.0})
            fill(cr, polygon(s, {{x, 0}, {x + 26, 0}, {x - 60, 383}, {x - 86, 383}}), p::white.alpha(0.16));
        // the shade each shelf casts on the glass below it
        for (auto [x, y, w] : {std::tuple{59.0, 66.5, 230.0}, {56.0, 200.0, 292.0}, {62.0, 333.0, 226.0}}) {
            setGradient(cr, 0, s.Y(y), 0, s.Y(y + 16), {{0, kWall.darker(0.5).alpha(0.45)}, {1, kWall.alpha(0)}});
            cairo_rectangle(cr, s.X(x), s.Y(y), s.S(w), s.S(16));
            cairo_fill(cr);
        }
    }
    // the tube's rim: a dark outer edge with a bright line just inside it
    stroke(cr, glass, kWall.darker(0.55), outline(s, 5));
    stroke(cr, glass, p::white.alpha(0.55), outline(s, 1.4));
    Path walls = pipeWalls(s);
    paint(cr, walls, Look(kWall).width(outline(s, 1.6)).lineColor(kWall.darker(0.5)).noShadow());
    {
        ClipTo clip(cr, walls);
        // candy stripes along the shelves and a glossy top edge on each
        for (double x = -400; x < 400; x += 22)
            fill(cr, polygon(s, {{x, 383}, {x + 9, 383}, {x + 9 + 383, 0}, {x + 383, 0}}), p::white.alpha(0.1));
        for (auto [x, y, w] : {std::tuple{64.0, 4.0, 220.0}, {60.0, 179.0, 272.0}, {70.0, 313.0, 210.0}})
            fill(cr, boxAt(s, x, y, w, 4, 2), p::white.alpha(0.35));
    }
    // the sign on the top block: the six fruits the monsters want
    paint(cr, boxAt(s, 70, 10, 205, 46, 16), Look(p::cream).width(outline(s, 1.2)).lineColor(kWall.darker(0.4)).noShadow());
    for (int k = 1; k <= 6; ++k) {
        Box spot = s.at(78 + (k - 1) * 32.5, 16, 30, 34);
        switch (k) {
            case 1: fruit(cr, Fruit::Apple, spot); break;
            case 2: fruit(cr, Fruit::Orange, spot); break;
            case 3: fruit(cr, Fruit::Lemon, spot); break;
            case 4: fruit(cr, Fruit::Pear, spot); break;
            case 5: blueberry(cr, spot); break;
            default: fruit(cr, Fruit::Plum, spot); break;
        }
    }
    // a funnel lip at the entry and rivets on the walls
    paint(cr, boxAt(s, 286, 0, 54, 7, 3), Look(p::yellow).width(outline(s, 1)).noShadow());
    for (auto [x, y] : {std::pair{342.0, 60.0}, {342.0, 250.0}, {342.0, 330.0}, {2.0, 120.0}})
        fill(cr, circleAt(s, x, y, 2.2), p::white.alpha(0.7));
}

// The flap: a little yellow door hanging from its hinge at the top right.
void flapFrame(Canvas& c) {
    cairo_t* cr = c.cr();
    Space s(c.box(), 20, 55);
    paint(cr, boxAt(s, 2, 3, 16, 50, 5), Look(p::gold).width(outline(s, 1.2)).noShadow());
    fill(cr, boxAt(s, 5, 8, 4, 38, 2), p::white.alpha(0.45));
    paint(cr, circleAt(s, 14, 6, 3.6), flat(p::slate, s, 0.8));
    paint(cr, star(s.X(10), s.Y(34), s.S(4.5), s.S(2)), flat(p::white, s, 0.6));
}

void timerBase(Canvas& c) {
    Box b = c.box().inset(0.8);
    paint(c.cr(), roundedRect(b, b.h / 2), Look(p::white).lineColor(kWall.darker(0.3)).noShadow());
    fill(c.cr(), roundedRect(b.inset(b.h * 0.22), b.h * 0.3), kWall.lighter(0.6));
}

// The ground: grass and flowers on top, soil below (its lower half lies below the screen).
void groundFrame(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    Random& r = c.random();
    double top = b.y + b.h * 0.12;
    skyGradient(cr, {b.x, top, b.w, b.bottom() - top}, p::green, p::green.darker(0.3));
    skyGradient(cr, {b.x, b.y + b.h * 0.55, b.w, b.h * 0.45}, Color::hex(0xB07A4E), Color::hex(0x7F5135));
    for (int i = 0; i < 30; ++i)
        fill(cr, ellipse(Box::around(b.x + r.uniform() * b.w, b.y + b.h * r.uniform(0.62, 0.95), r.uniform(4, 9), r.uniform(2.5, 5))),
             Color::hex(0x6B4430).alpha(0.6));
    // the tufts stand on the green, their feet a little below its top edge
    grass(cr, {b.x, top - b.h * 0.25 * 0.35 * 0.6 + 2, b.w, b.h * 0.25}, p::green, r, 12);
    stroke(cr, [&](cairo_t* k) {
        cairo_move_to(k, b.x, b.y + b.h * 0.55);
        for (int i = 0; i <= 20; ++i) cairo_line_to(k, b.x + b.w * i / 20, b.y + b.h * (0.55 + 0.02 * std::sin(i * 1.3)));
    }, p::green.darker(0.35), 2);
}

// --- the unicorn -------------------------------------------------------------------------------------

// An open mouth laid over the side-on head's muzzle (head drawn in `head`, facing right).
void openMouth(cairo_t* cr, Box head) {
    Space s(head, 100, 100);
    paint(cr, ellipseAt(s, 76, 75, 10, 8.5), flat(Color::hex(0x7A1F3D), s, 1.8).lineColor(p::purple.darker(0.3)));
    fill(cr, ellipseAt(s, 76, 80, 6, 3), p::pink);
    fill(cr, boxAt(s, 70, 67, 5, 4, 1.2), p::white);
}

// Sitting up on its haunches, facing right, its mouth open near (90, 57) of the frame, where
// the fruits fly in.
void unicornEat(Canvas& c) {
    cairo_t* cr = c.cr();
    Space s(c.box(), 129, 172);
    PonyColors col = PonyColors::unicorn();
    Color edge = col.body.darker(0.45).mix(p::purple, 0.25);
    Look body = Look(col.body).width(outline(s)).lineColor(edge);
    for (int i = 4; i >= 0; --i) paint(cr, circleAt(s, 16 - i * 2.0, 128 + i * 8.0, 10 - i * 0.8), soft(col.mane[i % 3], s));
    paint(cr, boxAt(s, 84, 116, 12, 52, 6), Look(body).noGloss());
    paint(cr, both(ellipseAt(s, 48, 140, 36, 28), ellipseAt(s, 72, 108, 23, 34)), body);
    // the head after the chest, so that the neck grows out of it
    Box head = s.at(30, 0, 80, 80);
    unicornHead(cr, head, false, col);
    paint(cr, boxAt(s, 70, 118, 12, 50, 6), Look(body).noGloss());
    for (double x : {70.0, 84.0}) paint(cr, boxAt(s, x - 0.5, 160, 13, 10, 3), soft(col.hoof, s).noGloss());
    paint(cr, ellipseAt(s, 40, 146, 22, 18), body);  // the folded hind leg
    paint(cr, boxAt(s, 40, 160, 22, 10, 4), soft(col.hoof, s).noGloss());
    paint(cr, star(s.X(36), s.Y(134), s.S(6), s.S(2.8)), soft(p::pink, s, 1.2).noShadow());
    openMouth(cr, head);
}

// Lying in the grass with its head up, facing right.
void unicornWait(Canvas& c) {
    cairo_t* cr = c.cr();
    Space s(c.box(), 152, 101);
    PonyColors col = PonyColors::unicorn();
    Color edge = col.body.darker(0.45).mix(p::purple, 0.25);
    Look body = Look(col.body).width(outline(s)).lineColor(edge);
    for (int i = 4; i >= 0; --i) paint(cr, circleAt(s, 24 - i * 4.0, 66 + i * 5.0, 10 - i), soft(col.mane[i % 3], s));
    unicornHead(cr, s.at(78, 0, 68, 68), false, col);
    paint(cr, ellipseAt(s, 70, 76, 48, 20), body);
    paint(cr, ellipseAt(s, 42, 78, 20, 16), body);  // haunch
    for (auto [x, y] : {std::pair{98.0, 88.0}, {116.0, 90.0}}) {
        paint(cr, boxAt(s, x - 14, y - 5, 26, 10, 5), Look(body).noGloss());
        paint(cr, boxAt(s, x + 8, y - 5.5, 9, 11, 3), soft(col.hoof, s).noGloss());
    }
    paint(cr, boxAt(s, 56, 86, 16, 9, 3.5), soft(col.hoof, s).noGloss());
    paint(cr, star(s.X(40), s.Y(72), s.S(6), s.S(2.8)), soft(p::pink, s, 1.2).noShadow());
}

// --- backdrop ----------------------------------------------------------------------------------------

// An orchard: blue sky, a smiling sun, fruit trees on rolling hills; the ground picture covers
// the bottom edge.
void background(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    Random& r = c.random();
    sunnySky(cr, b, r, {});
    hill(cr, b, b.h * 0.62, 1.2, 0.4, p::green.lighter(0.4));
    for (int i = 0; i < 7; ++i) {
        double x = b.x + b.w * (0.04 + i * 0.155), h = b.h * r.uniform(0.1, 0.14);
        tree(cr, Box::around(x, b.y + b.h * 0.62 - h * 0.35, h * 0.67, h));
    }
    hill(cr, b, b.h * 0.72, 1.7, 2.0, p::green.lighter(0.2));
    hill(cr, b, b.h * 0.82, 1.1, 3.6, p::green);
    grass(cr, {b.x, b.y + b.h * 0.82, b.w, b.h * 0.1}, p::green, r, 10);
}

const PictureRecipes pictures("FruitTube", __FILE__, {
    {"b*", monsterFrame},
    {"f*", fruitFrame},
    {"ground", groundFrame},
    {"kapace", flapFrame},
    {"pipe", pipeFrame},
    {"timer-base", timerBase},
    {"unicorn-eat", unicornEat},
    {"unicorn-wait", unicornWait},
    {"Background", background},
});

// --- sounds ------------------------------------------------------------------------------------------

using sfx::Syllable;
using synth::mixInto;

// The flap swinging open: a small creak and a click.
Audio flapOpen(SoundContext& s) {
    return sfx::layered({{sfx::slide(s, 700, 1150, 0.16)}, {sfx::thud(s, 900, 0.06), 0.15, 0.5}}, 0.75);
}

// A monster opens wide: a low, happy "mmm" and a gulp.
Audio monsterEat(SoundContext& s) {
    int n = s.name.back() - '0';
    double base = 190 + 25 * n;
    Audio mmm = sfx::voice(s, {Syllable{"ao", 0.24, base, base * 1.25, 'h', 'm', 0.02}}, 0.05);
    double gulpAt = mmm.seconds();
    return sfx::layered({{std::move(mmm)}, {sfx::boing(s, base * 3, base * 1.5, 0.14), gulpAt, 0.6}}, 0.8);
}

// Tapped while the fruit still rolls: a puzzled "hm?".
Audio stillRolling(SoundContext& s) {
    return sfx::voice(s, {Syllable{"u", 0.22, 220, 330, 'm', 'm'}}, 0.02);
}

// The wrong monster: a grumbly "uh-uh" with a shiver.
Audio shakingWrong(SoundContext& s) {
    double k = s.name.back() == '2' ? 1.12 : 1.0;
    Audio a = sfx::voice(s, {Syllable{"a", 0.14, 230 * k, 220 * k, 'h', 0, 0.05}, Syllable{"a", 0.2, 190 * k, 160 * k, 'h', 0}}, 0.06);
    synth::Oscillator o(s.rate);
    Audio shiver = synth::render(0.35, [&](double t) { return o.triangle(90) * (0.5 + 0.5 * std::sin(kPi * 2 * 22 * t)) * synth::bell(t, 0.35); }, s.rate);
    mixInto(a, shiver, 0.05, 0.5);
    return sfx::finish(a, 0.8);
}

// Two fruits knocking together: a bright wooden tock.
Audio eggsKnock(SoundContext& s) {
    return sfx::layered({{sfx::thud(s, 620, 0.09)}, {sfx::thud(s, 980, 0.07), 0.004, 0.6}}, 0.8);
}

// A knocked-out fruit falls away: a sliding whistle down and a soft bump.
Audio fallingNotEaten(SoundContext& s) {
    return sfx::layered({{sfx::slide(s, 1100, 300, 0.55)}, {sfx::thud(s, 140, 0.2), 0.52, 0.8}}, 0.75);
}

// Into the mouth: a quick gloop.
Audio fallingIntoMouth(SoundContext& s) {
    return sfx::layered({{sfx::boing(s, 700, 220, 0.18)}, {sfx::pop(s, 380), 0.12, 0.7}}, 0.8);
}

// A new fruit appears: a bubbly pop and a little roll.
Audio eggComing(SoundContext& s) {
    Audio a = sfx::pop(s, 900);
    synth::Oscillator o(s.rate);
    synth::Noise noise(s.random);
    synth::Filter f(s.rate);
    Audio roll = synth::render(0.35, [&](double t) {
        f.run(noise.next(), 500, 2);
        return (0.6 * f.band + 0.2 * o.sine(120)) * (0.6 + 0.4 * std::sin(kPi * 2 * 18 * t)) * synth::bell(t, 0.35);
    }, s.rate);
    mixInto(a, roll, 0.08, 0.6);
    return sfx::finish(a, 0.75);
}

// Juicier than the candy's bites: lower and wetter.
Audio bite(SoundContext& s) {
    int n = s.name.back() - '0';
    return sfx::layered({{sfx::crunch(s, 0.2, 1100 + 250 * n, 4 + n)}, {sfx::splash(s, 0.5), 0.02, 0.25}}, 0.85);
}

const SoundRecipes sounds("FruitTube", __FILE__, {
    {"pipe-flap-open", flapOpen},
    {"monster-touch-to-eat-*", monsterEat},
    {"monster-touch-egg-still-rolling", stillRolling},
    {"monster-shaking-wrong-*", shakingWrong},
    {"egg-hitting-other-egg", eggsKnock},
    {"egg-falling-not-eaten", fallingNotEaten},
    {"egg-falling-into-mouth", fallingIntoMouth},
    {"egg-coming", eggComing},
    {"bite*", bite},
});

}  // namespace
}  // namespace assetgen
