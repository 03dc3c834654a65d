// The older counting game: a sunny meadow with a low hill for the dinosaurs to stand over and
// a calm band at the bottom for the number panel, and its five sounds.
#include "Recipes.hpp"
#include "art/Characters.hpp"
#include "art/GameCast.hpp"
#include "art/Paint.hpp"
#include "art/Palette.hpp"
#include "art/Scenery.hpp"
#include "audio/Effects.hpp"

namespace assetgen {
namespace {

namespace p = palette;
using namespace cast;
using namespace sfx;

void background(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    Random& r = c.random();
    sunnySky(cr, b, r, {.clouds = 4, .cloudsBottom = 0.22});
    hill(cr, b, b.h * 0.5, 1.1, 0.7, p::green.lighter(0.45));
    hill(cr, b, b.h * 0.62, 1.5, 2.2, p::green.lighter(0.25));
    grass(cr, {b.x, b.y + b.h * 0.62, b.w, b.h * 0.08}, p::green.lighter(0.25), r, 12);
    // The panel's band: a soft sandy path under the numbers.
    hill(cr, b, b.h * 0.76, 0.6, 1.0, Color::hex(0xF3DDA6));
    for (int i = 0; i < 6; ++i) flower(cr, b.x + b.w * r.uniform(0.05, 0.95), b.y + b.h * r.uniform(0.56, 0.7),
                                      b.w * 0.012, i % 2 ? p::pink : p::gold);
}

const PictureRecipes pictures("LegacyCounting", __FILE__, {{"background", background}});

// A dinosaur popping up: a springy rising boing.
Audio dinoAppearing(SoundContext& s) { return boing(s, 260, 620, 0.22); }
// The hint's pulse: a soft bubble pop.
Audio pulsePop(SoundContext& s) { return pop(s, 700); }
// A right number: a bright three-note chime up.
Audio rightAnswer(SoundContext& s) { return chime(s, {72, 76, 79, 84}, 0.08, 0.5); }
// A wrong number: a short low wobble down, kind rather than harsh.
Audio wrongAnswer(SoundContext& s) { return slide(s, 330, 180, 0.3); }
// The panel sliding in: a whoosh up.
Audio numbersCome(SoundContext& s) { return whoosh(s, 0.5, 300, 2400); }

const SoundRecipes sounds("LegacyCounting", __FILE__, {
    {"dino-appearing", dinoAppearing},
    {"pop", pulsePop},
    {"right-answer", rightAnswer},
    {"wrong-answer", wrongAnswer},
    {"numbers-come", numbersCome},
});

}  // namespace
}  // namespace assetgen
