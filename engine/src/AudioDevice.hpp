#pragma once
// The OpenAL side of the audio service: one source per channel. It only obeys: the service
// decides what plays, for how long and how loud, by the clock.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AudioDecode.hpp"

namespace engine {

class AudioDevice {
public:
    static constexpr int kSources = 32;

    // The default device, or nullptr with `whyNot` filled in.
    static std::unique_ptr<AudioDevice> open(std::string& whyNot);
    // A device that mixes only when asked to (render), so that tests can drive it frame by frame.
    static std::unique_ptr<AudioDevice> openLoopback(int sampleRate, std::string& whyNot);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Channels are 1..32. `repeat` wraps at the end of the sound until end() is called.
    void begin(int channel, SoundData& data, bool repeat, double gain, double pitch);
    void end(int channel);
    void pause(int channel);
    void resume(int channel);
    void setGain(int channel, double gain);
    void setPitch(int channel, double pitch);
    // Refills the streams; call once a frame.
    void pump();
    // The data is about to be freed: drop its buffer.
    void forget(SoundData& data);

    // Whether the source of a channel is playing on the device now (for tests).
    bool sourcePlaying(int channel) const;
    // The last OpenAL error since the previous call, 0 for none.
    int takeError();
    // Loopback only: mixes `frames` stereo frames; gives the loudest sample of them.
    int render(int frames);
    // Buffers of the channel's stream that are queued and not yet played (0 for no stream).
    int streamBuffersPending(int channel) const;

private:
    struct Stream;
    AudioDevice() = default;
    bool makeContext(const int* attributes, std::string& whyNot);
    bool makeSources(std::string& whyNot);
    void fillAndQueue(Stream& s, unsigned source, unsigned buffer);
    void pumpStream(int index);

    void* device_ = nullptr;
    void* context_ = nullptr;
    std::array<unsigned, kSources> sources_{};
    std::array<std::unique_ptr<Stream>, kSources> streams_;
    std::array<bool, kSources> paused_{};
    void* renderSamples_ = nullptr;  // loopback devices only
    std::vector<std::int16_t> mix_;
};

}  // namespace engine
