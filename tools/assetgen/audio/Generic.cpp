// The sound for names no recipe covers: a short, soft two-note blip whose pitch comes from
// the name, so different names sound different.
#include "Recipes.hpp"
#include "audio/Synth.hpp"

namespace assetgen {

const char* plainSoundSource() { return __FILE__; }

Audio plainSound(SoundContext& s) {
    using namespace synth;
    int base = 64 + static_cast<int>(hashText(s.name) % 12);
    double f1 = midiToHz(base), f2 = midiToHz(base + (hashText(s.name) % 2 ? 5 : 7));
    Oscillator tone(s.rate), overtone(s.rate);
    Audio a = render(0.28, [&](double t) {
        double f = t < 0.09 ? f1 : f2;
        double env = t < 0.09 ? attackDecay(t, 0.004, 0.04) : attackDecay(t - 0.09, 0.004, 0.06);
        return env * (tone.sine(f) + 0.2 * overtone.triangle(2 * f));
    }, s.rate);
    normalize(a, 0.7);
    fadeEdges(a);
    return a;
}

}  // namespace assetgen
