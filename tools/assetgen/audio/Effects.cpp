/*
 * Builds sound effects from lambdas that synth::render calls once per sample, with oscillators,
 * noise and filters captured by reference so that their state carries from one sample to the next.
 * Short pieces such as grains, drops, claps and syllables are rendered on their own and added at
 * their start times by mixInto. Most results then pass through finish, which checks, scales and
 * fades them, while noiseBed, seamless and then return their sound unfinished. Noise and random
 * variation both come from the SoundContext, so reordering the draws changes the sound a name
 * gives.
 */
#include "audio/Effects.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace assetgen::sfx {

using namespace synth;

namespace {
constexpr double kPi = 3.14159265358979323846;
}

Audio finish(Audio a, double peak, double fadeOut) {
    // an unstable filter shows as infinities; catch it here rather than in the encoder
    for (float v : a.samples)
        if (!std::isfinite(v)) throw std::runtime_error("the sound went unstable (a sample is not finite)");
    // The check has to come first: an infinite peak would make the scale factor zero and turn that
    // sample into NaN. Fading follows scaling, so a peak inside a fade ends up below `peak`.
    normalize(a, peak);
    if (fadeOut > 0) fadeEdges(a, 0.002, fadeOut);
    return a;
}

// The tail blended onto the start is what the source plays from `seconds` onwards. With 2 s and an
// overlap of 0.5 s at 44100, output frame 0 is source frame 88200, the natural successor of the
// last output frame, 88199. The overlap must not exceed `seconds`, since the blend writes into
// that many output frames.
Audio seamless(const Audio& a, double seconds, double overlap) {
    size_t n = static_cast<size_t>(seconds * a.rate), ov = static_cast<size_t>(overlap * a.rate);
    Audio out;
    out.rate = a.rate;
    out.channels = a.channels;
    out.samples.assign(a.samples.begin(), a.samples.begin() + std::min(a.samples.size(), n * a.channels));
    // A source shorter than the cut is padded with silence, so the loop keeps its exact length.
    out.samples.resize(n * a.channels, 0.0f);
    for (size_t f = 0; f < ov && (n + f) < a.frames(); ++f) {
        double t = double(f) / ov;  // 0 at the loop's start: all tail, 1: all head
        // The squares of the two gains add up to 1, which holds the loudness of unrelated sounds
        // such as noise steady; a linear fade would dip in the middle.
        double head = std::sin(t * kPi / 2), tail = std::cos(t * kPi / 2);
        for (int c = 0; c < a.channels; ++c) {
            size_t i = f * a.channels + c;
            out.samples[i] = static_cast<float>(out.samples[i] * head + a.samples[(n + f) * a.channels + c] * tail);
        }
    }
    return out;
}

Audio then(Audio a, const Audio& b, double gap) {
    // The gap is the zeros mixInto adds when it grows the buffer. Nothing is resampled, so both
    // sounds need the same rate; a negative gap makes them overlap.
    mixInto(a, b, a.seconds() + gap);
    return a;
}

Audio layered(std::initializer_list<Layer> layers, double peak, double fadeOut) {
    Audio out;
    for (const Layer& l : layers) {
        // The mix is mono and ends up with the rate of the last layer, so all layers should share
        // one rate.
        out.rate = l.sound.rate;
        mixInto(out, l.sound, l.at, l.gain);
    }
    // Because the sum is scaled to `peak`, only the ratios between the layer gains matter.
    return finish(std::move(out), peak, fadeOut);
}

// The level follows `gain` and the ends stay unfaded, which leaves the bed fit for folding with
// seamless.
Audio noiseBed(SoundContext& s, double seconds, double hz, double q, bool low, double gain) {
    Noise noise(s.random);
    Filter f(s.rate);
    return render(seconds, [&](double) {
        f.run(noise.next(), hz, q);
        return gain * (low ? f.low : f.band);
    }, s.rate);
}

