// The older interface sheet (Assets/Interface/ui): round buttons, word buttons, page arrows
// and dots, four home-screen tiles and a soft shadow square.
#include "Recipes.hpp"
#include "art/Characters.hpp"
#include "art/Paint.hpp"
#include "art/Palette.hpp"
#include "art/Scenery.hpp"
#include "art/Widgets.hpp"

namespace assetgen {
namespace {

namespace p = palette;

// Builds the drawing rather than doing it: the returned lambda draws when it is given a canvas,
// after this call has ended, so it captures the colour and symbol by value.
PictureRecipe round(Color color, Symbol symbol) {
    return [=](Canvas& c) { roundButton(c.cr(), c.box(), color, symbol); };
}

// The capture copies the text pointer, not the characters, so pass a string that outlives the
// recipe, as the literals in the table do.
PictureRecipe words(Color color, Symbol symbol, const char* text) {
    return [=](Canvas& c) { plateButton(c.cr(), c.box(), color, symbol, c.box().h * 0.5, text); };
}

PictureRecipe pageArrow(bool right) {
    return [=](Canvas& c) {
        drawSymbol(c.cr(), right ? Symbol::ChevronRight : Symbol::ChevronLeft, c.box().inset(1), p::pink, p::rose.darker(0.4));
    };
}

PictureRecipe pageDot(bool on) {
    return [=](Canvas& c) {
        // Squaring the inset box keeps the dot round when the picture is wider or taller than it
        // is square.
        Box b = c.box().inset(1.2).square();
        paint(c.cr(), circle(b.cx(), b.cy(), b.w / 2),
              Look(on ? p::yellow : p::white.alpha(0.6)).lineColor(on ? p::orange : p::purple.alpha(0.5)).width(1).noShadow());
    };
}

using TileScene = void (*)(cairo_t*, Box);

PictureRecipe homeTile(Color background, TileScene scene) {
    // The inner lambda borrows c and scene by reference, so it is valid only while this drawing
    // call runs; the outer one holds its own copies.
    return [=](Canvas& c) { gameCard(c.cr(), c.box(), background, [&](Box in) { scene(c.cr(), in); }); };
}

void unicornTile(cairo_t* cr, Box in) {
    // Drawn first so that the unicorn overlaps the rainbow's lower part.
    rainbowArc(cr, in.cx(), in.y + in.h * 0.55, in.w * 0.48, in.w * 0.22);
    unicorn(cr, in.sub(0.05, 0.45, 0.9, 0.5), false, PonyColors::unicorn(), 1.4);
}
void monsterTile(cairo_t* cr, Box in) {
    fruit(cr, Fruit::Cherry, in.sub(0.3, 0.1, 0.4, 0.25));
    monster(cr, in.sub(0.08, 0.42, 0.84, 0.5), p::green, true);
}
void iceCreamTile(cairo_t* cr, Box in) { iceCream(cr, in.sub(0.15, 0.08, 0.7, 0.86), 2); }
void rocketTile(cairo_t* cr, Box in) {
    // A scene gets no Canvas, hence no c.random(); a local generator with a fixed seed stands in
    // for it.
    Random stars(7);
    // The negative inset grows the sky 4 units past the box on each side.
    starrySky(cr, in.inset(-4), stars, 18);
    planet(cr, in.sub(0.45, 0.62, 0.5, 0.32), p::orange, true);
    rocket(cr, in.sub(0.05, 0.1, 0.8, 0.6), 20);
}

void shadowPanel(Canvas& c) {
    Box b = c.box();
    // Eight nested layers, inset from 0.04 to 0.285 of the shorter side, add up to the soft edge:
    // one layer at the rim gives 0.06 opacity, all eight in the middle about 0.39 (1 - 0.94^8).
    // The innermost is still 0.43 wide, just enough for its 0.2 corner radius.
    for (int i = 0; i < 8; ++i) {
        double d = b.minSide() * (0.04 + i * 0.035);
        fill(c.cr(), roundedRect(b.inset(d), b.minSide() * 0.2), p::ink.alpha(0.06));
    }
}

const PictureRecipes oldUi("ui", __FILE__, {
    {"button-back", round(p::purple, Symbol::ArrowLeft)},
    {"button-home", round(p::orange, Symbol::Home)},
    {"button-info", round(p::blue, Symbol::Info)},
    {"button-like", round(p::pink, Symbol::Like)},
    {"button-music-off", round(p::slate.lighter(0.2), Symbol::MusicOff)},
    {"button-music-on", round(p::teal, Symbol::MusicOn)},
    {"button-next", round(p::green, Symbol::ArrowRight)},
    {"button-free", words(p::green, Symbol::None, "FREE")},
    {"button-language", words(p::blue, Symbol::Globe, "LANGUAGE")},
    {"button-more-apps", words(p::purple, Symbol::Apps, "MORE APPS")},
    {"button-pagination-left", pageArrow(false)},
    {"button-pagination-right", pageArrow(true)},
    {"button-pagination-off", pageDot(false)},
    {"button-pagination-on", pageDot(true)},
    {"home-1", homeTile(p::pink, unicornTile)},
    {"home-2", homeTile(p::lime, monsterTile)},
    {"home-3", homeTile(p::coral, iceCreamTile)},
    {"home-4", homeTile(p::night, rocketTile)},
    {"shadow-panel", shadowPanel},
});

}  // namespace
}  // namespace assetgen
