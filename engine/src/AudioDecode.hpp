#pragma once
// Reading sound files with libsndfile into 16-bit samples, whole or a chunk at a time.
// More than two channels are mixed down to one, since OpenAL plays only mono and stereo.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// What a load keeps of a sound: its samples (whole sounds) or where to stream it from.
struct SoundData {
    std::string path;      // as given
    std::string filePath;  // as opened
    bool stream = false;
    bool silent = false;  // missing or undecodable: plays 0 ms of nothing
    int sampleRate = 0;
    int channels = 0;  // of the samples kept: 1 or 2
    std::int64_t frames = 0;
    std::vector<std::int16_t> samples;  // interleaved; whole sounds only
    std::uint32_t deviceBuffer = 0;     // made by the device on first play
    double durationMs() const { return sampleRate > 0 ? 1000.0 * double(frames) / sampleRate : 0.0; }
};

class SoundReader {
public:
    // On failure the reader is closed and `error` says why.
    SoundReader(const std::string& filePath, std::string& error);
    ~SoundReader();
    SoundReader(const SoundReader&) = delete;
    SoundReader& operator=(const SoundReader&) = delete;

    bool isOpen() const;
    int sampleRate() const;
    int outChannels() const;  // 1 or 2
    std::int64_t frames() const;
    // Appends up to `frames` frames to `out`; gives how many were read (0 at the end).
    std::int64_t read(std::int64_t frames, std::vector<std::int16_t>& out);
    bool rewind();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Decodes a whole file into `data`, or marks it silent and gives the reason.
bool decodeWhole(SoundData& data, std::string& error);
// Reads only the facts of a stream (rate, channels, length).
bool probeStream(SoundData& data, std::string& error);

}  // namespace engine
