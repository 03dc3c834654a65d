// The grown-ups' pages (common/Images/parents/): the maker's logo, the children, the four
// pages' pictures, the tab bar and its tabs, the back button, the slide view's arrows and dots,
// and the close button of the privacy page. Every page picture lies on the pages' blue, so
// its words are white; where a page has a hot spot the picture shows a button there.
#include <cmath>
#include <sstream>
#include <vector>

#include "Recipes.hpp"
#include "art/Characters.hpp"
#include "art/Paint.hpp"
#include "art/Palette.hpp"
#include "art/Text.hpp"
#include "art/Widgets.hpp"

namespace assetgen {
namespace {

namespace p = palette;
constexpr double kPi = 3.14159265358979323846;

const Color kSkins[] = {Color::hex(0xF9D6BC), Color::hex(0xE3A77E), Color::hex(0xB97B55), Color::hex(0x8A5A3C)};
const Color kHair[] = {Color::hex(0x6B3E1F), Color::hex(0x2E2235), Color::hex(0xF0C24A), Color::hex(0xD8652B)};
const Color kCard = Color::hex(0x1C3F8F);  // a card a shade deeper than the page

// Words in the plain face, white with a soft darker edge, centred on (cx, cy).
void whiteWords(cairo_t* cr, const std::string& text, Font font, double size, double cx, double cy,
                const Color& edge = p::night) {
    Saved keep(cr);
    cairo_new_path(cr);
    textPath(cr, text, font, size, cx, cy);
    setColor(cr, edge.alpha(0.45));
    cairo_set_line_width(cr, std::max(0.6, size * 0.1));
    cairo_stroke_preserve(cr);
    setColor(cr, p::white);
    cairo_fill(cr);
}

// The text broken into lines no wider than `width`.
std::vector<std::string> wrapped(cairo_t* cr, const std::string& text, Font font, double size, double width) {
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string line;
    for (std::string w; words >> w;) {
        const std::string longer = line.empty() ? w : line + " " + w;
        if (!line.empty() && measureText(cr, longer, font, size).width > width) {
            lines.push_back(line);
            line = w;
        } else {
            line = longer;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// A paragraph of white lines from `top`, left-aligned at x; returns the y below it.
double paragraph(cairo_t* cr, const std::string& text, double size, double x, double top, double width) {
    const double step = size * 1.32;
    double y = top;
    for (const auto& line : wrapped(cr, text, Font::Plain, size, width)) {
        const double w = measureText(cr, line, Font::Plain, size).width;
        whiteWords(cr, line, Font::Plain, size, x + w / 2, y + step / 2);
        y += step;
    }
    return y;
}

// A pill button with a word, as the pages' hot spots show them.
void pill(cairo_t* cr, Box b, const Color& color, Symbol symbol, const std::string& word) {
    plateButton(cr, b, color, symbol, b.h / 2, word);
}

// --- the children -----------------------------------------------------------------------------

struct Kid {
    double x;         // centre in a 100-high design space
    int skin, hair;
    Color shirt;
    bool pigtails;
    double lift = 0;  // a jump
};

// One child from the waist up, arms out toward its neighbours, in a space 100 units high.
void kid(cairo_t* cr, const Space& s, const Kid& k, const Color* silhouette) {
    const double cx = k.x, top = 8 - k.lift;
    auto look = [&](const Color& c) { return silhouette ? Look(*silhouette).flat().noOutline() : Look(c); };
    const Color skin = kSkins[k.skin], hair = kHair[k.hair];
    // arms first, so the body covers their roots
    for (int side : {-1, 1}) {
        stroke(cr, [&](cairo_t* c) {
            cairo_move_to(c, s.X(cx + side * 12), s.Y(top + 52));
            cairo_curve_to(c, s.X(cx + side * 20), s.Y(top + 58), s.X(cx + side * 24), s.Y(top + 62), s.X(cx + side * 30), s.Y(top + 62));
        }, silhouette ? *silhouette : skin.darker(0.25), s.S(7.5));
        stroke(cr, [&](cairo_t* c) {
            cairo_move_to(c, s.X(cx + side * 12), s.Y(top + 52));
            cairo_curve_to(c, s.X(cx + side * 20), s.Y(top + 58), s.X(cx + side * 24), s.Y(top + 62), s.X(cx + side * 30), s.Y(top + 62));
        }, silhouette ? *silhouette : skin, s.S(5.5));
    }
    paint(cr, roundedRect(s.at(cx - 15, top + 44, 30, 60), s.S(12)), look(k.shirt));
    if (k.pigtails)
        for (int side : {-1, 1}) paint(cr, circle(s.X(cx + side * 19), s.Y(top + 26), s.S(7)), look(hair));
    paint(cr, circle(s.X(cx), s.Y(top + 24), s.S(17)), look(skin));
    // hair: a cap over the top of the head
    paint(cr, [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_arc(c, s.X(cx), s.Y(top + 24), s.S(18), kPi * 1.05, kPi * 1.95);
        cairo_curve_to(c, s.X(cx + 10), s.Y(top + 12), s.X(cx - 4), s.Y(top + 18), s.X(cx - 17), s.Y(top + 22));
        cairo_close_path(c);
    }, look(hair));
    if (!silhouette) smile(cr, s.at(cx - 11, top + 18, 22, 18), p::ink);
}

void kids(Canvas& c, const Color* silhouette) {
    // 100 high; as wide as the picture's proportion asks
    const double width = 100.0 * c.box().w / c.box().h;
    Space s(c.box(), width, 100);
    const int count = silhouette ? 5 : 4;
    const Color shirts[] = {p::pink, p::teal, p::gold, p::purple, p::green};
    for (int i = 0; i < count; ++i) {
        const double x = width * (i + 0.5) / count;
        const double lift = silhouette && i % 2 == 1 ? 8 : 0;
        kid(c.cr(), s, {x, i % 4, (i + 1) % 4, shirts[i], i % 2 == 0, lift}, silhouette);
    }
    if (!silhouette)
        for (double x : {width * 0.02, width * 0.98}) sparkle(c.cr(), s.X(x), s.Y(18), s.S(5), p::white);
}

void kidsPicture(Canvas& c) { kids(c, nullptr); }
void kidsSilhouette(Canvas& c) {
    const Color shade = p::night.alpha(0.55);
    kids(c, &shade);
}

// --- the pages --------------------------------------------------------------------------------

// The Rate, More apps and Connect pictures leave 6% of their width clear at each side: on the
// tallest screens their pages scale them a little wider than the screen.
Box narrowed(const Box& b) { return insetForPaint(b.inset(b.w * 0.06, 0)); }

void logo(Canvas& c) {
    cairo_t* cr = c.cr();
    const Box b = c.box();
    Box badge{b.x + 2, b.y + 3, b.h - 6, b.h - 6};
    paint(cr, roundedRect(badge, badge.w * 0.26), Look(p::pink).width(1.4));
    unicornHead(cr, badge.inset(badge.w * 0.12));
    titleText(cr, "tinyplay", {badge.right() + 2, b.y + 4, b.right() - badge.right() - 2, b.h - 8}, p::yellow, p::purple.darker(0.3));
}

// About: who makes the games; the mail button sits where the page's mail spot lies.
void aboutText(Canvas& c) {
    cairo_t* cr = c.cr();
    const Box b = c.box();
    whiteWords(cr, "Hello from tinyplay!", Font::Rounded, 21, b.cx(), b.y + 18);
    double y = paragraph(cr,
                         "We are a small team of parents who make gentle games for little ones: bright colours, friendly "
                         "sounds, no hurry and nothing to read.",
                         14, b.x + 6, b.y + 38, b.w - 12);
    paragraph(cr, "Every game is played by real children before it reaches you. There is no account, and nothing is "
                  "sent anywhere.", 14, b.x + 6, y + 8, b.w - 12);
    whiteWords(cr, "Ideas? Questions?", Font::Plain, 13, b.x + 58, b.y + 227);
    pill(cr, {b.x + 116, b.y + 211, 148, 32}, p::orange, Symbol::None, "Write to us");
}

// Rate: a card asking for stars, all of it one big button.
void review(Canvas& c) {
    cairo_t* cr = c.cr();
    const Box card = narrowed(c.box());
    paint(cr, roundedRect(card, 26), Look(p::snow).lineColor(p::lavender.darker(0.2)).width(3));
    Box icon = Box::around(card.cx(), card.y + 58, 92, 92);
    paint(cr, roundedRect(icon, 24), Look(p::pink).width(2.5));
    unicornHead(cr, icon.inset(12));
    const std::string ask[] = {"Do you like", "our games?"};
    for (int i = 0; i < 2; ++i) {
        Saved keep(cr);
        cairo_new_path(cr);
        textPath(cr, ask[i], Font::Rounded, 22, card.cx(), card.y + 126 + i * 26);
        setColor(cr, p::purple.darker(0.35));
        cairo_fill(cr);
    }
    for (int i = 0; i < 5; ++i) goldStar(cr, card.cx() + (i - 2) * 39, card.y + 190, 17);
    pill(cr, {card.x + 22, card.bottom() - 66, card.w - 44, 46}, p::green, Symbol::Heart, "Rate us");
}

// One app's icon in the store picture.
void appIcon(cairo_t* cr, Box box, int which) {
    const Color colors[] = {p::pink, p::sky, p::gold, p::teal, p::purple, p::orange, p::green, p::red, p::blue};
    paint(cr, roundedRect(box, box.w * 0.24), Look(colors[which % 9]).width(1.6));
    const Box inner = box.inset(box.w * 0.18);
    switch (which % 9) {
        case 0: unicornHead(cr, inner); break;
        case 1: sun(cr, inner); break;
        case 2: goldStar(cr, inner.cx(), inner.cy(), inner.w * 0.5); break;
        case 3: fruit(cr, Fruit::Apple, inner); break;
        case 4: drawSymbol(cr, Symbol::MusicOn, inner, p::white, colors[4].darker(0.45)); break;
        case 5: candy(cr, inner, p::pink); break;
        case 6: flower(cr, inner.cx(), inner.cy(), inner.w * 0.45, p::yellow); break;
        case 7: fullHeart(cr, inner); break;
        default: rocket(cr, inner, 20); break;
    }
}

// More apps: a store page of the maker's apps; the publisher-search button is at the foot, where
// the page's search band lies over the drawn picture.
void store(Canvas& c) {
    cairo_t* cr = c.cr();
    const Box phone = narrowed(c.box());
    paint(cr, roundedRect(phone, 30), Look(p::night.lighter(0.15)).width(3));
    const Box screen = phone.inset(12, 14);
    paint(cr, roundedRect(screen, 20), Look(p::snow).flat().noOutline());
    // the store's title bar
    Box bar{screen.x, screen.y, screen.w, 48};
    {
        Saved keep(cr);
        cairo_new_path(cr);
        roundedRect(screen, 20)(cr);
        cairo_clip(cr);
        fill(cr, [&](cairo_t* k) { cairo_rectangle(k, bar.x, bar.y, bar.w, bar.h); }, p::blue);
    }
    drawSymbol(cr, Symbol::Apps, {bar.x + 12, bar.y + 10, 28, 28}, p::white, p::blue.darker(0.45));
    whiteWords(cr, "Our apps", Font::Rounded, 20, bar.cx() + 14, bar.cy(), p::blue.darker(0.5));
    const double cell = (screen.w - 24) / 3;
    for (int i = 0; i < 9; ++i) {
        const Box slot{screen.x + 12 + (i % 3) * cell, bar.bottom() + 12 + (i / 3) * (cell + 8), cell, cell};
        appIcon(cr, slot.inset(7), i);
        for (int s = 0; s < 5; ++s)
            fill(cr, star(slot.x + slot.w * (0.3 + 0.1 * s), slot.bottom() + 2, 3.2, 1.5), p::gold);
    }
    pill(cr, {phone.x + 14, c.box().bottom() - 50, phone.w - 28, 38}, p::orange, Symbol::ChevronRight, "All our apps");
}

// An envelope, for mail.
void envelope(cairo_t* cr, Box b) {
    paint(cr, roundedRect(b, b.h * 0.12), Look(p::white).lineColor(p::blue.darker(0.4)).width(2.4));
    stroke(cr, [&](cairo_t* k) {
        cairo_move_to(k, b.x + b.w * 0.06, b.y + b.h * 0.1);
        cairo_line_to(k, b.cx(), b.y + b.h * 0.58);
        cairo_line_to(k, b.right() - b.w * 0.06, b.y + b.h * 0.1);
    }, p::blue.darker(0.3), b.h * 0.06);
    fullHeart(cr, Box::around(b.right() - b.w * 0.14, b.bottom() - b.h * 0.08, b.w * 0.3, b.w * 0.27));
}

// A speech bubble with a thumb up: the maker's social page.
void socialBadge(cairo_t* cr, Box b) {
    paint(cr, [&](cairo_t* k) {
        roundedRect({b.x, b.y, b.w, b.h * 0.82}, b.h * 0.2)(k);
        cairo_move_to(k, b.x + b.w * 0.22, b.y + b.h * 0.78);
        cairo_line_to(k, b.x + b.w * 0.16, b.bottom());
        cairo_line_to(k, b.x + b.w * 0.42, b.y + b.h * 0.8);
        cairo_close_path(k);
    }, Look(p::blue).width(2.4));
    drawSymbol(cr, Symbol::Like, Box::around(b.cx(), b.y + b.h * 0.41, b.h * 0.62, b.h * 0.62), p::white, p::blue.darker(0.45));
}

// Connect: mail at the upper right and the social page at the lower left, where the page's two
// spots lie.
void connect(Canvas& c) {
    cairo_t* cr = c.cr();
    const Box b = c.box();
    paint(cr, roundedRect(narrowed(b), 26), Look(kCard).lineColor(p::sky).width(2.5).noGloss());
    whiteWords(cr, "Say hello!", Font::Rounded, 22, b.x + 88, b.y + 42);
    envelope(cr, Box::around(b.x + 172, b.y + 104, 102, 74));
    whiteWords(cr, "Write to us", Font::Plain, 15, b.x + 172, b.y + 160);
    socialBadge(cr, Box::around(b.x + 80, b.y + 258, 104, 92));
    whiteWords(cr, "Follow us", Font::Plain, 15, b.x + 184, b.y + 262);
    sparkle(cr, b.x + 40, b.y + 104, 8, p::yellow);
    sparkle(cr, b.right() - 40, b.bottom() - 40, 7, p::yellow);
}

// --- the tab bar and the buttons ------------------------------------------------------------

void tabBar(Canvas& c) {
    const Box b = insetForPaint(c.box());
    paint(c.cr(), roundedRect(b, b.h / 2), Look(p::night.alpha(0.6)).lineColor(p::sky.alpha(0.8)).width(1.5).noGloss());
}

// The plus of the more-apps tab, and the three dots of the connect tab, in a box.
Path plusSign(Box q) {
    return both(roundedRect(Box::around(q.cx(), q.cy(), q.w * 0.22, q.h * 0.74), q.w * 0.08),
                roundedRect(Box::around(q.cx(), q.cy(), q.w * 0.74, q.h * 0.22), q.w * 0.08));
}

Path chatBubble(Box q) {
    return [q](cairo_t* k) {
        roundedRect({q.x + q.w * 0.08, q.y + q.h * 0.16, q.w * 0.84, q.h * 0.56}, q.h * 0.2)(k);
        cairo_move_to(k, q.x + q.w * 0.26, q.y + q.h * 0.68);
        cairo_line_to(k, q.x + q.w * 0.2, q.y + q.h * 0.9);
        cairo_line_to(k, q.x + q.w * 0.46, q.y + q.h * 0.7);
        cairo_close_path(k);
    };
}

enum class TabSign { Info, Heart, Plus, Chat };

void tabSign(cairo_t* cr, TabSign sign, Box q, const Color& color, const Color& line) {
    switch (sign) {
        case TabSign::Info: drawSymbol(cr, Symbol::Info, q, color, line); return;
        case TabSign::Heart: drawSymbol(cr, Symbol::Heart, q, color, line); return;
        case TabSign::Plus: paint(cr, plusSign(q.inset(q.w * 0.06)), Look(color).lineColor(line).noShadow()); return;
        case TabSign::Chat: {
            paint(cr, chatBubble(q), Look(color).lineColor(line).noShadow());
            for (int i = -1; i <= 1; ++i) fill(cr, circle(q.cx() + i * q.w * 0.2, q.y + q.h * 0.44, q.w * 0.06), line);
            return;
        }
    }
}

// A tab at rest: its white sign in a faint ring; turned on: the sign on a golden disc.
PictureRecipe tab(TabSign sign, bool on) {
    return [=](Canvas& c) {
        const Box disc = insetForPaint(c.box()).square();
        const Box q = Box::around(disc.cx(), disc.cy(), disc.w * 0.62, disc.w * 0.62);
        if (on) {
            paint(c.cr(), circle(disc.cx(), disc.cy(), disc.w / 2), p::gold);
            tabSign(c.cr(), sign, q, p::white, p::gold.darker(0.5));
        } else {
            stroke(c.cr(), circle(disc.cx(), disc.cy(), disc.w / 2 - 0.6), p::white.alpha(0.35), 1.2);
            tabSign(c.cr(), sign, q, p::white, p::night.alpha(0.7));
        }
    };
}

PictureRecipe roundSign(Color color, Symbol symbol) {
    return [=](Canvas& c) { roundButton(c.cr(), c.box(), color, symbol); };
}

void closeButton(Canvas& c) {
    roundButton(c.cr(), c.box(), p::red, Symbol::None);
    const Box d = insetForPaint(c.box()).square();
    const double r = d.w * 0.2;
    Path cross = [&](cairo_t* k) {
        cairo_move_to(k, d.cx() - r, d.cy() - r);
        cairo_line_to(k, d.cx() + r, d.cy() + r);
        cairo_move_to(k, d.cx() + r, d.cy() - r);
        cairo_line_to(k, d.cx() - r, d.cy() + r);
    };
    stroke(c.cr(), cross, p::red.darker(0.5), d.w * 0.17);
    stroke(c.cr(), cross, p::white, d.w * 0.11);
}

// The page dots of the slide view: a faint ring, and the current page's filled dot.
void dotInactive(Canvas& c) {
    const Box d = c.box().square();
    stroke(c.cr(), circle(d.cx(), d.cy(), d.w * 0.36), p::white.alpha(0.7), d.w * 0.12);
}

void dotActive(Canvas& c) {
    const Box d = c.box().square();
    paint(c.cr(), circle(d.cx(), d.cy(), d.w * 0.4), Look(p::gold).width(d.w * 0.08).noShadow());
}

const PictureRecipes parents("Parents", __FILE__, {
    {"logo", logo},
    {"kids", kidsPicture},
    {"kidssil", kidsSilhouette},
    {"about-text", aboutText},
    {"review", review},
    {"store", store},
    {"connect", connect},
    {"slidebg", tabBar},
    {"info", tab(TabSign::Info, false)},
    {"info-on", tab(TabSign::Info, true)},
    {"heart", tab(TabSign::Heart, false)},
    {"heart-on", tab(TabSign::Heart, true)},
    {"plus", tab(TabSign::Plus, false)},
    {"plus-on", tab(TabSign::Plus, true)},
    {"more", tab(TabSign::Chat, false)},
    {"more-on", tab(TabSign::Chat, true)},
    {"btnback", roundSign(p::orange, Symbol::ArrowLeft)},
    {"prev", roundSign(p::pink, Symbol::ChevronLeft)},
    {"next", roundSign(p::pink, Symbol::ChevronRight)},
    {"pg-inactive", dotInactive},
    {"pg-active", dotActive},
    {"close", closeButton},
});

}  // namespace
}  // namespace assetgen
