/*
 * Plays each channel through an OpenAL source of its own, at index channel - 1. open() and
 * openLoopback() build the device, then its context, then the sources, and the destructor undoes
 * them in reverse. begin() either attaches one buffer holding the whole sound, shared through
 * SoundData, or starts a Stream whose four buffers fillAndQueue() fills from the file. pump() must
 * then run often enough to hand played buffers back to fillAndQueue() before the queue runs dry.
 * end() clears a channel and frees its stream, and begin() calls it first.
 */
#include "AudioDevice.hpp"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cstdlib>

#include <vector>

namespace engine {

namespace {
constexpr int kStreamBuffers = 4;
// In stereo one chunk is 8192 * 2 = 16384 samples, or 32768 bytes.
constexpr std::int64_t kStreamChunkFrames = 8192;  // about 0.19 s at 44.1 kHz; 4 of them outlast a long frame

ALenum formatOf(int channels) { return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16; }

void upload(ALuint buffer, const std::vector<std::int16_t>& samples, int channels, int rate) {
    alBufferData(buffer, formatOf(channels), samples.data(), ALsizei(samples.size() * sizeof(std::int16_t)), rate);
}
// Matches the signature ALSA expects of an error handler, so it takes arguments it ignores.
void dropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// The sound libraries print lines of their own while looking for a device ("cannot find card",
// "Could not open playback device"); when there is none, the one line the caller writes says
// so. OpenAL Soft's level is set only when the user has not chosen one; ALSA (which OpenAL
// loads) takes a handler that drops its messages.
void quietSoundLibraries() {
    // A static initialiser runs once per process, however many devices are opened. Both open
    // functions call this before their first OpenAL call, since the messages come from the search
    // for a device.
    static const bool done = [] {
        ::setenv("ALSOFT_LOGLEVEL", "0", 0);
        snd_lib_error_set_handler(dropAlsaMessage);
        return true;
    }();
    (void)done;
}

}  // namespace

struct AudioDevice::Stream {
    std::unique_ptr<SoundReader> reader;
    std::array<ALuint, kStreamBuffers> buffers{};
    // Scratch space for decoded samples, kept between refills so that its memory is reused.
    std::vector<std::int16_t> chunk;
    bool repeat = false;
    // Set when a refill finds no more samples; from then on pumpStream() refills nothing.
    bool drained = false;
};

std::unique_ptr<AudioDevice> AudioDevice::open(std::string& whyNot) {
    quietSoundLibraries();
    std::unique_ptr<AudioDevice> d(new AudioDevice());
    d->device_ = alcOpenDevice(nullptr);
    if (!d->device_) {
        whyNot = "OpenAL opened no output";
        return nullptr;
    }
    // On failure d goes out of scope and the destructor releases whatever had been made so far.
    if (!d->makeContext(nullptr, whyNot) || !d->makeSources(whyNot)) return nullptr;
    return d;
}

std::unique_ptr<AudioDevice> AudioDevice::openLoopback(int sampleRate, std::string& whyNot) {
    quietSoundLibraries();
    // These functions belong to an OpenAL Soft extension, so they are looked up at run time and
    // may be absent.
    auto openLoop = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!openLoop || !renderSamples) {
        whyNot = "OpenAL has no loopback device";
        return nullptr;
    }
    std::unique_ptr<AudioDevice> d(new AudioDevice());
    d->device_ = openLoop(nullptr);
    if (!d->device_) {
        whyNot = "OpenAL opened no loopback device";
        return nullptr;
    }
    d->renderSamples_ = reinterpret_cast<void*>(renderSamples);
    // Name and value pairs ended by 0. Stereo and 16-bit samples must match what render() allots
    // in mix_.
    const int attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                              ALC_FREQUENCY, sampleRate, 0};
    if (!d->makeContext(attributes, whyNot) || !d->makeSources(whyNot)) return nullptr;
    return d;
}

