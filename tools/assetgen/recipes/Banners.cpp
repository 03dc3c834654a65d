// The cross-promotion banners of the more-apps page (common/Images/scene-info/appdata/): one
// card a promoted app, with the app's icon, its name, a line about it and a store badge.
#include <cmath>
#include <string>

#include "Recipes.hpp"
#include "art/Characters.hpp"
#include "art/Paint.hpp"
#include "art/Palette.hpp"
#include "art/Scenery.hpp"
#include "art/Text.hpp"
#include "art/Widgets.hpp"

namespace assetgen {
namespace {

namespace p = palette;

using IconScene = void (*)(cairo_t*, const Space&);

// --- the icons, each in a 100 x 100 space ------------------------------------------------------

// A jigsaw piece: a square with a knob to the right and one below.
Path puzzlePiece(const Space& s, double x, double y, double side) {
    // Captures by value, the Space included, because the path is traced by whoever draws it, after
    // puzzlePiece has returned.
    return [=](cairo_t* c) {
        const double k = side * 0.16;
        cairo_new_sub_path(c);
        cairo_move_to(c, s.X(x), s.Y(y));
        cairo_line_to(c, s.X(x + side), s.Y(y));
        cairo_line_to(c, s.X(x + side), s.Y(y + side / 2 - k));
        // The centre lies 0.8 k outside the edge and the radius is 1.1 k, so the circle cuts back
        // into the side and forms a neck. cairo_arc joins the current point to the start of the
        // arc with a straight line, which closes the small gap at the neck.
        cairo_arc(c, s.X(x + side + k * 0.8), s.Y(y + side / 2), s.S(k * 1.1), -2.2, 2.2);
        cairo_line_to(c, s.X(x + side), s.Y(y + side));
        cairo_line_to(c, s.X(x + side / 2 + k), s.Y(y + side));
        // Angles grow clockwise on screen since y points down, so -0.6 to 3.74 runs from the
        // right, under the bottom and up to the left. That matches the outline, which is
        // travelling left here.
        cairo_arc(c, s.X(x + side / 2), s.Y(y + side + k * 0.8), s.S(k * 1.1), -0.6, 3.74);
        cairo_line_to(c, s.X(x), s.Y(y + side));
        cairo_close_path(c);
    };
}

void puzzleIcon(cairo_t* cr, const Space& s) {
    // A knob reaches 0.304 of the side past its edge: for side 34 the pink piece ends at 46 and
    // its knob near 56. The next pieces start at 52 and are painted later, so they cover the tips
    // of the pink knobs.
    paint(cr, puzzlePiece(s, 12, 12, 34), p::pink);
    paint(cr, puzzlePiece(s, 52, 12, 34), p::sky);
    paint(cr, puzzlePiece(s, 12, 52, 34), p::gold);
    paint(cr, puzzlePiece(s, 58, 58, 30), p::green);
}

void crayon(cairo_t* cr, const Space& s, double x, double y, double degrees, const Color& color) {
    Saved keep(cr);
    // The position goes through the Space before the origin moves there; everything after is in
    // scaled lengths around that origin, so it turns with the crayon. The change of axes must not
    // outlast this call, as the next crayon is placed from the unturned ones.
    cairo_translate(cr, s.X(x), s.Y(y));
    cairo_rotate(cr, degrees * 3.14159265358979 / 180);
    const double w = s.S(12), h = s.S(58);
    // In design units the tip is at -31.4 and its base at -17, where the barrel begins and runs
    // down to 29. The tip therefore stands 2.4 above the nominal height of 58.
    paint(cr, polygon({{-w / 2, -h / 2 + w}, {0, -h / 2 - w * 0.2}, {w / 2, -h / 2 + w}}), Look(color).width(s.S(1.2)));
    paint(cr, roundedRect({-w / 2, -h / 2 + w, w, h - w}, s.S(2)), Look(color).width(s.S(1.2)));
    fill(cr, roundedRect({-w / 2, -h / 2 + w * 2, w, s.S(6)}, s.S(1)), p::white.alpha(0.7));
}

void colouringIcon(cairo_t* cr, const Space& s) {
    stroke(cr, [&](cairo_t* c) {
        cairo_move_to(c, s.X(14), s.Y(80));
        // Each curve ends 14 further right at the same height, with one control point above the
        // line and one below, which gives one wave per step. The last ends at x = 86.
        for (int i = 0; i < 5; ++i) cairo_curve_to(c, s.X(20 + i * 14), s.Y(60), s.X(24 + i * 14), s.Y(96), s.X(30 + i * 14), s.Y(78));
    }, p::rose, s.S(5));
    crayon(cr, s, 30, 42, -25, p::red);
    crayon(cr, s, 50, 38, 0, p::blue);
    crayon(cr, s, 70, 42, 25, p::green);
}

void catIcon(cairo_t* cr, const Space& s) {
    const Color fur = p::orange;
    // side mirrors the ear about x = 50, giving outer tips at 14 and 86. The ears come before the
    // head so that its ellipse covers their inner corners; the pink insides come after it.
    for (int side : {-1, 1})
        paint(cr, polygon(s, {{50 + side * 36.0, 18}, {50 + side * 12.0, 32}, {50 + side * 34.0, 46}}), fur);
    paint(cr, ellipse(s.at(14, 26, 72, 62)), fur);
    for (int side : {-1, 1})
        fill(cr, polygon(s, {{50 + side * 31.0, 26}, {50 + side * 18.0, 34}, {50 + side * 29.0, 40}}), p::pink);
    smile(cr, s.at(28, 40, 44, 34), p::ink);
    fill(cr, ellipse(s.at(46, 58, 8, 5)), p::rose);
    for (int side : {-1, 1})
        for (int i = -1; i <= 1; ++i) stroke(cr, [&](cairo_t* c) {
            // The three whiskers start 4 units apart and end 7 apart, so they fan out from the
            // muzzle.
            cairo_move_to(c, s.X(50 + side * 14), s.Y(64 + i * 4));
            cairo_line_to(c, s.X(50 + side * 38), s.Y(62 + i * 7));
        }, p::ink.alpha(0.7), s.S(1.4));
}

// Toy blocks with a letter or a digit each.
void blocks(cairo_t* cr, const Space& s, const char* const signs[3], const Color colors[3], bool stacked) {
    const double side = 36;
    // Stacked, the first two blocks stand at y = 56 and the third is centred above them, ending at
    // 54. In a row, the blocks are 28 apart but 36 wide, so each later one overlaps the one before
    // by 8.
    const double xs[3] = {stacked ? 12 : 4, stacked ? 52 : 32, stacked ? 32 : 60};
    const double ys[3] = {stacked ? 56 : 40, stacked ? 56 : 28, stacked ? 18 : 44};
    for (int i = 0; i < 3; ++i) {
        const Box b = s.at(xs[i], ys[i], side, side);
        paint(cr, roundedRect(b, s.S(6)), colors[i]);
        titleText(cr, signs[i], b.inset(s.S(3)), p::white, colors[i].darker(0.5));
    }
}

void abcIcon(cairo_t* cr, const Space& s) {
    const char* const letters[3] = {"A", "B", "C"};
    const Color colors[3] = {p::red, p::blue, p::green};
    blocks(cr, s, letters, colors, true);
}

void numbersIcon(cairo_t* cr, const Space& s) {
    const char* const digits[3] = {"1", "2", "3"};
    const Color colors[3] = {p::purple, p::orange, p::teal};
    blocks(cr, s, digits, colors, false);
    goldStar(cr, s.X(80), s.Y(16), s.S(10));
}

void shapesIcon(cairo_t* cr, const Space& s) {
    paint(cr, star(s.X(30), s.Y(30), s.S(20), s.S(9)), p::gold);
    paint(cr, circle(s.X(72), s.Y(30), s.S(17)), p::pink);
    paint(cr, polygon(s, {{30, 54}, {50, 88}, {10, 88}}), p::teal);
    paint(cr, roundedRect(s.at(56, 54, 34, 34), s.S(5)), p::purple);
}

void musicIcon(cairo_t* cr, const Space& s) {
    const Color bars[] = {p::red, p::orange, p::yellow, p::green, p::blue, p::purple};
    // The top drops 2.5 a bar while the height shrinks by 5, so the bars stay centred on y = 74,
    // from 36 high down to 11.
    for (int i = 0; i < 6; ++i) paint(cr, roundedRect(s.at(8 + i * 14.5, 56 + i * 2.5, 12, 36 - i * 5), s.S(3)), bars[i]);
    drawSymbol(cr, Symbol::MusicOn, s.at(10, 6, 42, 44), p::white, p::purple.darker(0.4));
    drawSymbol(cr, Symbol::MusicOn, s.at(54, 10, 34, 36), p::yellow, p::orange.darker(0.4));
}

void dressIcon(cairo_t* cr, const Space& s) {
    // The first pair is the start; each group of six holds two control points and an end point.
    // The last group must end at the start, 40, 36, to close the waist.
    paint(cr, curves(s, {40, 36}, {{36, 50, 22, 72, 16, 90}, {40, 96, 60, 96, 84, 90}, {78, 72, 64, 50, 60, 36},
                                   {54, 32, 46, 32, 40, 36}}),
          p::pink);
    paint(cr, roundedRect(s.at(38, 26, 24, 14), s.S(4)), p::rose);
    fill(cr, heart(s.at(44, 54, 12, 10)), p::white.alpha(0.9));
    // a crown above
    paint(cr, polygon(s, {{32, 22}, {34, 6}, {42, 14}, {50, 4}, {58, 14}, {66, 6}, {68, 22}}), p::gold);
}

void carIcon(cairo_t* cr, const Space& s) {
    fluffyCloud(cr, s.at(58, 6, 34, 18));
    paint(cr, roundedRect(s.at(0, 84, 100, 12), s.S(2)), Look(p::slate).flat());
    // The last curve is a straight line, as its control points both sit on its starting point. The
    // red body is painted later from y = 48 and hides this base at 52.
    paint(cr, curves(s, {26, 52}, {{32, 34, 40, 30, 52, 30}, {64, 30, 70, 38, 76, 52}, {76, 52, 76, 52, 26, 52}}),
          p::sky.lighter(0.3));
    paint(cr, roundedRect(s.at(8, 48, 84, 26), s.S(10)), p::red);
    for (double x : {28.0, 72.0}) {
        // Centre 76 plus radius 10 puts the bottom of the tyre at 86, two units into the road that
        // starts at 84.
        paint(cr, circle(s.X(x), s.Y(76), s.S(10)), p::ink.lighter(0.2));
        fill(cr, circle(s.X(x), s.Y(76), s.S(4)), p::grey);
    }
    fill(cr, ellipse(s.at(84, 54, 7, 6)), p::yellow);
}

void duckIcon(cairo_t* cr, const Space& s) {
    // Runs 4 units past the space at the sides and bottom, so the water's ends fall outside the
    // icon's square. The duck is painted over it.
    water(cr, s.at(-4, 70, 108, 34), p::sky, s.S(4));
    paint(cr, ellipse(s.at(16, 44, 62, 38)), p::yellow);
    paint(cr, circle(s.X(64), s.Y(34), s.S(17)), p::yellow);
    paint(cr, ellipse(s.at(76, 34, 18, 9)), p::orange);
    fill(cr, circle(s.X(67), s.Y(29), s.S(3)), p::ink);
    bubble(cr, s.X(20), s.Y(24), s.S(9));
    bubble(cr, s.X(34), s.Y(12), s.S(6));
    bubble(cr, s.X(88), s.Y(12), s.S(7));
}

void memoryIcon(cairo_t* cr, const Space& s) {
    for (int i = 0; i < 4; ++i) {
        const Box card = s.at(8 + (i % 2) * 46, 8 + (i / 2) * 46, 38, 38);
        // Cards 0 and 3 lie on a diagonal, since i % 2 is the column and i / 2 the row. Both show
        // the same star, a found pair.
        const bool open = i == 0 || i == 3;
        paint(cr, roundedRect(card, s.S(6)), open ? p::snow : p::purple);
        if (open) goldStar(cr, card.cx(), card.cy(), card.w * 0.34);
        else titleText(cr, "?", card.inset(s.S(6)), p::white, p::purple.darker(0.5));
    }
}

// --- the banner ---------------------------------------------------------------------------------

// A shopping bag with a heart on it, the badge's sign.
void bag(cairo_t* cr, Box b) {
    // cairo_arc raises an end angle that is below the start by a full turn, so this goes from pi
    // to 2 pi, the upper half. The handle's ends at 0.34 of the height are covered by the body,
    // which starts at 0.3.
    stroke(cr, [&](cairo_t* c) { cairo_arc(c, b.cx(), b.y + b.h * 0.34, b.w * 0.22, 3.14159265358979, 0); }, p::white, b.w * 0.09);
    paint(cr, roundedRect({b.x, b.y + b.h * 0.3, b.w, b.h * 0.7}, b.w * 0.14), Look(p::white).noShadow().noGloss());
    fill(cr, heart(Box::around(b.cx(), b.y + b.h * 0.66, b.w * 0.46, b.h * 0.36)), p::rose);
}

// A store badge: a dark pill with a bag and the words.
void storeBadge(cairo_t* cr, Box b) {
    paint(cr, roundedRect(b, b.h * 0.3), Look(p::ink).lineColor(p::white.alpha(0.85)).width(1.6).noGloss());
    const double h = b.h * 0.6, x = b.x + b.h * 0.36;
    bag(cr, {x, b.cy() - h / 2, h * 0.86, h});
    // The words get what is left between the bag and a right margin of 0.3 of the badge's height.
    // For a badge 42 high, the bag is about 21.7 wide and the words start about 27.7 from its left
    // edge.
    const Box words{x + h * 1.1, b.y, b.right() - x - h * 1.1 - b.h * 0.3, b.h};
    const double size = fitText(cr, "Get it free", Font::Plain, words.w, words.h * 0.5);
    drawLabel(cr, "Get it free", Font::Plain, size, words.cx(), words.cy(), p::white);
}

// Holds bare pointers to the texts, which must outlive the recipe; the string literals in the
// table below do.
struct App {
    const char* title;
    const char* line;
    Color color;
    IconScene icon;
};

PictureRecipe banner(App app) {
    // Copies app into the recipe, because the parameter is gone by the time the picture is drawn.
    return [=](Canvas& c) {
        cairo_t* cr = c.cr();
        const Box card = insetForPaint(c.box());
        {
            // The block ends the clip before the border and the contents are drawn. The new path
            // matters too: anything left in the current path would otherwise become part of the
            // clip.
            Saved keep(cr);
            cairo_new_path(cr);
            roundedRect(card, 24)(cr);
            cairo_clip(cr);
            skyGradient(cr, card, app.color.lighter(0.3), app.color.darker(0.15));
            bokeh(cr, card, c.random(), 7, p::white.alpha(0.18));
        }
        stroke(cr, roundedRect(card.inset(1.5), 22.5), p::white.alpha(0.85), 3);
        // The icon is a square sized by the card's height, and the text column takes the rest of
        // the width. On a card 480 by 180 the icon is 136 wide, the column starts at 172 and is
        // 294 wide.
        const Box icon{card.x + 20, card.y + 22, card.h - 44, card.h - 44};
        gameCard(cr, icon, p::snow, [&](Box inner) { app.icon(cr, Space(inner, 100, 100)); });
        const double left = icon.right() + 16, width = card.right() - left - 14;
        titleText(cr, app.title, {left, card.y + 14, width, 62}, p::white, app.color.darker(0.45));
        // Long lines shrink to fit the column; short ones stop at 17 so they do not outgrow the
        // others.
        const double size = std::min(17.0, fitText(cr, app.line, Font::Plain, width * 0.94, 22));
        drawLabel(cr, app.line, Font::Plain, size, left + width / 2, card.y + 92, p::white);
        // Centred in the column, as 0.12 on each side and 0.76 make the full width; it ends 20
        // above the card's bottom.
        storeBadge(cr, {left + width * 0.12, card.bottom() - 62, width * 0.76, 42});
        sparkle(cr, card.right() - 22, card.y + 20, 7, p::white);
    };
}

// Each entry pairs a picture name with its recipe. The banner calls run when this object is
// initialised, but they only build the recipes; drawing waits until a recipe is called with a
// Canvas.
const PictureRecipes banners("Banners", __FILE__, {
    {"tinyplay-puzzle", banner({"Puzzle", "Jigsaws for little hands", p::pink, puzzleIcon})},
    {"tinyplay-colouring", banner({"Colouring", "Paint, scribble and fill", p::orange, colouringIcon})},
    {"tinyplay-animals", banner({"Animals", "Meet and pet the animals", p::green, catIcon})},
    {"tinyplay-abc", banner({"ABC", "First letters, big and bright", p::red, abcIcon})},
    {"tinyplay-numbers", banner({"Numbers", "Count from one to ten", p::blue, numbersIcon})},
    {"tinyplay-shapes", banner({"Shapes", "Stars, circles and squares", p::teal, shapesIcon})},
    {"tinyplay-music", banner({"Music", "Tap a tune on the bars", p::purple, musicIcon})},
    {"tinyplay-dress-up", banner({"Dress Up", "Dresses, crowns and bows", p::rose, dressIcon})},
    {"tinyplay-cars", banner({"Cars", "Honk, zoom and park", p::sky.darker(0.2), carIcon})},
    {"tinyplay-bath-time", banner({"Bath Time", "Bubbles and a rubber duck", p::teal.darker(0.1), duckIcon})},
    {"tinyplay-memory", banner({"Memory", "Find the matching pairs", p::gold.darker(0.1), memoryIcon})},
});

}  // namespace
}  // namespace assetgen
