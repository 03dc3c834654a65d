/*
 * Turns sound files into 16-bit samples through libsndfile. decodeWhole() reads a file to its end
 * in chunks, while probeStream() reads only its facts and one frame as proof that it decodes; both
 * use a SoundReader that closes the file when it goes out of scope. A failure leaves the data
 * marked silent, with the reason in `error`.
 */
#include "AudioDecode.hpp"

#include <sndfile.h>

#include <algorithm>

namespace engine {

struct SoundReader::Impl {
    SNDFILE* file = nullptr;
    // Zeroed because sf_open expects the format field to be 0 when a file is opened for reading.
    SF_INFO info{};
    std::vector<std::int16_t> scratch;  // interleaved frames as read, before the mix-down
};

SoundReader::SoundReader(const std::string& filePath, std::string& error) : impl_(std::make_unique<Impl>()) {
    impl_->file = sf_open(filePath.c_str(), SFM_READ, &impl_->info);
    if (!impl_->file) {
        error = sf_strerror(nullptr);
        return;
    }
    if (impl_->info.channels < 1 || impl_->info.samplerate < 1) {
        error = "no audio in it";
        sf_close(impl_->file);
        // Null marks the reader as closed and keeps the destructor from closing the file twice.
        impl_->file = nullptr;
    }
}

SoundReader::~SoundReader() {
    if (impl_->file) sf_close(impl_->file);
}

bool SoundReader::isOpen() const { return impl_->file != nullptr; }
int SoundReader::sampleRate() const { return impl_->info.samplerate; }
int SoundReader::outChannels() const { return impl_->info.channels == 2 ? 2 : 1; }
std::int64_t SoundReader::frames() const { return impl_->info.frames; }

std::int64_t SoundReader::read(std::int64_t frames, std::vector<std::int16_t>& out) {
    if (!impl_->file || frames <= 0) return 0;
    const int inChannels = impl_->info.channels;
    if (inChannels <= 2) {
        const std::size_t start = out.size();
        // Grows for the full request, then shrinks to what arrived: 4 stereo frames asked for
        // after 10 samples make 18, and if 3 come, 16 remain.
        out.resize(start + std::size_t(frames) * inChannels);
        const sf_count_t got = sf_readf_short(impl_->file, out.data() + start, frames);
        out.resize(start + std::size_t(std::max<sf_count_t>(got, 0)) * inChannels);
        return std::max<sf_count_t>(got, 0);
    }
    // Many channels: the mean of them all, as one.
    impl_->scratch.resize(std::size_t(frames) * inChannels);
    const sf_count_t got = std::max<sf_count_t>(sf_readf_short(impl_->file, impl_->scratch.data(), frames), 0);
    for (sf_count_t f = 0; f < got; ++f) {
        int sum = 0;
        for (int c = 0; c < inChannels; ++c) sum += impl_->scratch[std::size_t(f) * inChannels + c];
        // Channels of 100, 200, 300 and 400 give 1000 / 4 = 250. The sum is an int, as it may not
        // fit in 16 bits, while the mean does.
        out.push_back(static_cast<std::int16_t>(sum / inChannels));
    }
    return got;
}

bool SoundReader::rewind() { return impl_->file && sf_seek(impl_->file, 0, SEEK_SET) == 0; }

namespace {
void takeFacts(SoundData& data, const SoundReader& reader) {
    data.sampleRate = reader.sampleRate();
    data.channels = reader.outChannels();
    data.frames = std::max<std::int64_t>(reader.frames(), 0);
}

// With no frames the duration is 0 ms even if a sample rate was already taken. Returns false so
// that callers can pass it straight on as their failure.
bool markSilent(SoundData& data) {
    data.silent = true;
    data.frames = 0;
    data.samples.clear();
    return false;
}
}  // namespace

bool decodeWhole(SoundData& data, std::string& error) {
    SoundReader reader(data.filePath, error);
    if (!reader.isOpen()) return markSilent(data);
    takeFacts(data, reader);
    constexpr std::int64_t kChunk = 65536;
    std::int64_t total = 0;
    // read() appends, so the chunks join up in data.samples; `total` counts frames, not samples.
    for (std::int64_t got; (got = reader.read(kChunk, data.samples)) > 0;) total += got;
    if (total == 0) {
        error = "no samples could be decoded";
        return markSilent(data);
    }
    data.frames = total;  // what decoded, whatever the header claimed
    return true;
}

bool probeStream(SoundData& data, std::string& error) {
    SoundReader reader(data.filePath, error);
    if (!reader.isOpen()) return markSilent(data);
    takeFacts(data, reader);
    std::vector<std::int16_t> first;
    // The frame read is thrown away, and the length stays the one the header gives.
    if (reader.read(1, first) == 0) {
        error = "no samples could be decoded";
        return markSilent(data);
    }
    return true;
}

}  // namespace engine
