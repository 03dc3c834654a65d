// The shared interface sheet (Assets/Images/UI/UI): buttons, progress-bar parts, dialog
// panels, page dots, stars, hearts and the plate behind the HUD texts. The game cards are in
// Cards.cpp.
#include <cmath>

#include "Recipes.hpp"
#include "art/Paint.hpp"
#include "art/Palette.hpp"
#include "art/Widgets.hpp"

namespace assetgen {
namespace {

namespace p = palette;

PictureRecipe round(Color color, Symbol symbol) {
    return [=](Canvas& c) { roundButton(c.cr(), c.box(), color, symbol); };
}

PictureRecipe plate(Color color, Symbol symbol, bool mirrored = false) {
    return [=](Canvas& c) {
        Saved keep(c.cr());
        if (mirrored) {
            cairo_translate(c.cr(), c.box().cx(), 0);
            cairo_scale(c.cr(), -1, 1);
            cairo_translate(c.cr(), -c.box().cx(), 0);
        }
        plateButton(c.cr(), c.box(), color, symbol, c.box().h * 0.42);
    };
}

void barEnd(Canvas& c) {
    Box b = insetForPaint(c.box()).square();
    paint(c.cr(), circle(b.cx(), b.cy(), b.w / 2), Look(p::gold).shade(0.45));
    sparkle(c.cr(), b.cx(), b.cy(), b.w * 0.32, p::white.alpha(0.9));
}

void barFrame(Canvas& c) {
    Box b = c.box().inset(0.8);
    paint(c.cr(), roundedRect(b, b.w / 2), Look(p::white).lineColor(p::purple.darker(0.3)).width(1.2).noShadow());
    fill(c.cr(), roundedRect(b.inset(2, 2.2), b.w / 2 - 2), p::purple.darker(0.5).alpha(0.45));
    // notches every quarter, so the climb reads as a ladder of steps
    for (int i = 1; i < 4; ++i) fill(c.cr(), circle(b.cx(), b.y + b.h * i / 4, 1), p::white.alpha(0.7));
}

void barFull(Canvas& c) { rainbowBar(c.cr(), c.box().inset(0.6), true); }

void barPosition(Canvas& c) {
    Box b = insetForPaint(c.box()).square();
    paint(c.cr(), circle(b.cx(), b.cy(), b.w / 2), Look(p::pink).shade(0.5));
    fill(c.cr(), heart(Box::around(b.cx(), b.cy() + b.h * 0.03, b.w * 0.58, b.h * 0.52)), p::white);
}

void panel(Canvas& c, Color frame, double band) { dialogPanel(c.cr(), c.box(), frame, p::cream, band); }

// The counting game's number plate: a deep blue disc in a light rim, for a white number on it.
void numberNode(Canvas& c) {
    Box b = insetForPaint(c.box()).square();
    paint(c.cr(), circle(b.cx(), b.cy(), b.w / 2), Look(p::sky));
    paint(c.cr(), circle(b.cx(), b.cy(), b.w * 0.4), Look(p::blue.darker(0.2)).noShadow().lineColor(p::sky.darker(0.3)));
}

void pageDot(Canvas& c, bool active) {
    Box b = c.box().inset(c.box().w * 0.08).square();
    if (active) {
        glow(c.cr(), b.cx(), b.cy(), b.w / 2, p::white.alpha(0.8));
        paint(c.cr(), circle(b.cx(), b.cy(), b.w * 0.36), Look(p::yellow).lineColor(p::orange.darker(0.2)).width(b.w * 0.08).noShadow());
        sparkle(c.cr(), b.cx() - b.w * 0.1, b.cy() - b.w * 0.1, b.w * 0.16, p::white);
    } else {
        paint(c.cr(), circle(b.cx(), b.cy(), b.w * 0.4), Look(p::white.alpha(0.6)).lineColor(p::purple.alpha(0.5)).width(b.w * 0.08).noShadow().noGloss());
    }
}

void bigStar(Canvas& c, bool filled) {
    Box b = insetForPaint(c.box());
    double r = std::min(b.w, b.h * 1.05) / 2;
    filled ? goldStar(c.cr(), b.cx(), b.cy() + r * 0.05, r) : emptyStar(c.cr(), b.cx(), b.cy() + r * 0.05, r);
}

void starRow(Canvas& c, bool filled) {
    Box b = c.box();
    double r = std::min(b.h * 0.5, b.w / 6.2) * 0.95;
    for (int i = 0; i < 3; ++i) {
        double cx = b.x + b.w * (i + 0.5) / 3;
        filled ? goldStar(c.cr(), cx, b.cy(), r) : emptyStar(c.cr(), cx, b.cy(), r);
    }
}

void starsHolder(Canvas& c) {
    Box b = insetForPaint(c.box());
    paint(c.cr(), roundedRect(b, b.h / 2), Look(p::purple).shade(0.45));
    fill(c.cr(), roundedRect(b.sub(0.3, 0.18, 0.66, 0.64), b.h * 0.32), p::purple.darker(0.4).alpha(0.5));
    paint(c.cr(), circle(b.x + b.h * 0.5, b.cy(), b.h * 0.5), Look(p::pink).shade(0.45));
}

void heartFrame(Canvas& c, bool full) {
    Box b = insetForPaint(c.box()).fit(1.08, 1);
    full ? fullHeart(c.cr(), b) : emptyHeart(c.cr(), b);
}

// The plate behind the HUD texts: the countdown starts about an eighth of the width in, the
// score sits about the middle, and the widest of either reaches most of the way across. So it
// stays one plain dark surface (white digits read on it) with only a slim highlight along the
// top edge, above the digits; no clock sign, as no end of it stays clear of the texts.
void textPlate(Canvas& c) {
    Box b = insetForPaint(c.box());
    double radius = b.h * 0.4;
    paint(c.cr(), roundedRect(b, radius), Look(p::teal.mix(p::night, 0.65)).shade(0.45).noGloss());
    fill(c.cr(), roundedRect(Box{b.x + radius * 0.8, b.y + b.h * 0.07, b.w - radius * 1.6, b.h * 0.11}, b.h * 0.055),
         p::white.alpha(0.22));
}

void moreButton(Canvas& c) { plateButton(c.cr(), c.box(), p::purple, Symbol::Apps, c.box().h * 0.5, "MORE"); }

const PictureRecipes ui("UI", __FILE__, {
    {"bar-end", barEnd},
    {"bar-frame", barFrame},
    {"bar-full", barFull},
    {"bar-position", barPosition},
    {"big-home", round(p::orange, Symbol::Home)},
    {"big-play", round(p::green, Symbol::Play)},
    {"big-replay", round(p::blue, Symbol::Replay)},
    {"btn-next", round(p::green, Symbol::ArrowRight)},
    {"btn-arr-down", plate(p::teal, Symbol::ArrowDown)},
    {"btn-arr-left", plate(p::teal, Symbol::ArrowLeft)},
    {"btn-arr-right", plate(p::teal, Symbol::ArrowRight)},
    {"btn-arr-up", plate(p::teal, Symbol::ArrowUp)},
    {"btn-jump-left", plate(p::orange, Symbol::OneJump, true)},
    {"btn-one-jump", plate(p::green, Symbol::OneJump)},
    {"btn-two-jumps", plate(p::orange, Symbol::TwoJumps)},
    {"btn-back", round(p::purple, Symbol::ArrowLeft)},
    {"btn-info", round(p::blue, Symbol::Info)},
    {"btn-pause", round(p::pink, Symbol::Pause)},
    {"btn-rate", round(p::orange, Symbol::Star)},
    {"btn-more", moreButton},
    {"end-popup", [](Canvas& c) { panel(c, p::purple, 60); }},
    {"pause-popup", [](Canvas& c) { panel(c, p::blue, 50); }},
    {"number-node", numberNode},
    {"heart-empty", [](Canvas& c) { heartFrame(c, false); }},
    {"heart-full", [](Canvas& c) { heartFrame(c, true); }},
    {"pg-active", [](Canvas& c) { pageDot(c, true); }},
    {"pg-inactive", [](Canvas& c) { pageDot(c, false); }},
    {"pg-next", round(p::pink, Symbol::ChevronRight)},
    {"pg-prev", round(p::pink, Symbol::ChevronLeft)},
    {"star", [](Canvas& c) { bigStar(c, true); }},
    {"star-empty", [](Canvas& c) { bigStar(c, false); }},
    {"stars-empty", [](Canvas& c) { starRow(c, false); }},
    {"stars-full", [](Canvas& c) { starRow(c, true); }},
    {"stars-holder", starsHolder},
    {"timer", textPlate},
});

}  // namespace
}  // namespace assetgen
