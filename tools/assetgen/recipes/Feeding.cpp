// The feeding game (Assets/Images/Games/feed-the-dino): the dinosaur drawn as a rig of parts
// that line up at the places the game puts them (head over torso, the mouth frames as the chin
// under the head, eyes and pupils on the head), the speech bubble, the table, the kitchen
// behind, and the game's effects: the dinosaur's calls, chewing, the bubble's swish.
#include "Recipes.hpp"
#include "art/GameCast.hpp"
#include "art/Paint.hpp"
#include "art/Palette.hpp"
#include "art/Scenery.hpp"
#include "audio/Effects.hpp"
#include "audio/Synth.hpp"

namespace assetgen {
namespace {

namespace p = palette;
using namespace cast;

const Color kSkin = p::green, kBelly = p::green.lighter(0.6), kPlates = p::orange;

// Each frame in a design space of its own size, so coordinates are the frame's units.
Space own(Canvas& c) { return Space(c.box(), c.full().w, c.full().h); }

void torso(Canvas& c) {
    Space s = own(c);
    for (double x : {30.0, 150.0}) paint(c.cr(), ellipseAt(s, x, 150, 26, 16), soft(kSkin.darker(0.1), s));  // feet
    paint(c.cr(), smoothClosed(s, {{20, 20}, {90, 4}, {160, 20}, {172, 110}, {150, 152}, {90, 164}, {30, 152}, {8, 110}}), soft(kSkin, s));
    paint(c.cr(), ellipseAt(s, 90, 100, 52, 56), Look(kBelly).noShadow());
    for (double y : {72.0, 96.0, 120.0}) arc(c.cr(), s, 90, y, 34, 30, 150, kSkin.darker(0.05).alpha(0.5), 1.6);
}

void head(Canvas& c) {
    Space s = own(c);
    for (double x : {70.0, 110.0, 150.0})
        paint(c.cr(), polygon(s, {{x - 16, 30}, {x, 4}, {x + 16, 30}}), soft(kPlates, s));
    paint(c.cr(), smoothClosed(s, {{10, 100}, {30, 30}, {110, 12}, {190, 30}, {212, 100}, {196, 166}, {110, 172}, {24, 166}}), soft(kSkin, s));
    fill(c.cr(), ellipseAt(s, 40, 140, 14, 9), p::pink.alpha(0.6));
    fill(c.cr(), ellipseAt(s, 182, 140, 14, 9), p::pink.alpha(0.6));
    fill(c.cr(), circleAt(s, 98, 150, 3), kSkin.darker(0.35));  // nostrils
    fill(c.cr(), circleAt(s, 124, 150, 3), kSkin.darker(0.35));
}

void eyes(Canvas& c) {
    Space s = own(c);
    for (double x : {48.0, 118.0}) paint(c.cr(), circleAt(s, x, 48, 38), Look(p::white).lineColor(p::ink).width(outline(s, 2.4)).noShadow());
}

void pupil(Canvas& c) {
    Space s = own(c);
    fill(c.cr(), circleAt(s, 18, 18, 15), p::ink);
    fill(c.cr(), circleAt(s, 12, 12, 5), p::white);
}

// The chin under the head, with the mouth in it.
void chin(cairo_t* cr, const Space& s) { paint(cr, smoothClosed(s, {{8, 4}, {142, 4}, {136, 38}, {75, 56}, {14, 38}}), Look(kSkin).noShadow()); }

void mouthNormal(Canvas& c) {
    Space s = own(c);
    chin(c.cr(), s);
    arc(c.cr(), s, 75, 8, 30, 35, 145, p::ink, 3);
}

void mouthOpen(Canvas& c) {
    Space s = own(c);
    chin(c.cr(), s);
    paint(c.cr(), ellipseAt(s, 75, 30, 34, 20), Look(Color::hex(0x8A2A4A)).lineColor(p::ink).noShadow());
    fill(c.cr(), ellipseAt(s, 75, 42, 18, 8), p::pink);  // the tongue
}

void mouthSmile(Canvas& c, bool left) {
    Space s = own(c);
    chin(c.cr(), s);
    const double dx = left ? -12 : 12;
    paint(c.cr(), curves(s, {35 + dx, 16}, {{55 + dx, 20, 95 + dx, 20, 115 + dx, 14}, {105 + dx, 46, 45 + dx, 46, 35 + dx, 16}}),
          Look(Color::hex(0x8A2A4A)).lineColor(p::ink).noShadow());
    fill(c.cr(), ellipseAt(s, 75 + dx, 34, 16, 6), p::pink);
}

void hand(Canvas& c, bool left) {
    Space s(c.box(), 70, 45, left);
    paint(c.cr(), smoothClosed(s, {{6, 16}, {40, 10}, {62, 14}, {64, 30}, {40, 36}, {6, 30}}), soft(kSkin, s));
    for (double y : {16.0, 24.0, 32.0}) paint(c.cr(), ellipseAt(s, 62, y, 5, 4), Look(p::cream).noShadow());  // claws
}

void tail(Canvas& c) {
    Space s = own(c);
    paint(c.cr(), smoothClosed(s, {{146, 40}, {100, 20}, {50, 30}, {6, 10}, {30, 52}, {90, 76}, {146, 84}}), soft(kSkin, s));
    for (double x : {60.0, 90.0, 118.0}) paint(c.cr(), polygon(s, {{x - 10, 30}, {x, 12}, {x + 10, 28}}), soft(kPlates, s));
}

// The speech bubble: its round body above a tail pointing down-left to the origin.
void dialog(Canvas& c) {
    Space s = own(c);
    paint(c.cr(), both(ellipseAt(s, 72, 60, 64, 54), polygon(s, {{26, 90}, {34, 126}, {60, 108}})),
          Look(p::white).lineColor(p::slate).width(outline(s, 2.4)));
}

// The table seen from the front: a wooden top with a checked cloth hanging over, two legs.
void table(Canvas& c) {
    cairo_t* cr = c.cr();
    Space s = own(c);
    for (double x : {40.0, 330.0}) paint(cr, boxAt(s, x, 80, 22, 76, 4), soft(p::brown.darker(0.15), s));
    paint(cr, boxAt(s, 4, 36, 382, 28, 10), soft(p::brown, s));
    paint(cr, boxAt(s, 10, 50, 370, 60, 8), soft(p::red, s));
    Box cloth = s.at(10, 50, 370, 60);
    for (int i = 0; i < 12; ++i) fill(cr, roundedRect(Box{cloth.x + i * cloth.w / 12, cloth.y, cloth.w / 24, cloth.h}, 0), p::white.alpha(0.5));
}

// The kitchen: a warm wall with a window on a sunny garden, tiles below, a shelf with jars.
void background(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    Random& r = c.random();
    fill(cr, roundedRect(b, 0), p::cream);
    Box window = b.sub(0.08, 0.12, 0.4, 0.3);
    sunnySky(cr, window, r, SunnySky{.clouds = 2, .cloudsBottom = 0.5});
    hill(cr, window, window.h * 0.75, 1.3, 0.6, p::green);
    stroke(cr, roundedRect(window, 6), p::brown, b.w * 0.02);
    stroke(cr, polygon({{window.cx(), window.y}, {window.cx(), window.bottom()}}), p::brown, b.w * 0.012);
    Box shelf = b.sub(0.56, 0.3, 0.36, 0.015);
    fill(cr, roundedRect(shelf, 3), p::brown);
    const Color jars[] = {p::orange, p::pink, p::lime};
    for (int i = 0; i < 3; ++i) {
        Box jar = Box{shelf.x + shelf.w * (0.1 + 0.3 * i), shelf.y - b.h * 0.07, shelf.w * 0.2, b.h * 0.07};
        paint(cr, roundedRect(jar, 6), Look(jars[i].lighter(0.3)));
    }
    Box tiles = b.sub(0, 0.62, 1, 0.38);
    chequer(cr, tiles, 8, Color::hex(0xBFE9FF), p::white);
}

const PictureRecipes pictures("Feeding", __FILE__, {
    {"dialog", dialog},
    {"eyes", eyes},
    {"hand-left", [](Canvas& c) { hand(c, true); }},
    {"hand-right", [](Canvas& c) { hand(c, false); }},
    {"head", head},
    {"mouth-a", mouthOpen},
    {"mouth-normal", mouthNormal},
    {"mouth-smile-left", [](Canvas& c) { mouthSmile(c, true); }},
    {"mouth-smile-right", [](Canvas& c) { mouthSmile(c, false); }},
    {"pupil*", pupil},
    {"table", table},
    {"tail", tail},
    {"torzo", torso},
    {"background", background},
});

// --- sounds -------------------------------------------------------------------------------------

using sfx::Syllable;

Audio dinoCall(SoundContext& s) {
    const bool second = s.name.back() == '2';
    return sfx::voice(s, {Syllable{"o", 0.18, second ? 300.0 : 240.0, 280, 'h', 0}, Syllable{"a", 0.3, 320, second ? 200.0 : 260.0, 'm', 0}}, 0.06);
}
Audio wrongFood(SoundContext& s) { return sfx::uhOh(s, 0.7); }
Audio rightFood(SoundContext& s) { return sfx::chime(s, {72, 76, 79}, 0.08, 0.4); }
Audio eating(SoundContext& s) {
    Audio a;
    a.rate = s.rate;
    for (int i = 0; i < 4; ++i) synth::mixInto(a, sfx::crunch(s, 0.14, 1400 + 200 * i, 6), 0.3 * i, 0.8);
    return sfx::finish(a, 0.8);
}
Audio foodCome(SoundContext& s) { return sfx::whoosh(s, 0.3, 500, 2200); }
Audio questionIn(SoundContext& s) { return sfx::boing(s, 420, 900, 0.22); }
Audio questionOut(SoundContext& s) { return sfx::slide(s, 900, 380, 0.25); }
Audio tailFaster(SoundContext& s) {
    Audio a;
    a.rate = s.rate;
    for (int i = 0; i < 5; ++i) synth::mixInto(a, sfx::whoosh(s, 0.09, 300, 1200), 0.1 * i, 0.5);
    return sfx::finish(a, 0.7);
}

const SoundRecipes sounds("Feeding", __FILE__, {
    {"dino*", dinoCall},
    {"wrong-food", wrongFood},
    {"right-food", rightFood},
    {"eating", eating},
    {"food-come", foodCome},
    {"question-appearing", questionIn},
    {"question-disappearing", questionOut},
    {"tail-faster", tailFaster},
});

}  // namespace
}  // namespace assetgen