// context_ is set only when the context is also current, so the destructor can take a non-null
// context_ as leave to make OpenAL calls.
bool AudioDevice::makeContext(const int* attributes, std::string& whyNot) {
    ALCcontext* context = alcCreateContext(static_cast<ALCdevice*>(device_), attributes);
    if (!context || !alcMakeContextCurrent(context)) {
        whyNot = "OpenAL made no context";
        if (context) alcDestroyContext(context);
        return false;  // the destructor closes the device
    }
    context_ = context;
    return true;
}

bool AudioDevice::makeSources(std::string& whyNot) {
    // Clears any older error, so that the check below sees only the result of alGenSources.
    alGetError();
    alGenSources(kSources, sources_.data());
    if (alGetError() != AL_NO_ERROR) {
        // Zero marks a source that does not exist; end() and the destructor test for it.
        sources_.fill(0);
        whyNot = "OpenAL gave fewer than 32 sources";
        return false;
    }
    return true;
}

AudioDevice::~AudioDevice() {
    if (context_) {
        // Sources and stream buffers go first, while the context they belong to is still current;
        // the device can close only after its context is gone.
        for (int ch = 1; ch <= kSources; ++ch) end(ch);
        if (sources_[0]) alDeleteSources(kSources, sources_.data());
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(static_cast<ALCcontext*>(context_));
    }
    if (device_) alcCloseDevice(static_cast<ALCdevice*>(device_));
}

// Restarts the channel from silence. A streamed sound opens a reader of its own, so two channels
// can play the same file at different places.
void AudioDevice::begin(int channel, SoundData& data, bool repeat, double gain, double pitch) {
    end(channel);
    const int i = channel - 1;
    const ALuint src = sources_[i];
    alSourcef(src, AL_GAIN, float(gain));
    alSourcef(src, AL_PITCH, float(pitch));
    if (data.stream) {
        auto s = std::make_unique<Stream>();
        std::string error;
        s->reader = std::make_unique<SoundReader>(data.filePath, error);
        if (!s->reader->isOpen()) return;  // vanished since it was probed: stays silent
        s->repeat = repeat;
        // All four are filled before playing starts. A sound of 10000 frames that does not repeat
        // fills 8192 and 1808; the third call finds nothing and sets drained, and the last two
        // buffers stay unqueued.
        alGenBuffers(kStreamBuffers, s->buffers.data());
        for (ALuint b : s->buffers) fillAndQueue(*s, src, b);
        // Looping a source would repeat its queue and keep buffers from ever counting as
        // processed. Repeats of a stream come from rewinding the reader instead.
        alSourcei(src, AL_LOOPING, AL_FALSE);
        streams_[i] = std::move(s);
    } else {
        // The samples are uploaded the first time the sound plays; later plays on any channel
        // reuse that buffer until forget() drops it.
        if (!data.deviceBuffer) {
            ALuint b = 0;
            alGenBuffers(1, &b);
            upload(b, data.samples, data.channels, data.sampleRate);
            data.deviceBuffer = b;
        }
        alSourcei(src, AL_BUFFER, ALint(data.deviceBuffer));
        alSourcei(src, AL_LOOPING, repeat ? AL_TRUE : AL_FALSE);
    }
    alSourcePlay(src);
}

// Builds one chunk and queues it. When a repeating sound ends in mid-chunk, the rest is filled
// from its start, so the loop has no gap.
void AudioDevice::fillAndQueue(Stream& s, unsigned source, unsigned buffer) {
    s.chunk.clear();
    while (std::int64_t(s.chunk.size()) < kStreamChunkFrames * s.reader->outChannels()) {
        // The chunk counts samples while the reader counts frames: with 10000 stereo samples held,
        // 8192 - 5000 = 3192 frames are still wanted.
        const std::int64_t want = kStreamChunkFrames - std::int64_t(s.chunk.size()) / s.reader->outChannels();
        if (s.reader->read(want, s.chunk) > 0) continue;
        if (!s.repeat || !s.reader->rewind()) break;
        if (s.reader->read(want, s.chunk) == 0) break;  // rewound yet empty: give up looping
    }
    // Only an empty chunk means the end; a short last one is still uploaded and queued.
    if (s.chunk.empty()) {
        s.drained = true;
        return;
    }
    upload(buffer, s.chunk, s.reader->outChannels(), s.reader->sampleRate());
    alSourceQueueBuffers(source, 1, &buffer);
}