Audio crunch(SoundContext& s, double seconds, double bright, int grains) {
    Oscillator jaw(s.rate);
    Audio a = render(seconds, [&](double t) { return 0.6 * jaw.sine(140 - 60 * t / seconds) * attackDecay(t, 0.004, 0.03); }, s.rate);
    // Grains start within the first 60% of the bite, while the jaw tone falls from 140 to 80 Hz
    // beneath them. A `bright` of 3000 puts their centres between 1800 and 4500 Hz.
    for (int g = 0; g < grains; ++g) {
        double at = s.random.uniform(0, seconds * 0.6), len = s.random.uniform(0.015, 0.045);
        double centre = bright * s.random.uniform(0.6, 1.5);
        Noise noise(s.random);
        Filter f(s.rate);
        Audio grain = render(len, [&](double t) {
            f.run(noise.next(), centre, 2.2);
            return f.band * attackDecay(t, 0.001, len * 0.3);
        }, s.rate);
        // This gain is drawn after the grain has used its noise; moving the draw earlier would
        // alter the grains.
        mixInto(a, grain, at, s.random.uniform(0.5, 1.0) * 2.5);
    }
    return finish(a, 0.85);
}

// `size` sets length, body and drops together and must be above zero, as the drop pitch is divided
// by its root. Size 0.5 gives 0.425 s and 7 drops, size 2 gives 0.95 s and 16 deeper drops.
Audio splash(SoundContext& s, double size) {
    double length = 0.25 + 0.35 * size;
    Noise noise(s.random);
    Filter wash(s.rate), body(s.rate);
    Audio a = render(length, [&](double t) {
        double x = t / length;
        // The cutoff falls quickly at first: 4500 Hz at the start, about 1214 Hz halfway and close
        // to 300 Hz at the end.
        double cutoff = 300 + 4200 * std::pow(1 - x, 2.2);
        double n = noise.next();
        wash.run(n, cutoff, 0.9);
        body.run(n, 180 + 300 * (1 - x), 1.5);
        return (wash.low * 0.9 + body.band * 0.8 * size) * attackDecay(t, 0.006, length * 0.3);
    }, s.rate);
    int drops = static_cast<int>(4 + 6 * size);
    for (int i = 0; i < drops; ++i) {
        double at = s.random.uniform(0.03, length * 0.9), f0 = s.random.uniform(500, 1100) / std::sqrt(size);
        Oscillator o(s.rate);
        // Each drop rises by 30% in pitch over its 50 ms, which makes it sound like a bubble.
        Audio blip = render(0.05, [&](double t) { return o.sine(f0 * (1 + 6 * t)) * attackDecay(t, 0.002, 0.012); }, s.rate);
        mixInto(a, blip, at, s.random.uniform(0.15, 0.35));
    }
    return finish(a, 0.85, 0.05);
}

Audio boing(SoundContext& s, double fromHz, double toHz, double seconds) {
    Oscillator tone(s.rate), body(s.rate);
    return finish(render(seconds, [&](double t) {
        double x = t / seconds;
        // The glide moves by ratio, and the 0.6 power puts most of it early: from 200 to 800 Hz it
        // is near 499 Hz halfway, where an even glide would be at 400. The 14 Hz wobble shrinks to
        // nothing by the end. Both frequencies must be above zero.
        double hz = fromHz * std::pow(toHz / fromHz, std::pow(x, 0.6)) * (1 + 0.06 * std::sin(kPi * 2 * 14 * t) * (1 - x));
        return attackDecay(t, 0.004, seconds * 0.45) * (tone.triangle(hz) * 0.7 + body.sine(hz * 0.5) * 0.5);
    }, s.rate), 0.8);
}

Audio slide(SoundContext& s, double fromHz, double toHz, double seconds) {
    Oscillator tone(s.rate), air(s.rate);
    Noise noise(s.random);
    Filter breath(s.rate);
    return finish(render(seconds, [&](double t) {
        double x = t / seconds;
        double hz = fromHz * std::pow(toHz / fromHz, x) * (1 + 0.012 * std::sin(kPi * 2 * 6 * t));
        breath.run(noise.next(), hz * 2, 3);
        // Attack, hold and release add up to exactly `seconds`. Below 0.12 s the hold turns
        // negative and the level would jump when the attack ends.
        return window(t, 0.02, seconds - 0.12, 0.1) * (tone.sine(hz) + 0.15 * air.sine(hz * 2) + 0.08 * breath.band);
    }, s.rate), 0.75);
}

