/*
 * Moves Audio between memory and sound files through libsndfile, choosing the format by extension.
 * Writing opens the file under a shared lock, then clips, encodes and closes outside it; failures
 * on either path become exceptions that name the file.
 */
#include "audio/SoundFile.hpp"

#include <sndfile.h>

#include <mutex>
#include <stdexcept>

namespace assetgen {

namespace {

// The match is exact, so ".WAV" in capitals is refused. Since writeSound asks before opening, an
// unknown extension leaves no file behind.
int formatFor(const std::filesystem::path& file) {
    auto ext = file.extension().string();
    if (ext == ".mp3") return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    if (ext == ".wav") return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    if (ext == ".ogg") return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    throw std::runtime_error("unknown sound format of " + file.string());
}

// The encoders' set-up touches shared tables; opening is serialised, writing is not.
std::mutex& openMutex() {
    // A local static is created once, on first use, even when several threads arrive together.
    static std::mutex m;
    return m;
}

}  // namespace

void writeSound(const Audio& audio, const std::filesystem::path& file) {
    SF_INFO info{};
    info.samplerate = audio.rate;
    info.channels = audio.channels;
    info.format = formatFor(file);
    SNDFILE* sf = nullptr;
    {
        std::lock_guard lock(openMutex());
        sf = sf_open(file.c_str(), SFM_WRITE, &info);
        if (sf) {
            // Lower is better quality: about 128 kbit/s for MP3, a little above for Vorbis.
            double level = 0.35;
            // The level has to be set before the first samples are written.
            sf_command(sf, SFC_SET_COMPRESSION_LEVEL, &level, sizeof level);
        }
    }
    if (!sf) throw std::runtime_error("cannot write " + file.string() + ": " + sf_strerror(nullptr));
    // The input is const, so clipping works on a copy.
    std::vector<float> clipped(audio.samples);
    for (float& s : clipped) s = std::clamp(s, -1.0f, 1.0f);
    sf_count_t frames = static_cast<sf_count_t>(audio.frames());
    sf_count_t written = sf_writef_float(sf, clipped.data(), frames);
    // The message must be fetched while the handle is still open. A failed close also counts as a
    // failed write, but does not replace an earlier error.
    std::string error = written == frames ? "" : sf_strerror(sf);
    if (sf_close(sf) != 0 && error.empty()) error = "closing failed";
    if (!error.empty()) throw std::runtime_error("cannot write " + file.string() + ": " + error);
}

Audio readSound(const std::filesystem::path& file) {
    SF_INFO info{};
    SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &info);
    if (!sf) throw std::runtime_error("cannot read " + file.string() + ": " + sf_strerror(nullptr));
    Audio a;
    a.rate = info.samplerate;
    a.channels = info.channels;
    a.samples.resize(static_cast<size_t>(info.frames) * info.channels);
    sf_count_t got = sf_readf_float(sf, a.samples.data(), info.frames);
    // A file may yield fewer frames than its header promises; trimming keeps the unread rest from
    // passing as silence.
    a.samples.resize(static_cast<size_t>(got) * info.channels);
    sf_close(sf);
    return a;
}

}  // namespace assetgen
