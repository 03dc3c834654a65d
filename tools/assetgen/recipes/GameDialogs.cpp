// Titles and stars of the pause and completion dialogs (Assets/Interface/GameDialogs), with
// the older dialog panels and buttons kept in the same sheet.
#include "Recipes.hpp"
#include "art/Paint.hpp"
#include "art/Palette.hpp"
#include "art/Widgets.hpp"

namespace assetgen {
namespace {

namespace p = palette;

// A round button standing on a darker base, so it looks pressable from the side.
PictureRecipe raised(Color color, Symbol symbol) {
    return [=](Canvas& c) {
        Box b = c.box();
        double lift = b.h - b.w;  // the extra height shows the base
        Box base{b.x, b.y + lift, b.w, b.w};
        Box disc = insetForPaint(base).square();
        paint(c.cr(), circle(disc.cx(), disc.cy(), disc.w / 2), Look(color.darker(0.35)).noGloss());
        roundButton(c.cr(), {b.x, b.y, b.w, b.w}, color, symbol);
    };
}

PictureRecipe title(const char* text, Color fill, Color outline) {
    return [=](Canvas& c) { titleText(c.cr(), text, c.box(), fill, outline); };
}

const PictureRecipes dialogs("GameDialogs", __FILE__, {
    {"Completed", title("Completed!", p::yellow, p::purple.darker(0.35))},
    {"Paused", title("Paused", p::sky.lighter(0.4), p::blue.darker(0.4))},
    {"btn-play", raised(p::green, Symbol::Play)},
    {"btn-replay", raised(p::blue, Symbol::Replay)},
    {"btn-tomenu", raised(p::orange, Symbol::Home)},
    {"completedBg", [](Canvas& c) { dialogPanel(c.cr(), c.box(), p::purple, p::cream, 52); }},
    {"pausedbg", [](Canvas& c) { dialogPanel(c.cr(), c.box(), p::blue, p::cream, 40); }},
    {"star-empty", [](Canvas& c) {
         Box b = insetForPaint(c.box());
         emptyStar(c.cr(), b.cx(), b.cy() + b.h * 0.03, std::min(b.w, b.h * 1.05) / 2);
     }},
    {"star-full", [](Canvas& c) {
         Box b = insetForPaint(c.box());
         goldStar(c.cr(), b.cx(), b.cy() + b.h * 0.03, std::min(b.w, b.h * 1.05) / 2);
     }},
});

}  // namespace
}  // namespace assetgen
