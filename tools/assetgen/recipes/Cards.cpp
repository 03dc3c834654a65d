// The twelve game cards of the main menu (UI sheet), each showing its game at a glance.
#include <cmath>

#include "Recipes.hpp"
#include "art/Characters.hpp"
#include "art/Paint.hpp"
#include "art/Palette.hpp"
#include "art/Scenery.hpp"
#include "art/Widgets.hpp"

namespace assetgen {
namespace {

namespace p = palette;
constexpr double kPi = 3.14159265358979323846;

using Scene = void (*)(cairo_t*, const Space&, Random&);

// Both arguments are captured by value because the recipe is called long after card() has
// returned. Each scene draws in a 100 by 100 unit space laid over the inner box, so its numbers do
// not depend on the size of the picture.
PictureRecipe card(Color background, Scene scene) {
    return [=](Canvas& c) {
        gameCard(c.cr(), c.box(), background, [&](Box inner) { scene(c.cr(), Space(inner, 100, 100), c.random()); });
    };
}

// Outline width in scene units with a floor of 0.7 after scaling, so that outlines do not fade
// away on a small card: where one unit scales to 0.5, a width of 1 gives 0.7 and a width of 2
// gives 1.
double w(const Space& s, double v) { return std::max(0.7, s.S(v)); }

// Candy catch: a sweet on a rope swinging over the open sack.
void candyScene(cairo_t* cr, const Space& s, Random&) {
    fluffyCloud(cr, s.at(60, 8, 34, 18), 0.9);
    stroke(cr, [&](cairo_t* c) {
        cairo_move_to(c, s.X(40), s.Y(-2));
        cairo_curve_to(c, s.X(42), s.Y(14), s.X(48), s.Y(26), s.X(50), s.Y(38));
    }, p::brown, s.S(4));
    // The twist marks follow a simple formula rather than the curve itself. It shares the rope's
    // ends, (40, -2) at t = 0 and (50, 38) at t = 1, and stays close to it between them, so moving
    // the rope means changing these numbers too.
    for (int i = 0; i < 7; ++i) {
        double t = i / 7.0, x = 40 + 10 * t * t, y = -2 + 40 * t;
        stroke(cr, [&](cairo_t* c) {
            cairo_move_to(c, s.X(x - 1.5), s.Y(y));
            cairo_line_to(c, s.X(x + 1.5), s.Y(y + 3));
        }, p::brown.darker(0.35), s.S(1.2));
    }
    // Painted after the rope, whose end at (50, 38) lies within the candy's box and is covered by
    // it.
    candy(cr, s.at(34, 34, 34, 22), p::pink);
    sack(cr, s.at(22, 56, 56, 46), p::sand.mix(p::brown, 0.35));
    // The first element has to name its type: the list's type is deduced from it, and the bare
    // braces after it are converted to match.
    for (auto [x, y] : {std::pair{18.0, 30.0}, {84.0, 40.0}, {76.0, 62.0}}) sparkle(cr, s.X(x), s.Y(y), s.S(4), p::white);
}

// Colour flip: a grid of unicorns on red and blue tiles.
void colorScene(cairo_t* cr, const Space& s, Random&) {
    const bool red[] = {true, false, false, true};
    for (int i = 0; i < 4; ++i) {
        // Column is i % 2 and row is i / 2, so i = 3 lands at (52, 52). Tiles of 40 with a step of
        // 44 leave a gap of 4 and a margin of 8 on all sides.
        double x = 8 + (i % 2) * 44, y = 8 + (i / 2) * 44;
        Color tile = red[i] ? p::red.lighter(0.1) : p::blue;
        paint(cr, roundedRect(s.at(x, y, 40, 40), s.S(8)), Look(tile).width(w(s, 1.6)));
        unicornHead(cr, s.at(x + 4, y + 3, 34, 34), i % 2 == 1);
    }
}

// Fruit pipe: a monster opening wide for the fruit that drops in.
void feedingScene(cairo_t* cr, const Space& s, Random&) {
    paint(cr, roundedRect(s.at(62, -6, 18, 36), s.S(4)), Look(p::grey).width(w(s, 1.4)));
    // The collar spans y 26 to 34 and is painted over the pipe's lower end at y 30.
    paint(cr, roundedRect(s.at(58, 26, 26, 8), s.S(3)), Look(p::slate.lighter(0.3)).width(w(s, 1.4)));
    fruit(cr, Fruit::Apple, s.at(56, 36, 22, 22));
    for (double x : {58.0, 76.0}) stroke(cr, [&](cairo_t* c) {
        cairo_move_to(c, s.X(x), s.Y(36));
        cairo_line_to(c, s.X(x), s.Y(30));
    }, p::white.alpha(0.8), s.S(1.6));
    monster(cr, s.at(8, 44, 62, 58), p::purple, true);
    fruit(cr, Fruit::Orange, s.at(76, 72, 20, 20));
    fruit(cr, Fruit::Banana, s.at(8, 14, 26, 22));
}

// The glow goes down first to lie behind the ice cream, whose box is centred on the same x of 50.
void iceCreamScene(cairo_t* cr, const Space& s, Random&) {
    glow(cr, s.X(50), s.Y(46), s.S(44), p::white.alpha(0.5));
    iceCream(cr, s.at(26, 8, 48, 88), 3);
    for (auto [x, y] : {std::pair{16.0, 26.0}, {82.0, 20.0}, {86.0, 70.0}, {14.0, 74.0}}) sparkle(cr, s.X(x), s.Y(y), s.S(5), p::white);
}

// Stepping stones: a unicorn hopping from stone to stone over the water.
void jumpingScene(cairo_t* cr, const Space& s, Random&) {
    fluffyCloud(cr, s.at(6, 8, 30, 16));
    // The water reaches past the left, right and bottom of the 100-unit space, which keeps its
    // ends out of the scene.
    water(cr, s.at(-5, 62, 110, 45), p::blue, s.S(6));
    for (auto [x, y] : {std::pair{4.0, 76.0}, {36.0, 80.0}, {70.0, 74.0}}) {
        paint(cr, ellipse(s.at(x, y, 28, 12)), Look(p::grey).width(w(s, 1.6)));
        fill(cr, ellipse(s.at(x + 6, y + 1, 12, 4)), p::green.alpha(0.6));
    }
    Saved dots(cr);
    // A dash of almost no length with a gap of 5 turns the line into separate dots. Cairo reads
    // dash lengths in drawing units, so they are scaled like everything else.
    double dash[] = {s.S(0.1), s.S(5)};
    cairo_set_dash(cr, dash, 2, 0);
    // The hop runs from about (19, 72) over its peak at (50, 48) to (81, 72), starting above the
    // first stone and landing above the third.
    stroke(cr, [&](cairo_t* c) { cairo_arc(c, s.X(50), s.Y(80), s.S(32), 1.08 * kPi, 1.92 * kPi); }, p::white, s.S(2.6));
    // The saved state lasts until the end of the function, so the dashes are switched off here;
    // otherwise they would still be set while the unicorn is drawn.
    cairo_set_dash(cr, nullptr, 0, 0);
    unicorn(cr, s.at(28, 22, 46, 40), false, PonyColors::unicorn(), 1.25, true);
}

// Tower climb: floating platforms zig-zagging up, the unicorn on its way to the top.
void jumpUpScene(cairo_t* cr, const Space& s, Random&) {
    fluffyCloud(cr, s.at(62, 40, 34, 16), 0.8);
    fluffyCloud(cr, s.at(2, 60, 30, 14), 0.8);
    // Listed from the bottom up: each step is 20 units higher than the one before and on the
    // opposite side. The unicorn is placed over the third and the star above the fourth, so they
    // need to move along with these.
    const double steps[][2] = {{8, 86}, {52, 66}, {12, 46}, {56, 26}};
    for (auto [x, y] : steps) {
        paint(cr, roundedRect(s.at(x, y, 38, 10), s.S(5)), Look(p::brown.lighter(0.15)).width(w(s, 1.5)));
        // The turf is one unit wider than the platform on either side and starts 3 units above it,
        // so it hangs over the edges.
        paint(cr, roundedRect(s.at(x - 1, y - 3, 40, 7), s.S(3.5)), Look(p::green).width(w(s, 1.5)).noShadow());
    }
    paint(cr, star(s.X(74), s.Y(12), s.S(9), s.S(4.5)), Look(p::gold).width(w(s, 1.4)));
    unicorn(cr, s.at(16, 24, 34, 24), false, PonyColors::unicorn(), 1.3, true);
}

// Fruit slicing: a watermelon and an apple cut in two by a bright slash.
void ninjaScene(cairo_t* cr, const Space& s, Random&) {
    {
        Saved t(cr);
        // Turns the half about (40, 40) instead of the canvas origin. Cairo applies the latest
        // transformation to the points first, so the pivot is moved to the origin, rotated, then
        // moved back. The negative angle leans this half anticlockwise, the other one clockwise.
        cairo_translate(cr, s.X(40), s.Y(40));
        cairo_rotate(cr, -0.35);
        cairo_translate(cr, -s.X(40), -s.Y(40));
        fruitHalf(cr, Fruit::Watermelon, s.at(2, 14, 60, 60), false);
    }
    {
        Saved t(cr);
        cairo_translate(cr, s.X(60), s.Y(44));
        cairo_rotate(cr, 0.35);
        cairo_translate(cr, -s.X(60), -s.Y(44));
        fruitHalf(cr, Fruit::Watermelon, s.at(36, 18, 60, 60), true);
    }
    fruitHalf(cr, Fruit::Apple, s.at(6, 62, 34, 34), false);
    // The apple's halves are parted by a plain shift of 10 units, without any rotation.
    fruitHalf(cr, Fruit::Apple, s.at(16, 62, 34, 34), true);
    // Two curves join the same end points, (96, 4) and (10, 96), with slightly different control
    // points, so the slash tapers to a tip at both ends. Midway they pass through about (56, 46)
    // and (60, 45.5), which sets its thickness.
    fill(cr, [&](cairo_t* c) {
        cairo_move_to(c, s.X(96), s.Y(4));
        cairo_curve_to(c, s.X(70), s.Y(30), s.X(44), s.Y(60), s.X(10), s.Y(96));
        cairo_curve_to(c, s.X(50), s.Y(58), s.X(74), s.Y(30), s.X(96), s.Y(4));
        cairo_close_path(c);
    }, p::white.alpha(0.9));
    // Here x and y are the corner of the drop's box, not its centre, and r sets its size: r = 4
    // gives a box 8 wide and 12 high.
    for (auto [x, y, r] : {std::tuple{70.0, 70.0, 4.0}, {80.0, 80.0, 3.0}, {62.0, 86.0, 2.5}})
        paint(cr, drop(s.at(x, y, r * 2, r * 3)), Look(p::red).width(w(s, 1)).noShadow());
}

// Table ball: a pinball table with bumpers, flippers and the ball.
void pullScene(cairo_t* cr, const Space& s, Random&) {
    paint(cr, roundedRect(s.at(10, 4, 80, 94), s.S(14)), Look(p::purple.darker(0.1)).width(w(s, 2)));
    // Inset by 6 units on every side, which leaves the table's rim showing.
    fill(cr, roundedRect(s.at(16, 10, 68, 82), s.S(10)), p::blue.darker(0.15));
    paint(cr, roundedRect(s.at(36, 10, 28, 7), s.S(3)), Look(p::yellow).width(w(s, 1.2)).noShadow());
    for (auto [x, y, c] : {std::tuple{34.0, 36.0, p::pink}, {66.0, 36.0, p::orange}, {50.0, 54.0, p::green}}) {
        paint(cr, circle(s.X(x), s.Y(y), s.S(9)), Look(c).width(w(s, 1.5)));
        paint(cr, circle(s.X(x), s.Y(y), s.S(4)), Look(p::white).width(w(s, 1)).noShadow().noGloss());
    }
    // The origin is moved to the pivot, so the bar is given in scaled lengths around zero and not
    // through s.at. It runs from -3 to 19 along its length, which centres its rounded end on the
    // pivot.
    auto flipper = [&](double x, double y, double deg) {
        Saved t(cr);
        cairo_translate(cr, s.X(x), s.Y(y));
        cairo_rotate(cr, deg * kPi / 180);
        paint(cr, roundedRect({-s.S(3), -s.S(3), s.S(22), s.S(6)}, s.S(3)), Look(p::red).width(w(s, 1.2)));
    };
    flipper(26, 80, 20);
    // An angle of 160 degrees mirrors the left flipper's 20: both slope down towards the middle,
    // with their tips near x 44 and 56 and a gap between them.
    flipper(74, 80, 160);
    paint(cr, roundedRect(s.at(36, 92, 28, 6), s.S(3)), Look(p::yellow).width(w(s, 1.2)).noShadow());
    Path ball = circle(s.X(58), s.Y(70), s.S(6));
    paint(cr, ball, Look(p::snow).lineColor(p::slate).width(w(s, 1.4)));
    sparkle(cr, s.X(56), s.Y(68), s.S(2.5), p::white);
}

// River ride: the unicorn on a raft going down a river between green banks.
void riverScene(cairo_t* cr, const Space& s, Random&) {
    water(cr, s.at(-5, -5, 110, 110), p::blue.lighter(0.1), s.S(5));
    // Both banks run from y -5 to 105 and out past the side, so their outlines show only along the
    // river. The water between them widens from 52 units at the top edge of the paths to 70 at the
    // bottom.
    Path left = [&](cairo_t* c) {
        cairo_move_to(c, s.X(-5), s.Y(-5));
        cairo_line_to(c, s.X(26), s.Y(-5));
        cairo_curve_to(c, s.X(14), s.Y(30), s.X(30), s.Y(60), s.X(16), s.Y(105));
        cairo_line_to(c, s.X(-5), s.Y(105));
        cairo_close_path(c);
    };
    Path right = [&](cairo_t* c) {
        cairo_move_to(c, s.X(105), s.Y(-5));
        cairo_line_to(c, s.X(78), s.Y(-5));
        cairo_curve_to(c, s.X(90), s.Y(34), s.X(72), s.Y(64), s.X(86), s.Y(105));
        cairo_line_to(c, s.X(105), s.Y(105));
        cairo_close_path(c);
    };
    paint(cr, left, Look(p::green).width(w(s, 1.6)).noShadow());
    paint(cr, right, Look(p::green).width(w(s, 1.6)).noShadow());
    tree(cr, s.at(0, 10, 16, 24));
    tree(cr, s.at(86, 52, 14, 22));
    paint(cr, ellipse(s.at(62, 14, 12, 7)), Look(p::grey).width(w(s, 1.2)));
    Box raft = s.at(28, 66, 44, 20);
    // Logs of 10.5 units at a step of 11 leave narrow slits between them; the last one ends at
    // 71.5. The unicorn comes afterwards so that it stands in front of them.
    for (int i = 0; i < 4; ++i)
        paint(cr, roundedRect(s.at(28 + i * 11, 66, 10.5, 22), s.S(4)), Look(p::brown.lighter(0.1)).width(w(s, 1.2)));
    (void)raft;
    unicorn(cr, s.at(30, 34, 40, 38), false, PonyColors::unicorn(), 1.35);
    for (double x : {24.0, 74.0}) stroke(cr, [&](cairo_t* c) { cairo_arc(c, s.X(x), s.Y(90), s.S(5), 1.1 * kPi, 1.9 * kPi); }, p::white, s.S(1.8));
}

// Three-lane race: the unicorn galloping down a lane towards the finish flag.
void runningScene(cairo_t* cr, const Space& s, Random&) {
    hill(cr, s.at(-5, 20, 110, 40), 8, 1.5, 0.5, p::green.lighter(0.2));
    // Three lanes of 18 units fill y 46 to 100 and cover the lower part of the hill, which is why
    // the hill is painted first.
    for (int lane = 0; lane < 3; ++lane) {
        Box b = s.at(-5, 46 + lane * 18, 110, 18);
        fill(cr, roundedRect(b, 0), lane % 2 ? p::sand : p::sand.darker(0.08));
    }
    // Starts at 1 because only the borders between lanes are marked, at y 64 and 82. The state
    // saved inside the loop keeps the dashes from reaching the flag and the unicorn.
    for (int lane = 1; lane < 3; ++lane) {
        Saved d(cr);
        double dash[] = {s.S(6), s.S(5)};
        cairo_set_dash(cr, dash, 2, 0);
        stroke(cr, [&](cairo_t* c) {
            cairo_move_to(c, s.X(-5), s.Y(46 + lane * 18));
            cairo_line_to(c, s.X(105), s.Y(46 + lane * 18));
        }, p::white, s.S(1.6));
    }
    // finish flag
    paint(cr, roundedRect(s.at(84, 16, 3, 40), s.S(1.5)), Look(p::slate).width(w(s, 1)));
    // A chequered cloth of 4 by 3 squares, beginning at the pole's right edge, x 87. Squares with
    // an even i + j are white, so the top left one is white.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j)
            fill(cr, [&](cairo_t* c) { cairo_rectangle(c, s.X(87 + i * 3.5), s.Y(16 + j * 3.5), s.S(3.5), s.S(3.5)); },
                 (i + j) % 2 ? p::ink : p::white);
    paint(cr, star(s.X(62), s.Y(38), s.S(6), s.S(3)), Look(p::gold).width(w(s, 1)));
    unicorn(cr, s.at(8, 36, 50, 44), false, PonyColors::unicorn(), 1.2, true);
    for (double y : {58.0, 64.0}) stroke(cr, [&](cairo_t* c) {
        cairo_move_to(c, s.X(2), s.Y(y));
        cairo_line_to(c, s.X(10), s.Y(y));
    }, p::white.alpha(0.8), s.S(1.6));
}

// Space ride: a rocket zooming past a ringed planet among the stars.
void spaceScene(cairo_t* cr, const Space& s, Random& random) {
    // The one scene that uses the random generator, for its stars. The sky covers the whole space
    // and so has to come before the planets and the rocket.
    starrySky(cr, s.at(-5, -5, 110, 110), random, 26);
    planet(cr, s.at(52, 48, 48, 48), p::pink, true);
    planet(cr, s.at(4, 6, 22, 22), p::teal, false);
    // Its box overlaps that of the pink planet, so being painted last puts the rocket in front.
    rocket(cr, s.at(10, 18, 64, 64), 40);
}

// Pony washing: the unicorn in a cloud of soap bubbles, the sponge at work.
void washingScene(cairo_t* cr, const Space& s, Random&) {
    unicorn(cr, s.at(6, 24, 80, 70), false, PonyColors::unicorn(), 1.2);
    // The foam lies within the unicorn's box and is painted over it, so the unicorn appears to be
    // standing in the suds.
    paint(cr, cloud(s.at(16, 54, 40, 22)), Look(p::white).lineColor(p::sky.darker(0.2)).width(w(s, 1.2)).noShadow());
    {
        Saved t(cr);
        // The sponge is tilted about a point close to the middle of its box, so it turns almost in
        // place.
        cairo_translate(cr, s.X(78), s.Y(24));
        cairo_rotate(cr, 0.4);
        cairo_translate(cr, -s.X(78), -s.Y(24));
        sponge(cr, s.at(68, 8, 20, 28));
    }
    for (auto [x, y, r] : {std::tuple{18.0, 18.0, 7.0}, {34.0, 10.0, 4.5}, {60.0, 18.0, 5.0}, {88.0, 56.0, 6.0},
                           {80.0, 80.0, 4.0}, {10.0, 44.0, 4.0}})
        bubble(cr, s.X(x), s.Y(y), s.S(r));
}

// Building this table only pairs each background with its scene; nothing is drawn until a recipe
// is called with a canvas. A new card needs its scene function defined above and an entry here.
const PictureRecipes cards("UI", __FILE__, {
    {"card-candy", card(p::pink, candyScene)},
    {"card-color", card(p::lavender, colorScene)},
    {"card-feeding", card(p::lime, feedingScene)},
    {"card-icecream", card(p::coral, iceCreamScene)},
    {"card-jumping", card(p::sky, jumpingScene)},
    {"card-jumpup", card(p::teal, jumpUpScene)},
    {"card-ninja", card(p::orange, ninjaScene)},
    {"card-pull", card(p::purple, pullScene)},
    {"card-river", card(p::teal.lighter(0.2), riverScene)},
    {"card-running", card(p::sky, runningScene)},
    {"card-space", card(p::night, spaceScene)},
    {"card-washing", card(p::sky, washingScene)},
});

}  // namespace
}  // namespace assetgen
