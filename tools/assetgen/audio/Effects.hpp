#pragma once
// Sound effects the games share: bites, splashes, boings, slides, whooshes, pops, thuds and
// chimes; a little cartoon voice that sings vowels ("yay", "yes", "no", "yummy"); applause;
// and the fold that makes a loop join without a seam. Every effect draws its noise from the
// recipe's own random source, so the same name always gives the same sound.
#include <initializer_list>
#include <string>
#include <vector>

#include "audio/Audio.hpp"
#include "audio/Synth.hpp"

namespace assetgen::sfx {

// Normalises to `peak` and fades both ends so that nothing clicks; a `fadeOut` of 0 leaves
// both ends alone (loops, whose ends meet).
Audio finish(Audio a, double peak = 0.8, double fadeOut = 0.02);
// The sound cut to `seconds`, its last `overlap` seconds before the cut crossfaded onto its
// start: played over and over it has no seam. The source must be seconds + overlap long.
Audio seamless(const Audio& a, double seconds, double overlap);
// `b` appended after `a` with `gap` seconds of silence between them.
Audio then(Audio a, const Audio& b, double gap = 0);
// Sounds laid over one another, each from `at` seconds at its own gain, then finished. The
// layers are made in the order written (a braced list is evaluated left to right), so the
// recipe's random source is drawn from in a fixed order.
struct Layer {
    Audio sound;
    double at = 0;
    double gain = 1;
};
Audio layered(std::initializer_list<Layer> layers, double peak = 0.8, double fadeOut = 0.02);

// A steady bed of noise through one filter: its band around `hz`, or all below it when `low`.
Audio noiseBed(SoundContext& s, double seconds, double hz, double q, bool low, double gain = 1);
// A bite: a soft thump of the jaw and a few crisp grains of crunch around `brightnessHz`.
Audio crunch(SoundContext& s, double seconds, double brightnessHz, int grains);
// Water thrown about: a falling wash of noise and bubbly drops; `size` 0.5 (a drip) .. 2 (a dive).
Audio splash(SoundContext& s, double size);
// A spring: a tone gliding from `fromHz` to `toHz` with a wobble.
Audio boing(SoundContext& s, double fromHz, double toHz, double seconds);
// A slide whistle from `fromHz` to `toHz`.
Audio slide(SoundContext& s, double fromHz, double toHz, double seconds);
// Air rushing by: band noise sweeping from `lowHz` up to `highHz` and back.
Audio whoosh(SoundContext& s, double seconds, double lowHz, double highHz);
// A round bubble pop at about `hz`.
Audio pop(SoundContext& s, double hz);
// A soft knock: a falling low tone with a click, `hz` its pitch.
Audio thud(SoundContext& s, double hz, double seconds);
// Bell notes (MIDI numbers) one after the other, `spacing` seconds apart.
Audio chime(SoundContext& s, const std::vector<int>& midi, double spacing, double ring = 0.5);
// A short tune of notes (beats at `bpm`), `seconds` long, in mono.
Audio jingle(SoundContext& s, const std::vector<synth::Note>& notes, double bpm, double seconds);
// Many hands clapping, swelling in and dying away.
Audio applause(SoundContext& s, double seconds, int hands = 14);

// One sung syllable of the cartoon voice. `vowels` are glided through in order over its
// length ("a", "e", "i", "o", "u", or several: "ei" for "ay"); `onset` and `coda` are
// consonants: 'y', 'w', 'n', 'm', 'h', 'b' before, 's', 'm', 'h' after (0 = none).
struct Syllable {
    std::string vowels;
    double seconds;
    double fromHz, toHz;  // pitch at its start and end
    char onset = 0;
    char coda = 0;
    double gap = 0.02;  // silence after it
};
Audio voice(SoundContext& s, const std::vector<Syllable>& syllables, double vibrato = 0.03);

// The voice's stock phrases, pitched by `pitch` (1 = a child's voice).
Audio yay(SoundContext& s, double pitch = 1);
Audio yes(SoundContext& s, int variant, double pitch = 1);  // "yes!", "yeah!", "yes-yes!"
Audio uhOh(SoundContext& s, double pitch = 1);
// Applause with a "yay!" on top: the end of a game won.
Audio cheering(SoundContext& s, double seconds = 3.2);

}  // namespace assetgen::sfx
