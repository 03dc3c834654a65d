/*
 * The building blocks of the sound code: render turns a function of time into samples, envelope
 * functions and filters shape them, and mixInto, normalize and fadeEdges work on finished buffers.
 * Oscillators and filters keep state between samples, whereas the notes of renderLoop are computed
 * from time alone, so their tails can be wrapped round onto the start of the loop.
 */
#include "audio/Synth.hpp"

#include <algorithm>

namespace assetgen::synth {

// Calls `fn` once per sample in rising time order, which stateful lambdas depend on. Even a length
// of zero gives one sample.
Audio render(double seconds, const std::function<double(double)>& fn, int rate) {
    Audio a;
    a.rate = rate;
    a.channels = 1;
    size_t n = static_cast<size_t>(std::max(1.0, seconds * rate));
    a.samples.resize(n);
    for (size_t i = 0; i < n; ++i) a.samples[i] = static_cast<float>(fn(double(i) / rate));
    return a;
}

void mixInto(Audio& into, const Audio& from, double at, double gain) {
    // The time is cut to whole frames before multiplying by the channels, so a sound cannot start
    // in the middle of a frame. A negative `at` counts as 0.
    size_t start = static_cast<size_t>(std::max(0.0, at) * into.rate) * into.channels;
    size_t need = start + from.frames() * into.channels;
    if (into.samples.size() < need) into.samples.resize(need, 0.0f);
    for (size_t f = 0; f < from.frames(); ++f)
        for (int c = 0; c < into.channels; ++c) {
            // A mono source goes to every channel; a stereo source mixed into mono gives only its
            // first channel.
            float s = from.samples[f * from.channels + (from.channels == 1 ? 0 : c % from.channels)];
            into.samples[start + f * into.channels + c] += static_cast<float>(s * gain);
        }
}

void normalize(Audio& a, double peak) {
    float m = 0;
    for (float s : a.samples) m = std::max(m, std::abs(s));
    // Silence has no peak to scale by and stays as it is.
    if (m <= 0) return;
    float k = static_cast<float>(peak / m);
    for (float& s : a.samples) s *= k;
}

void fadeEdges(Audio& a, double inSeconds, double outSeconds) {
    size_t frames = a.frames();
    size_t in = std::min(frames, static_cast<size_t>(inSeconds * a.rate));
    size_t out = std::min(frames, static_cast<size_t>(outSeconds * a.rate));
    for (size_t f = 0; f < frames; ++f) {
        double g = 1;
        if (f < in) g = double(f) / in;
        // Where the fades overlap in a short sound, the lower gain wins. The first frame becomes 0
        // and the last 1/out; a fade of zero length skips its division.
        if (f + out > frames) g = std::min(g, double(frames - f) / out);
        for (int c = 0; c < a.channels; ++c) a.samples[f * a.channels + c] *= static_cast<float>(g);
    }
}

double Oscillator::square(double hz, double softness) {
    // Dividing by a small `softness` drives tanh into its flat ends and squares the wave. At 1 it
    // peaks at only about 0.76, so softer also means quieter.
    return std::tanh(std::sin(advance(hz) * kTau) / std::max(0.01, softness));
}

// Call it once per sample and read `low`, `band` or `high` afterwards. Cutoffs above a fifth of
// the rate, 8820 Hz at 44100, act as that limit, where q must be about 0.9 or more for the filter
// to stay stable.
void Filter::run(double in, double cutoffHz, double q) {
    double f = 2 * std::sin(3.14159265358979 * std::min(cutoffHz, rate_ * 0.2) / rate_);
    double damp = 1 / std::max(0.5, q);
    // The order matters: `low` uses the previous `band`, `high` the new `low`, and `band` the new
    // `high`.
    low += f * band;
    high = in - low - damp * band;
    band += f * high;
}

double decay(double t, double tau) { return t < 0 ? 0 : std::exp(-t / tau); }

// The exponential starts at 1 exactly where the linear rise ends, so there is no step. `tau` is
// the time to fall to about 37%.
double attackDecay(double t, double attack, double tau) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

double window(double t, double attack, double hold, double release) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    if (t < attack + hold) return 1;
    double r = (t - attack - hold) / release;
    // The release follows half a cosine, passing 0.5 at its middle, and everything after it is 0.
    return r < 1 ? 0.5 + 0.5 * std::cos(r * 3.14159265358979) : 0;
}

