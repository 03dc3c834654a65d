// The two background tracks: short, gentle tunes that loop without a seam (renderLoop folds
// every ringing tail back onto the start).
#include "Recipes.hpp"
#include "audio/Synth.hpp"

namespace assetgen {
namespace {

using namespace synth;
using I = Instrument;

struct Chord {
    int root;             // bass note
    std::vector<int> tones;  // for the pad and the accompaniment
};

// Lays chords under a melody: bass on given beats, a soft pad, and an accompaniment of
// plucked chord tones on the other beats.
void accompany(std::vector<Note>& notes, const std::vector<Chord>& chords, int beatsPerBar,
               std::initializer_list<int> bassBeats, std::initializer_list<int> pluckBeats) {
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        double start = bar * beatsPerBar;
        const Chord& c = chords[bar];
        for (int b : bassBeats) notes.push_back({start + b, 0.9, c.root, 0.55, I::Bass, -0.1});
        for (int t : c.tones) notes.push_back({start, double(beatsPerBar) - 0.1, t, 0.12, I::Pad, 0.0});
        int i = 0;
        for (int b : pluckBeats) {
            notes.push_back({start + b, 0.5, c.tones[i % c.tones.size()] + 12, 0.16, I::Pluck, 0.35});
            ++i;
        }
    }
}

void melody(std::vector<Note>& notes, std::initializer_list<std::pair<int, double>> line, Instrument instrument, double pan) {
    double at = 0;
    for (auto [midi, length] : line) {
        notes.push_back({at, length, midi, 0.5, instrument, pan});
        at += length;
    }
}

Audio gentle(Audio a) {
    normalize(a, 0.6);
    return a;
}

// Track 1: C major, 4/4 at 108 beats a minute, eight bars (about 18 s).
Audio trackOne(SoundContext& s) {
    std::vector<Note> notes;
    melody(notes, {{76, 1}, {79, 1}, {84, 1}, {79, 1},   {81, 1.5}, {79, 0.5}, {76, 2},
                   {77, 1}, {81, 1}, {84, 1}, {81, 1},   {79, 2}, {74, 1}, {71, 1},
                   {76, 1}, {79, 1}, {84, 1}, {88, 1},   {86, 1.5}, {84, 0.5}, {81, 2},
                   {77, 1}, {81, 1}, {79, 1}, {77, 1},   {76, 1}, {74, 1}, {67, 2}},
           I::MusicBox, 0.2);
    std::vector<Chord> chords = {{48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}},
                                 {48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}}};
    accompany(notes, chords, 4, {0, 2}, {1, 3});
    return gentle(renderLoop(notes, 32, 108, s.rate));
}

// Track 2: a waltz in F major, 3/4 at 120 beats a minute, twelve bars (18 s).
Audio trackTwo(SoundContext& s) {
    std::vector<Note> notes;
    melody(notes, {{81, 2}, {84, 1},   {86, 1}, {84, 1}, {81, 1},   {82, 2}, {86, 1},   {84, 1}, {82, 1}, {79, 1},
                   {81, 1}, {77, 1}, {81, 1},   {86, 2}, {81, 1},   {79, 1}, {82, 1}, {86, 1},   {84, 2}, {76, 1},
                   {77, 1}, {81, 1}, {84, 1},   {86, 1}, {84, 1}, {82, 1},   {81, 1}, {79, 1}, {76, 1},   {77, 3}},
           I::Marimba, -0.2);
    std::vector<Chord> chords = {{41, {65, 69, 72}}, {38, {62, 65, 69}}, {46, {62, 65, 70}}, {48, {64, 67, 70}},
                                 {41, {65, 69, 72}}, {38, {62, 65, 69}}, {43, {62, 67, 70}}, {48, {64, 67, 72}},
                                 {41, {65, 69, 72}}, {46, {62, 65, 70}}, {48, {64, 67, 70}}, {41, {65, 69, 72}}};
    accompany(notes, chords, 3, {0}, {1, 2});
    return gentle(renderLoop(notes, 36, 120, s.rate));
}

const SoundRecipes music("Music", __FILE__, {
    {"bg1", trackOne},
    {"bg2", trackTwo},
});

}  // namespace
}  // namespace assetgen