Audio whoosh(SoundContext& s, double seconds, double lowHz, double highHz) {
    Noise noise(s.random);
    Filter f(s.rate), g(s.rate);
    return finish(render(seconds, [&](double t) {
        double x = t / seconds;
        // The 0.8 power brings the highest point forward to about 42% of the length.
        double centre = lowHz + (highHz - lowHz) * std::sin(kPi * std::pow(x, 0.8));
        f.run(noise.next(), centre, 1.4);
        g.run(f.band, std::min(4000.0, centre * 1.5), 0.8);  // higher would make this filter unstable
        return std::pow(std::sin(kPi * x), 1.5) * (f.band + 0.4 * g.low);
    }, s.rate), 0.75);
}

Audio pop(SoundContext& s, double hz) {
    Oscillator tone(s.rate), air(s.rate);
    return finish(render(0.14, [&](double t) {
        // The pitch starts at a quarter of `hz` and settles at 1.25 times it: for 600 Hz it runs
        // from 150 through about 529 at 15 ms towards 750.
        double f = hz * 0.25 + hz * (1 - std::exp(-t / 0.015));
        return attackDecay(t, 0.0015, 0.03) * (tone.sine(f) + 0.2 * air.sine(f * 2.01));
    }, s.rate), 0.8);
}

Audio thud(SoundContext& s, double hz, double seconds) {
    Oscillator tone(s.rate);
    Noise noise(s.random);
    Filter click(s.rate);
    return finish(render(seconds, [&](double t) {
        click.run(noise.next(), 2500, 1);
        // The tone starts at 1.8 times `hz` and drops within a few hundredths of a second, so 100
        // Hz begins at 180 and is near 129 after 20 ms. The click is gone long before the tone.
        return tone.sine(hz * (1 + 0.8 * std::exp(-t / 0.02))) * attackDecay(t, 0.002, seconds * 0.3) +
               0.4 * click.band * decay(t, 0.004);
    }, s.rate), 0.85);
}

Audio chime(SoundContext& s, const std::vector<int>& midi, double spacing, double ring) {
    // A silent buffer of the full length comes first, so that overlapping notes can ring into each
    // other. An empty `midi` leaves it silent, and finish accepts that.
    Audio a = render(spacing * midi.size() + ring * 2.5, [](double) { return 0.0; }, s.rate);
    for (size_t i = 0; i < midi.size(); ++i) {
        double hz = midiToHz(midi[i]);
        Oscillator p1(s.rate), p2(s.rate), p3(s.rate);
        Audio note = render(ring * 2.5, [&](double t) {
            // The upper partials are not whole multiples of the pitch and die sooner than the
            // fundamental, as in a struck bell.
            return std::min(1.0, t / 0.002) * (p1.sine(hz) * decay(t, ring) + 0.35 * p2.sine(hz * 2.76) * decay(t, ring * 0.4) +
                                                 0.15 * p3.sine(hz * 5.4) * decay(t, ring * 0.15));
        }, s.rate);
        mixInto(a, note, spacing * i, 1.0 - 0.1 * i / std::max<size_t>(1, midi.size()));
    }
    return finish(a, 0.75, 0.1);
}

Audio jingle(SoundContext& s, const std::vector<Note>& notes, double bpm, double seconds) {
    // rendered as a loop long enough that nothing rings round onto its start
    double beats = (seconds + 3) * bpm / 60;
    Audio loop = renderLoop(notes, beats, bpm, s.rate);
    Audio mono;
    mono.rate = loop.rate;
    size_t frames = std::min(loop.frames(), static_cast<size_t>(seconds * loop.rate));
    // Averaging the two sides makes panned notes quieter: a centred note keeps about 0.71 of its
    // level, one panned fully to a side 0.5.
    for (size_t i = 0; i < frames; ++i) mono.samples.push_back(0.5f * (loop.samples[2 * i] + loop.samples[2 * i + 1]));
    return finish(mono, 0.8, 0.15);
}