void AudioDevice::end(int channel) {
    const int i = channel - 1;
    const ALuint src = sources_[i];
    if (!src) return;
    alSourceStop(src);
    // Detaching empties the queue. OpenAL refuses to delete buffers a source still holds, so this
    // must come before alDeleteBuffers.
    alSourcei(src, AL_BUFFER, 0);
    paused_[i] = false;
    if (auto& s = streams_[i]) {
        alDeleteBuffers(kStreamBuffers, s->buffers.data());
        s.reset();
    }
}

void AudioDevice::pause(int channel) {
    // OpenAL ignores a pause on a source that has already stopped for lack of data. The flag keeps
    // pumpStream() from starting such a source while the channel is paused.
    paused_[channel - 1] = true;
    alSourcePause(sources_[channel - 1]);
}

void AudioDevice::resume(int channel) {
    paused_[channel - 1] = false;
    // Continues a paused source from where it was; on one that is already playing, alSourcePlay
    // starts over from the beginning.
    alSourcePlay(sources_[channel - 1]);
}

void AudioDevice::setGain(int channel, double gain) { alSourcef(sources_[channel - 1], AL_GAIN, float(gain)); }
void AudioDevice::setPitch(int channel, double pitch) { alSourcef(sources_[channel - 1], AL_PITCH, float(pitch)); }

void AudioDevice::pump() {
    for (int i = 0; i < kSources; ++i)
        if (streams_[i]) pumpStream(i);
}

void AudioDevice::pumpStream(int i) {
    Stream& s = *streams_[i];
    const ALuint src = sources_[i];
    ALint state = 0, processed = 0;
    alGetSourcei(src, AL_SOURCE_STATE, &state);
    alGetSourcei(src, AL_BUFFERS_PROCESSED, &processed);
    // Counts the buffers that got new data. A source that stopped because its sound is over has
    // none, and so is not started again.
    int refilled = 0;
    for (; processed > 0 && !s.drained; --processed) {
        ALuint b = 0;
        alSourceUnqueueBuffers(src, 1, &b);
        fillAndQueue(s, src, b);
        if (!s.drained) ++refilled;
    }
    // A frame that took longer than the queue lasts starves the source; start it again.
    if (state == AL_STOPPED && refilled > 0 && !paused_[i]) alSourcePlay(src);
}

// OpenAL will not delete a buffer attached to a source, so channels playing this sound must be
// ended first.
void AudioDevice::forget(SoundData& data) {
    if (!data.deviceBuffer) return;
    ALuint b = data.deviceBuffer;
    alDeleteBuffers(1, &b);
    data.deviceBuffer = 0;
}

bool AudioDevice::sourcePlaying(int channel) const {
    ALint state = 0;
    alGetSourcei(sources_[channel - 1], AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

int AudioDevice::takeError() { return int(alGetError()); }

int AudioDevice::render(int frames) {
    // renderSamples_ is set only by openLoopback(), so on an ordinary device this gives 0.
    if (!renderSamples_ || frames <= 0) return 0;
    const auto renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(renderSamples_);
    mix_.resize(std::size_t(frames) * 2);
    renderSamples(static_cast<ALCdevice*>(device_), mix_.data(), frames);
    int loudest = 0;
    // Widened to int first, because the absolute value of -32768 does not fit in 16 bits.
    for (std::int16_t v : mix_) loudest = std::max(loudest, std::abs(int(v)));
    return loudest;
}

int AudioDevice::streamBuffersPending(int channel) const {
    if (!streams_[channel - 1]) return 0;
    ALint queued = 0, processed = 0;
    alGetSourcei(sources_[channel - 1], AL_BUFFERS_QUEUED, &queued);
    alGetSourcei(sources_[channel - 1], AL_BUFFERS_PROCESSED, &processed);
    return queued - processed;
}

}  // namespace engine
