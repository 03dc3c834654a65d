// Costs of the audio service on the virtual backend: a frame's step, a play, and decoding.
#include <benchmark/benchmark.h>

#include "../engine/tests/AudioTone.hpp"
#include "../engine/tests/TempFolder.hpp"
#include "engine/Audio.hpp"

namespace {

struct SoundFolder {
    engine::test::TempFolder temp;
    std::filesystem::path path = temp.path();
    SoundFolder() {
        engine::test::writeTone(path / "one.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100);
        engine::test::writeTone(path / "quarter.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 11025);
    }
};

const SoundFolder& folder() {
    static const SoundFolder f;
    return f;
}

// Frames of the audio phase: idle (the cost every frame pays), or with every channel busy
// with an endless loop under a running fade.
void BM_Step(benchmark::State& state) {
    engine::Clock clock;
    engine::Audio audio(clock, folder().path.string());
    if (state.range(0)) {
        const engine::SoundHandle s = audio.loadWhole("one.wav");
        for (int ch = 1; ch <= engine::Audio::kChannels; ++ch) audio.play(s, {.channel = ch, .loops = -1});
        audio.fadeTo(0, 0.1, 1e9);
    }
    for (auto _ : state) {
        clock.advance(engine::Clock::kFrameMs);
        audio.step(engine::Clock::kFrameMs);
    }
}
BENCHMARK(BM_Step)->Arg(0)->Arg(1)->ArgName("busy");

// An effect on the rotating channels 8..32, cutting off what played there, with its report.
void BM_PlayEffectRotating(benchmark::State& state) {
    engine::Clock clock;
    engine::Audio audio(clock, folder().path.string());
    audio.keepLog = state.range(0) != 0;
    const engine::SoundHandle s = audio.loadWhole("quarter.mp3");
    int ch = 8;
    for (auto _ : state) {
        audio.play(s, {.channel = ch, .volume = 0.9, .onComplete = [](const engine::AudioCompletion&) {}});
        ch = ch == 32 ? 8 : ch + 1;
        clock.advance(engine::Clock::kFrameMs);
        audio.step(engine::Clock::kFrameMs);
        if (audio.log.size() > 100000) audio.log.clear();
    }
}
BENCHMARK(BM_PlayEffectRotating)->Arg(0)->Arg(1)->ArgName("log");

// Loading decodes the whole file (the data is freed again each time, so nothing is shared).
void BM_LoadWhole(benchmark::State& state, const char* name) {
    engine::Clock clock;
    engine::Audio audio(clock, folder().path.string());
    audio.keepLog = false;
    for (auto _ : state) audio.unload(audio.loadWhole(name));
}
BENCHMARK_CAPTURE(BM_LoadWhole, wav_1s, "one.wav")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LoadWhole, mp3_quarter_s, "quarter.mp3")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