double bell(double t, double length) {
    if (t < 0 || t > length) return 0;
    // One smooth hump: 0 at both ends and 1 at half the length.
    return 0.5 - 0.5 * std::cos(kTau * t / length);
}

// Note 69 is 440 Hz and 12 steps double it, so 81 gives 880 Hz.
double midiToHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

namespace {

// One note of an instrument: the sample at t seconds after its start (it may ring on past
// its written length).
struct Voice {
    Instrument instrument;
    double hz, length, velocity;

    // Sets how many samples renderLoop computes, so it must cover the envelope in `at`. Pad and
    // Bass follow the written length; the struck instruments ring for a fixed time whatever the
    // length.
    double ringTime() const {
        switch (instrument) {
            case Instrument::Pad: return length + 0.6;
            case Instrument::Bass: return length + 0.15;
            case Instrument::Bell: return 2.5;
            case Instrument::MusicBox: return 1.6;
            case Instrument::Marimba: return 0.9;
            case Instrument::Pluck: return 0.7;
        }
        return length;
    }

    double at(double t) const {
        double w = kTau * hz * t;
        switch (instrument) {
            case Instrument::MusicBox:
                return velocity * (std::sin(w) * decay(t, 0.45) + 0.25 * std::sin(w * 3.01) * decay(t, 0.12) +
                                   0.12 * std::sin(w * 5.4) * decay(t, 0.05)) *
                       std::min(1.0, t / 0.002);
            case Instrument::Marimba:
                return velocity * (std::sin(w) * decay(t, 0.28) + 0.35 * std::sin(w * 3.93) * decay(t, 0.05)) *
                       std::min(1.0, t / 0.002);
            case Instrument::Pluck:
                return velocity * (std::sin(w) + 0.3 * std::sin(2 * w) + 0.12 * std::sin(3 * w)) * decay(t, 0.16) *
                       std::min(1.0, t / 0.003);
            case Instrument::Pad: {
                double env = window(t, 0.25, std::max(0.0, length - 0.25), 0.6);
                double tri = 0;
                // The arcsine of a sine is a triangle wave reaching pi/2, which 0.64 brings back
                // to about 1. Three copies 0.3% apart beat slowly against each other and thicken
                // the pad.
                for (double detune : {0.997, 1.0, 1.003}) tri += std::asin(std::sin(w * detune)) * 0.64;
                return velocity * env * tri / 3;
            }
            case Instrument::Bass:
                return velocity * window(t, 0.01, std::max(0.0, length - 0.05), 0.15) *
                       (std::sin(w) + 0.2 * std::sin(2 * w));
            case Instrument::Bell:
                return velocity * (std::sin(w) * decay(t, 0.8) + 0.4 * std::sin(w * 2.76) * decay(t, 0.3) +
                                   0.2 * std::sin(w * 5.4) * decay(t, 0.12)) *
                       std::min(1.0, t / 0.002);
        }
        return 0;
    }
};

}  // namespace

// Adds the notes up without normalising. `beats` must give at least one frame if there are notes,
// since positions are taken modulo the frame count. Eight beats at 120 bpm make 176400 frames at
// 44100.
Audio renderLoop(const std::vector<Note>& notes, double beats, double bpm, int rate) {
    double secondsPerBeat = 60.0 / bpm;
    size_t frames = static_cast<size_t>(std::llround(beats * secondsPerBeat * rate));
    Audio a;
    a.rate = rate;
    a.channels = 2;
    a.samples.assign(frames * 2, 0.0f);
    for (const Note& n : notes) {
        Voice v{n.instrument, midiToHz(n.midi), n.length * secondsPerBeat, n.velocity};
        // Each start is rounded from its own beat, so rounding errors do not build up along the
        // tune.
        size_t start = static_cast<size_t>(std::llround(n.beat * secondsPerBeat * rate));
        size_t count = static_cast<size_t>(v.ringTime() * rate);
        // Equal-power panning for `pan` from -1 to 1: the squares add up to 1, and the centre
        // gives both sides about 0.71.
        double left = std::sqrt(0.5 * (1 - n.pan)), right = std::sqrt(0.5 * (1 + n.pan));
        for (size_t i = 0; i < count; ++i) {
            double s = v.at(double(i) / rate);
            size_t f = (start + i) % frames;  // the tail wraps onto the start of the loop
            a.samples[2 * f] += static_cast<float>(s * left);
            a.samples[2 * f + 1] += static_cast<float>(s * right);
        }
    }
    return a;
}

}  // namespace assetgen::synth
