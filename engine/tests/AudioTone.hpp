#pragma once
// Sound files written on the spot with libsndfile, for tests and benchmarks of audio.
#include <sndfile.h>


#include <cmath>
#include <filesystem>
#include <vector>

namespace engine::test {

// A sine tone of `frames` frames at 44.1 kHz; false when libsndfile would not write it.
inline bool writeTone(const std::filesystem::path& path, int format, long frames, int channels = 1) {
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = channels;
    info.format = format;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f) return false;
    std::vector<short> samples(std::size_t(frames) * channels);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = short(6000 * std::sin(double(i / channels) * 0.06));
    const bool ok = sf_writef_short(f, samples.data(), frames) == frames;
    sf_close(f);
    return ok;
}

}  // namespace engine::test
