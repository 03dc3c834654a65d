// The older cards-matching game: nine fruit cards cut in halves (each card a colour of its
// own, so that the halves of one picture match in colour as well as in shape), the dashed
// slot a right half drops into, a tabletop background, and the game's sounds.
#include <cmath>
#include <string>

#include "Recipes.hpp"
#include "art/Characters.hpp"
#include "art/Paint.hpp"
#include "art/Palette.hpp"
#include "art/Scenery.hpp"
#include "audio/Effects.hpp"
#include "audio/Synth.hpp"

namespace assetgen {
namespace {

namespace p = palette;
using namespace sfx;

struct CardPicture {
    Fruit fruit;
    Color card;
};
const CardPicture kPictures[] = {
    {Fruit::Apple, p::sky},     {Fruit::Orange, p::lavender}, {Fruit::Banana, p::blue},
    {Fruit::Watermelon, p::yellow}, {Fruit::Strawberry, p::lime}, {Fruit::Pear, p::pink},
    {Fruit::Grapes, p::gold},   {Fruit::Cherry, p::teal},     {Fruit::Lemon, p::purple},
};

int numberIn(const std::string& name) {
    std::size_t i = name.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(name[i - 1]))) --i;
    return i < name.size() ? std::stoi(name.substr(i)) : 1;
}

// One half of a whole card: the card and its fruit are drawn across both halves' width, the
// half's own box clipped out of it, so that two halves laid side by side make one picture.
void cardHalf(Canvas& c, bool right) {
    const CardPicture& pic = kPictures[(numberIn(c.name()) - 1 + 9) % 9];
    cairo_t* cr = c.cr();
    const Box b = c.box();
    const Box whole{right ? b.x - b.w : b.x, b.y, b.w * 2, b.h};
    cairo_save(cr);
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    cairo_clip(cr);
    const Box card = whole.inset(4, 4);
    paint(cr, roundedRect(card, 12), Look(pic.card.lighter(0.55)).lineColor(pic.card.darker(0.3)).width(3).noShadow());
    fill(cr, roundedRect(card.inset(7, 7), 8), pic.card.lighter(0.2));
    const double side = std::min(card.w, card.h) * 0.78;
    fruit(cr, pic.fruit, Box::around(whole.cx(), whole.cy(), side, side));
    cairo_restore(cr);
}

void leftHalf(Canvas& c) { cardHalf(c, false); }
void rightHalf(Canvas& c) { cardHalf(c, true); }

// The empty place of a right half: a soft dashed card outline on a faint fill. Its first 18
// units lie under the left half.
void slot(Canvas& c) {
    cairo_t* cr = c.cr();
    const Box b = c.box();
    const Box place{b.x + 18 + 4, b.y + 4, b.w - 18 - 8, b.h - 8};
    fill(cr, roundedRect(place, 12), p::white.alpha(0.45));
    cairo_save(cr);
    const double dash[] = {8, 6};
    cairo_set_dash(cr, dash, 2, 0);
    stroke(cr, roundedRect(place, 12), p::slate.alpha(0.8), 3);
    cairo_restore(cr);
    fill(cr, circle(place.cx(), place.cy(), 9), p::slate.alpha(0.35));
}

// A wooden tabletop under a window of sky, where the cards are laid out.
void background(Canvas& c) {
    cairo_t* cr = c.cr();
    const Box b = c.box();
    Random& r = c.random();
    skyGradient(cr, b, Color::hex(0xBFE9FF), Color::hex(0xFFF1D6));
    for (int i = 0; i < 4; ++i) {
        const double w = b.w * r.uniform(0.18, 0.28);
        fluffyCloud(cr, Box::around(b.x + b.w * r.uniform(0.1, 0.9), b.y + b.h * r.uniform(0.04, 0.14), w, w * 0.5), 0.9);
    }
    const Box table{b.x, b.y + b.h * 0.2, b.w, b.h * 0.8};
    fill(cr, roundedRect(table, 0), Color::hex(0xE3A868));
    for (int i = 0; i < 9; ++i) {
        const double y = table.y + table.h * (0.06 + 0.11 * i);
        fill(cr, roundedRect({table.x, y, table.w, 3}, 1.5), Color::hex(0xCC8E52).alpha(0.6));
    }
    fill(cr, roundedRect({table.x, table.y, table.w, 14}, 0), Color::hex(0xB9783F));
    for (int i = 0; i < 12; ++i)
        sparkle(cr, b.x + b.w * r.uniform(0.03, 0.97), b.y + b.h * r.uniform(0.02, 0.18), b.w * 0.01, p::white.alpha(0.9));
}

const PictureRecipes pictures("CardsMatch", __FILE__, {
    {"left_*", leftHalf},
    {"right_*", rightHalf},
    {"shadow", slot},
    {"background", background},
});

// --- sounds ---------------------------------------------------------------------------------------

Audio rightPlaced(SoundContext& s) { return chime(s, {72, 76, 79}, 0.08, 0.5); }
Audio wrongPlaced(SoundContext& s) { return boing(s, 420, 220, 0.3); }
Audio cardPop(SoundContext& s) { return layered({{pop(s, 700), 0}, {pop(s, 950), 0.12}}); }
Audio cardsFalling(SoundContext& s) { return whoosh(s, 0.6, 300, 1800); }
Audio cardsAppearing(SoundContext& s) {
    return layered({{whoosh(s, 0.35, 600, 2600), 0}, {pop(s, 800), 0.2}, {pop(s, 900), 0.3}, {pop(s, 1000), 0.4}});
}
Audio shadowAppearing(SoundContext& s) { return slide(s, 300, 600, 0.25); }
Audio leftCardAppearing(SoundContext& s) { return layered({{whoosh(s, 0.25, 500, 2000), 0}, {pop(s, 650), 0.15}}); }

const SoundRecipes sounds("CardsMatch", __FILE__, {
    {"right-placed", rightPlaced},
    {"wrong-placed", wrongPlaced},
    {"card-pop-on-off", cardPop},
    {"cards-falling", cardsFalling},
    {"cards-appearing", cardsAppearing},
    {"bottom-shadow-appearing", shadowAppearing},
    {"bottom-left-card-appearing", leftCardAppearing},
});

}  // namespace
}  // namespace assetgen