Audio applause(SoundContext& s, double seconds, int hands) {
    // a few clap sounds, each played by many hands at their own pace
    std::vector<Audio> claps;
    for (int v = 0; v < 6; ++v) {
        Noise noise(s.random);
        Filter f(s.rate), g(s.rate);
        double centre = s.random.uniform(900, 2200);
        claps.push_back(render(0.035, [&](double t) {
            double n = noise.next();
            f.run(n, centre, 1.6);
            g.run(n, centre * 2.2, 1.2);
            return (f.band + 0.5 * g.band) * attackDecay(t, 0.0008, 0.006);
        }, s.rate));
    }
    // The extra 0.1 s leaves room for a 35 ms clap that starts just before `seconds`.
    Audio a = render(seconds + 0.1, [](double) { return 0.0; }, s.rate);
    for (int h = 0; h < hands; ++h) {
        double pace = s.random.uniform(0.16, 0.24), t = s.random.uniform(0, 0.2);
        // The index has to stay within the six claps made above, so change both together.
        const Audio& clap = claps[s.random.range(0, 5)];
        while (t < seconds) {
            // Claps grow over the first 0.25 s and fade over the last 45%: in 2 s of applause the
            // fade starts at 1.1 s and reaches half at 1.55 s.
            double swell = std::min(1.0, t / 0.25) * std::min(1.0, (seconds - t) / (seconds * 0.45));
            mixInto(a, clap, t, swell * s.random.uniform(0.5, 1.0));
            // Varying every step keeps a hand from clapping like a machine and the hands from
            // falling into step.
            t += pace * s.random.uniform(0.85, 1.15);
        }
    }
    return finish(a, 0.8, 0.2);
}

// --- the cartoon voice --------------------------------------------------------------------------------

namespace {

// Centre frequencies in Hz for the three band filters that voice runs side by side.
struct Formants {
    double f1, f2, f3;
};

// A child's vowels: the formants of an adult's raised by a good fifth.
Formants vowelFormants(char v) {
    switch (v) {
        case 'a': return {1050, 1650, 3300};
        case 'e': return {720, 2350, 3300};
        case 'i': return {430, 3050, 3750};
        case 'o': return {680, 1150, 3000};
        case 'u': return {460, 1050, 2900};
        // An unlisted letter does not fail but gets this neutral vowel.
        default: return {600, 1700, 3100};
    }
}

Formants lerp(const Formants& a, const Formants& b, double t) {
    return {a.f1 + (b.f1 - a.f1) * t, a.f2 + (b.f2 - a.f2) * t, a.f3 + (b.f3 - a.f3) * t};
}

// The vowel track of a syllable at x in 0..1, with the onset's glide at its start.
Formants formantsAt(const Syllable& syl, double x) {
    // An empty string becomes "a", which also keeps `v.size() - 1` from wrapping round. The
    // reference holds a temporary copy that lives until the function returns.
    const std::string& v = syl.vowels.empty() ? std::string("a") : syl.vowels;
    // Vowels are spread evenly, so a doubled letter holds its sound. With "eei", the first half
    // stays on 'e', and x = 0.75 gives position 1.5, halfway from 'e' to 'i', with f1 at 575.
    double pos = x * (v.size() - 1);
    size_t i = std::min(v.size() - 1, static_cast<size_t>(pos));
    Formants f = v.size() == 1 ? vowelFormants(v[0]) : lerp(vowelFormants(v[i]), vowelFormants(v[std::min(i + 1, v.size() - 1)]), pos - i);
    // The onset glide takes the first 22% of the vowel, or 0.11 s of a 0.5 s syllable.
    double glide = std::clamp(x / 0.22, 0.0, 1.0);
    if (syl.onset == 'y') return lerp(vowelFormants('i'), f, glide);
    if (syl.onset == 'w') return lerp(vowelFormants('u'), f, glide);
    return f;
}

}  // namespace

