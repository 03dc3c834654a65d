// The older information pages (common/Images/scene-info/): their background, the maker's logo,
// the tab bar's backing and its four white icons (the scene tints the chosen one), the bar's
// arrows, the rate, about and connect pictures, and the home button; and the language chooser's
// check mark (common/Images/check.png). Where a page has a hot spot, its picture shows a
// button there, at the place the page's numbers put the spot.
#include "Recipes.hpp"
#include "art/Characters.hpp"
#include "art/Paint.hpp"
#include "art/Palette.hpp"
#include "art/Symbols.hpp"
#include "art/Text.hpp"
#include "art/Widgets.hpp"

namespace assetgen {
namespace {

namespace p = palette;
const Color kPage = Color::hex(0x2F7FD8);
const Color kCardInk = p::purple.darker(0.35);

void background(Canvas& c) {
    cairo_t* cr = c.cr();
    const Box b = c.box();
    setGradient(cr, 0, b.y, 0, b.bottom(), {{0, kPage.lighter(0.25)}, {1, kPage.darker(0.15)}});
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    cairo_fill(cr);
    for (int i = 0; i < 9; ++i) {
        Random& r = c.random();
        sparkle(cr, b.x + r.uniform(0.05, 0.95) * b.w, b.y + r.uniform(0.05, 0.95) * b.h, r.uniform(3, 6), p::white.alpha(0.5));
    }
}

void logo(Canvas& c) {
    cairo_t* cr = c.cr();
    const Box b = c.box();
    const Box badge{b.x + 2, b.y + 3, b.h - 6, b.h - 6};
    paint(cr, roundedRect(badge, badge.w * 0.26), Look(p::pink).width(1.4));
    unicornHead(cr, badge.inset(badge.w * 0.12));
    titleText(cr, "tinyplay", {badge.right() + 2, b.y + 6, b.right() - badge.right() - 2, b.h - 12}, p::yellow,
              p::purple.darker(0.3));
}

// The tab's backing: all but invisible when off, a bright disc when on.
void tabBacking(Canvas& c) {
    const Box d = insetForPaint(c.box()).square();
    paint(c.cr(), circle(d.cx(), d.cy(), d.w / 2), Look(p::white).width(1).noGloss());
}

// White icons with a dark edge, so that a tint shows on them.
PictureRecipe icon(Symbol symbol) {
    return [=](Canvas& c) { drawSymbol(c.cr(), symbol, c.box(), p::white, p::night.alpha(0.8)); };
}

// The "i" of the about tab, narrow as its picture: a dot over a bar.
void infoIcon(Canvas& c) {
    cairo_t* cr = c.cr();
    const Box b = c.box();
    const Color line = p::night.alpha(0.8);
    paint(cr, circle(b.cx(), b.y + 2.4, 2.1), Look(p::white).lineColor(line).width(0.6).flat());
    paint(cr, roundedRect({b.cx() - 1.7, b.y + 6, 3.4, b.h - 6.5}, 1.2), Look(p::white).lineColor(line).width(0.6).flat());
}

PictureRecipe arrow(bool next) {
    return [=](Canvas& c) {
        const Box b = insetForPaint(c.box());
        const double l = b.x, r = b.right(), t = b.y, m = b.cy(), d = b.bottom();
        const Path chevron = next ? polygon({{l, t}, {r, m}, {l, d}, {l + b.w * 0.3, m}})
                                  : polygon({{r, t}, {l, m}, {r, d}, {r - b.w * 0.3, m}});
        paint(c.cr(), chevron, Look(p::yellow).width(1.2));
    };
}

// Rate: one card, all of it a button (the page's spot covers it).
void review(Canvas& c) {
    cairo_t* cr = c.cr();
    const Box card = insetForPaint(c.box());
    paint(cr, roundedRect(card, 22), Look(p::snow).lineColor(p::lavender.darker(0.2)).width(3));
    const Box face = Box::around(card.x + 52, card.y + 62, 72, 72);
    paint(cr, roundedRect(face, 18), Look(p::pink).width(2));
    unicornHead(cr, face.inset(9));
    drawLabel(cr, "Do you like", Font::Rounded, 19, card.x + 160, card.y + 46, kCardInk);
    drawLabel(cr, "our games?", Font::Rounded, 19, card.x + 160, card.y + 72, kCardInk);
    for (int i = 0; i < 5; ++i) goldStar(cr, card.x + 108 + i * 26, card.y + 112, 11);
    plateButton(cr, {card.x + 28, card.bottom() - 50, card.w - 56, 36}, p::green, Symbol::Heart, 18, "Rate us");
}

// About: who makes the games, and a small mail button where the page's mail spot lies
// (30 right of the top centre, 183.75 down, 70 x 18).
void about(Canvas& c) {
    cairo_t* cr = c.cr();
    const Box b = c.box();
    const Box card = insetForPaint(b);
    paint(cr, roundedRect(card, 22), Look(kPage.darker(0.3)).lineColor(p::sky).width(2.5).noGloss());
    drawLabel(cr, "Hello from tinyplay!", Font::Rounded, 20, b.cx(), b.y + 28, p::yellow);
    const char* lines[] = {"We are parents who make gentle", "games for little ones: bright", "colours, friendly sounds and",
                           "nothing to read. No accounts,", "nothing is sent anywhere."};
    for (int i = 0; i < 5; ++i) drawLabel(cr, lines[i], Font::Plain, 14, b.cx(), b.y + 60 + i * 22, p::white);
    drawLabel(cr, "Write to us:", Font::Plain, 13, b.cx() - 18, b.y + 192.75, p::white);
    plateButton(cr, {b.cx() + 30, b.y + 183.75, 70, 18}, p::orange, Symbol::None, 9, "Mail");
}

// A letter: its body, and the flap folded down over it as a paler triangle.
void envelope(cairo_t* cr, Box b) {
    const Color line = p::blue.darker(0.4);
    paint(cr, roundedRect(b, b.h * 0.12), Look(p::white).lineColor(line).width(2.2));
    paint(cr, polygon({{b.x + 2, b.y + 2}, {b.cx(), b.y + b.h * 0.6}, {b.right() - 2, b.y + 2}}),
          Look(p::snow.darker(0.08)).lineColor(line).width(1.6).noShadow());
}

// Connect: mail on the left and the social page on the right, each a 90 x 90 button where the
// page's spots lie (25 down; from the left edge and from 15 right of the centre).
void connect(Canvas& c) {
    cairo_t* cr = c.cr();
    const Box b = c.box();
    const Box mail{b.x + 2, b.y + 25, 86, 86}, social{b.cx() + 17, b.y + 25, 86, 86};
    drawLabel(cr, "Say hello!", Font::Rounded, 18, b.cx(), b.y + 12, p::yellow);
    paint(cr, roundedRect(mail, 18), Look(p::orange).width(2));
    envelope(cr, Box::around(mail.cx(), mail.cy() - 4, 58, 40));
    paint(cr, roundedRect(social, 18), Look(p::blue).width(2));
    drawSymbol(cr, Symbol::Like, Box::around(social.cx(), social.cy() - 4, 46, 46), p::white, p::blue.darker(0.45));
    drawLabel(cr, "Write to us", Font::Plain, 13, mail.cx(), b.bottom() - 16, p::white);
    drawLabel(cr, "Follow us", Font::Plain, 13, social.cx(), b.bottom() - 16, p::white);
}

void home(Canvas& c) { plateButton(c.cr(), insetForPaint(c.box()), p::orange, Symbol::Home, 9); }

// The chooser's mark beside the chosen language.
void check(Canvas& c) {
    const Box b = insetForPaint(c.box());
    const Path tick = polygon({{b.x, b.y + b.h * 0.55},
                               {b.x + b.w * 0.22, b.y + b.h * 0.36},
                               {b.x + b.w * 0.4, b.y + b.h * 0.6},
                               {b.right() - b.w * 0.14, b.y},
                               {b.right(), b.y + b.h * 0.2},
                               {b.x + b.w * 0.4, b.bottom()}});
    paint(c.cr(), tick, Look(p::green).width(1.2));
}

const PictureRecipes sceneInfo("SceneInfo", __FILE__, {
    {"main-bg", background},
    {"logo", logo},
    {"button-bg", tabBacking},
    {"btn-moreapps", icon(Symbol::Apps)},
    {"btn-rate", icon(Symbol::Heart)},
    {"btn-info", infoIcon},
    {"btn-connect", icon(Symbol::Like)},
    {"arrow-next", arrow(true)},
    {"arrow-prev", arrow(false)},
    {"review", review},
    {"about", about},
    {"connect", connect},
    {"button-home", home},
    {"check", check},
});

}  // namespace
}  // namespace assetgen
