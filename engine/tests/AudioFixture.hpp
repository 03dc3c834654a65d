#pragma once
// A virtual audio service on a simulated clock, over a temporary resource folder holding
// sounds written by the test: a 1 s WAV and a 0.25 s MP3.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AudioTone.hpp"
#include "TempFolder.hpp"
#include "engine/Audio.hpp"
#include "engine/Clock.hpp"
#include "engine/Log.hpp"

namespace engine::test {

inline constexpr const char* kWav = "Sounds/one-second.wav";
inline constexpr const char* kMp3 = "Sounds/quarter.mp3";

class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder.path().empty());
        std::filesystem::create_directories(folder.path() / "Sounds");
        ASSERT_TRUE(writeTone(folder.path() / kWav, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100));
        ASSERT_TRUE(writeTone(folder.path() / kMp3, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 11025));
        audio = std::make_unique<engine::Audio>(clock, folder.path().string(), engine::AudioBackend::Virtual);
        wav = audio->loadWhole(kWav);
        mp3 = audio->loadWhole(kMp3);
        audio->log.clear();
    }

    // One frame as the runtime runs it: the clock moves, then the audio phase.
    void frame() {
        clock.advance(engine::Clock::kFrameMs);
        audio->step(engine::Clock::kFrameMs);
    }
    void runFor(double ms) {
        const double until = clock.now() + ms;
        while (clock.now() + 1e-6 < until) frame();
    }
    // Moves the clock by exactly `ms` and steps once.
    void jump(double ms) {
        clock.advance(ms);
        audio->step(ms);
    }
    std::vector<std::string> logWith(const std::string& word) const {
        std::vector<std::string> out;
        for (const auto& l : audio->log)
            if (l.find(" " + word + " ") != std::string::npos) out.push_back(l);
        return out;
    }

    TempFolder folder;
    engine::Clock clock;
    std::unique_ptr<engine::Audio> audio;
    engine::SoundHandle wav, mp3;
};

// Collects completions in the order they arrive.
struct Completions {
    std::vector<engine::AudioCompletion> seen{};
    std::vector<double> at{};
    const engine::Clock* clock = nullptr;
    engine::AudioCompletionHandler handler() {
        return [this](const engine::AudioCompletion& c) {
            seen.push_back(c);
            at.push_back(clock ? clock->now() : 0);
        };
    }
};

}  // namespace engine::test