// Each syllable is rendered as onset, vowel and coda on one clock, then mixed in after the one
// before. Its `seconds` covers the vowel alone and should be at least 0.07, since the vowel's
// envelope spends that much on its rise and fall.
Audio voice(SoundContext& s, const std::vector<Syllable>& syllables, double vibrato) {
    Audio out;
    out.rate = s.rate;
    double at = 0.01;
    for (const Syllable& syl : syllables) {
        Oscillator source(s.rate);
        Noise noise(s.random);
        Filter f1(s.rate), f2(s.rate), f3(s.rate), hiss(s.rate);
        double soft = 0;
        const bool nasalStart = syl.onset == 'n' || syl.onset == 'm', humEnd = syl.coda == 'm';
        // The onsets 'y' and 'w' get no time of their own, because formantsAt shapes them inside
        // the vowel; 'b' only sharpens the vowel's attack.
        const double onsetLen = nasalStart ? 0.07 : (syl.onset == 'h' ? 0.05 : 0);
        const double codaLen = syl.coda == 's' ? 0.13 : (humEnd ? 0.09 : (syl.coda == 'h' ? 0.06 : 0));
        const double total = onsetLen + syl.seconds + codaLen;
        Audio a = render(total, [&](double t) {
            // Clamping holds the pitch at `fromHz` through the onset and at `toHz` through the
            // coda.
            double vx = std::clamp((t - onsetLen) / syl.seconds, 0.0, 1.0);
            double hz = syl.fromHz + (syl.toHz - syl.fromHz) * vx;
            hz *= 1 + vibrato * std::sin(kTau * 5.5 * t) * std::min(1.0, t / 0.12);
            // Source, softening and noise advance before any branch, so they run on without a jump
            // when one part of the syllable gives way to the next.
            double raw = source.saw(hz);
            soft += (raw - soft) * 0.35;  // a softer pulse than a bare saw
            double n = noise.next();
            bool humming = (nasalStart && t < onsetLen) || (humEnd && t > onsetLen + syl.seconds);
            if (humming) {
                // The hum uses the first vowel filter, so its ringing carries over into the vowel
                // after an 'n' or 'm'.
                f1.run(soft, 280, 6);
                return 0.5 * f1.band / 6 * window(t, 0.01, total, 0.03);
            }
            if (t > onsetLen + syl.seconds) {  // the coda's breath or hiss
                double ct = t - onsetLen - syl.seconds;
                hiss.run(n, syl.coda == 's' ? 6500 : 1800, syl.coda == 's' ? 2.5 : 0.8);
                // The coda has its own clock, and this window closes exactly at its end: for 's',
                // 0.015 + 0.08 + 0.035 = 0.13 s.
                return (syl.coda == 's' ? 0.35 * hiss.high : 0.2 * hiss.band) * window(ct, 0.015, codaLen - 0.05, 0.035);
            }
            if (t < onsetLen) {  // 'h': breath before the vowel
                hiss.run(n, 1500, 0.8);
                return 0.2 * hiss.band * window(t, 0.01, onsetLen, 0.02);
            }
            Formants f = formantsAt(syl, vx);
            double src = soft + 0.04 * n;
            f1.run(src, f.f1, 9);
            f2.run(src, f.f2, 11);
            f3.run(src, f.f3, 12);
            // A band output peaks at about q times its input, so dividing by q evens out the
            // resonances before they are weighted.
            double v = f1.band / 9 + 0.55 * f2.band / 11 + 0.25 * f3.band / 12;
            double env = window(t - onsetLen, syl.onset == 'b' ? 0.005 : 0.02, syl.seconds - 0.07, 0.05);
            return v * env * 2.2;
        }, s.rate);
        mixInto(out, a, at);
        // A 0.15 s vowel with an 's' and a gap of 0.04 s moves the next syllable from 0.01 to 0.33
        // s.
        at += total + syl.gap;
    }
    return finish(out, 0.85, 0.04);
}

Audio yay(SoundContext& s, double pitch) {
    return voice(s, {Syllable{"eei", 0.5, 470 * pitch, 580 * pitch, 'y', 0}}, 0.035);
}

Audio yes(SoundContext& s, int variant, double pitch) {
    switch (variant) {
        case 2: return voice(s, {Syllable{"ea", 0.42, 520 * pitch, 430 * pitch, 'y', 'h'}});
        case 3:
            return voice(s, {Syllable{"e", 0.15, 480 * pitch, 500 * pitch, 'y', 's', 0.04},
                             Syllable{"e", 0.2, 560 * pitch, 600 * pitch, 'y', 's'}});
        // Any variant other than 2 and 3 gives the single "yes".
        default: return voice(s, {Syllable{"e", 0.26, 460 * pitch, 560 * pitch, 'y', 's'}});
    }
}

Audio uhOh(SoundContext& s, double pitch) {
    // The second syllable starts lower than the first ended and keeps falling, which carries the
    // dismay.
    return voice(s, {Syllable{"a", 0.16, 440 * pitch, 430 * pitch, 'h', 0, 0.06}, Syllable{"ou", 0.3, 350 * pitch, 300 * pitch, 0, 0}});
}

Audio cheering(SoundContext& s, double seconds) {
    Audio a = applause(s, seconds, 16);
    // The applause already peaks at 0.8 and the voice at 0.85, so a gain of 0.45 sets the voice at
    // about 0.38, inside the clapping.
    mixInto(a, yay(s), 0.15, 0.45);
    return finish(a, 0.8, 0.3);
}

}  // namespace assetgen::sfx
