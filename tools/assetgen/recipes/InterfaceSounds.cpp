// The six interface effects registered at start: a soft click, a whoosh, a pop, a rising
// "here I am", a little fanfare and a twinkling chime.
#include <cmath>

#include "Recipes.hpp"
#include "audio/Synth.hpp"

namespace assetgen {
namespace {

using namespace synth;

Audio finish(Audio a, double peak) {
    normalize(a, peak);
    fadeEdges(a, 0.001, 0.02);
    return a;
}

// "button": a short wooden tock with a bright tick on top.
Audio click(SoundContext& s) {
    Oscillator body(s.rate), tick(s.rate);
    Noise noise(s.random);
    Filter f(s.rate);
    return finish(render(0.09, [&](double t) {
        f.run(noise.next(), 3200, 2.5);
        return 0.9 * body.sine(620 - 900 * t) * decay(t, 0.018) + 0.45 * tick.sine(1900) * decay(t, 0.006) +
               0.5 * f.band * decay(t, 0.003);
    }, s.rate), 0.8);
}

// "swipe": air rushing past, the band of noise sweeping up and back down.
Audio whoosh(SoundContext& s) {
    Noise noise(s.random);
    Filter f(s.rate), g(s.rate);
    const double length = 0.38;
    return finish(render(length, [&](double t) {
        double x = t / length;
        double centre = 350 + 2600 * std::sin(3.14159 * std::pow(x, 0.8));
        f.run(noise.next(), centre, 1.4);
        g.run(f.band, centre * 1.5, 0.8);
        double env = std::pow(std::sin(3.14159 * std::min(1.0, x * 1.15)), 1.5) * (x < 0.87 ? 1 : std::max(0.0, (1 - x) / 0.13));
        return env * (f.band + 0.4 * g.low);
    }, s.rate), 0.75);
}

// "play-pop": a round bubble pop, the pitch leaping up fast.
Audio pop(SoundContext& s) {
    Oscillator tone(s.rate), air(s.rate);
    return finish(render(0.16, [&](double t) {
        double hz = 260 + 1100 * (1 - std::exp(-t / 0.018));
        return attackDecay(t, 0.002, 0.035) * (tone.sine(hz) + 0.2 * air.sine(hz * 2.01)) + 0.3 * tone.sine(hz * 0.5) * decay(t, 0.01);
    }, s.rate), 0.8);
}

// "button-appearing": a soft upward whoop ending in a sparkle.
Audio appear(SoundContext& s) {
    Oscillator tone(s.rate), sparkle(s.rate), vibrato(s.rate);
    const double length = 0.32;
    return finish(render(length, [&](double t) {
        double x = t / length;
        double hz = 480 * std::pow(2.0, 1.5 * x) * (1 + 0.015 * vibrato.sine(18));
        double whoop = window(t, 0.02, 0.18, 0.12) * tone.triangle(hz);
        double ting = 0.45 * sparkle.sine(2637) * attackDecay(t - 0.2, 0.002, 0.05);
        return 0.8 * whoop + ting;
    }, s.rate), 0.75);
}

// "endPanel": a bright rising arpeggio that lands on a shimmering chord.
Audio fanfare(SoundContext& s) {
    using I = Instrument;
    std::vector<Note> notes = {
        {0.0, 0.5, 72, 0.8, I::MusicBox}, {0.5, 0.5, 76, 0.8, I::MusicBox}, {1.0, 0.5, 79, 0.85, I::MusicBox},
        {1.5, 2.5, 84, 0.95, I::Bell},    {1.5, 2.5, 76, 0.35, I::Pad},     {1.5, 2.5, 79, 0.35, I::Pad},
        {1.5, 2.5, 72, 0.35, I::Pad},     {2.0, 0.5, 88, 0.4, I::MusicBox}, {2.25, 0.5, 91, 0.35, I::MusicBox},
    };
    Audio loop = renderLoop(notes, 8, 150, s.rate);  // long enough that nothing folds back
    Audio mono;
    mono.rate = loop.rate;
    size_t frames = static_cast<size_t>(1.9 * loop.rate);
    for (size_t i = 0; i < frames; ++i) mono.samples.push_back(0.5f * (loop.samples[2 * i] + loop.samples[2 * i + 1]));
    return finish(mono, 0.8);
}

// "star": a twinkle: two high bell notes and a dusting of sparkles.
Audio chime(SoundContext& s) {
    Oscillator a(s.rate), b(s.rate), a2(s.rate), b2(s.rate), glitter(s.rate);
    return finish(render(0.9, [&](double t) {
        double first = attackDecay(t, 0.002, 0.25) * (a.sine(1319) + 0.35 * a2.sine(1319 * 2.76));
        double second = attackDecay(t - 0.08, 0.002, 0.35) * (b.sine(1976) + 0.3 * b2.sine(1976 * 2.76));
        double dust = 0.25 * glitter.sine(3951 + 400 * std::sin(t * 60)) * attackDecay(t - 0.15, 0.01, 0.12);
        return first + 0.8 * second + dust;
    }, s.rate), 0.75);
}

const SoundRecipes interface("Interface", __FILE__, {
    {"button", click},
    {"swipe", whoosh},
    {"play-pop", pop},
    {"button-appearing", appear},
    {"endPanel", fanfare},
    {"star", chime},
});

}  // namespace
}  // namespace assetgen
