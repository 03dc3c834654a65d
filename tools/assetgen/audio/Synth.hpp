#pragma once
// Small building blocks for sound recipes: oscillators that follow a changing pitch, noise,
// filters, envelopes, and a note sequencer that renders looping tunes.
#include <cmath>
#include <functional>
#include <vector>

#include "audio/Audio.hpp"

namespace assetgen::synth {

constexpr double kTau = 6.28318530717958647692;

// Mono sound of the given length where sample i is fn(t) with t = i / rate in seconds.
Audio render(double seconds, const std::function<double(double t)>& fn, int rate = 44100);

// Adds `from` into `into` starting at `at` seconds, scaled by gain (the result grows to fit).
void mixInto(Audio& into, const Audio& from, double at, double gain = 1.0);
// Scales so that the loudest sample reaches `peak`.
void normalize(Audio& a, double peak = 0.89);
// Short fades at both ends so that nothing clicks.
void fadeEdges(Audio& a, double inSeconds = 0.002, double outSeconds = 0.01);

// A phase that follows a pitch that may change every sample.
class Oscillator {
public:
    explicit Oscillator(int rate = 44100) : rate_(rate) {}
    double sine(double hz) { return std::sin(advance(hz) * kTau); }
    double triangle(double hz) {
        double p = advance(hz);
        return 4 * std::abs(p - 0.5) - 1;
    }
    double square(double hz, double softness = 0.1);  // rounded edges
    double saw(double hz) { return 2 * advance(hz) - 1; }

private:
    double advance(double hz) {
        double p = phase_;
        phase_ += hz / rate_;
        phase_ -= std::floor(phase_);
        return p;
    }
    int rate_;
    double phase_ = 0;
};

// White noise from the recipe's own random source.
class Noise {
public:
    explicit Noise(Random& r) : random_(r) {}
    double next() { return random_.uniform(-1, 1); }

private:
    Random& random_;
};

// A state-variable filter: low, band and high pass from one pass, cutoff may move.
class Filter {
public:
    explicit Filter(int rate = 44100) : rate_(rate) {}
    void run(double in, double cutoffHz, double q);
    double low = 0, band = 0, high = 0;

private:
    int rate_;
};

// Envelopes, all 0..1.
double decay(double t, double tau);                 // e^(-t/tau) from t = 0, 0 before
double attackDecay(double t, double attack, double tau);
double window(double t, double attack, double hold, double release);  // up, flat, down
double bell(double t, double length);               // a smooth hump over [0, length]

// --- tunes -----------------------------------------------------------------------------------

enum class Instrument { MusicBox, Marimba, Pluck, Pad, Bass, Bell };

struct Note {
    double beat;      // start, in beats from the start of the loop
    double length;    // in beats
    int midi;         // 60 = middle C
    double velocity;  // 0..1
    Instrument instrument;
    double pan = 0;   // -1 left .. 1 right
};

double midiToHz(int midi);

// Renders the notes as one stereo loop of `beats` beats: whatever rings past the end is
// folded back onto the start, so that the loop joins without a seam.
Audio renderLoop(const std::vector<Note>& notes, double beats, double bpm, int rate = 44100);

}  // namespace assetgen::synth
