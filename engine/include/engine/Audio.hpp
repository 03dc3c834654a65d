#pragma once
// Audio: 32 channels numbered 1..32, each playing one sound at a time. Positions, fades and
// ends follow the runtime's clock on every backend, so a test on the virtual backend hears
// exactly what the app would: a 1000 ms sound started at t ends in the first step at which
// now >= t + 1000. The device backend mirrors the same channels onto OpenAL sources.
//
// A channel keeps its volume across plays (default 1). A play has its own pitch (starts at 1)
// and its own fade-in, which ramps what is heard from 0 up to the channel's volume.
//
// Completions are reported only from step(), on the main thread, in the order they happened:
// natural ends (completed = true) and sounds that were stopped or cut off by another play on
// their channel (completed = false). A completion callback may start new sounds.
//
// Every call is written to `log`, one line each; docs/audio.md gives the format.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Clock.hpp"
#include "engine/Runtime.hpp"

namespace engine {

class AudioDevice;
struct SoundData;

enum class AudioBackend {
    Virtual,  // no output: plays by the clock and logs
    Device,   // OpenAL; falls back to Virtual (one log line) when no device opens
    Auto,     // the app's default: the device when there is one, else Virtual
};

struct SoundHandle {
    std::uint32_t id = 0;  // 0: no sound
    explicit operator bool() const { return id != 0; }
    friend bool operator==(SoundHandle, SoundHandle) = default;
};

struct AudioCompletion {
    int channel = 0;
    SoundHandle sound;
    bool completed = false;  // false when stopped or cut off
};

using AudioCompletionHandler = std::function<void(const AudioCompletion&)>;

struct PlayOptions {
    int channel = 0;               // 1..32; 0: the first free channel from 1 up
    int loops = 0;                 // extra passes after the first; negative: endless
    double fadeInMs = 0;           // what is heard ramps from 0 to the channel's volume
    std::optional<double> volume{};  // when set, becomes the channel's volume first
    AudioCompletionHandler onComplete{};
};

class Audio;

// The play now running on a channel, as a value that can be kept: once that play has ended,
// setting its pitch does nothing. Must not outlive its Audio.
class AudioSource {
public:
    AudioSource() = default;
    bool isPlaying() const;  // this play is still on its channel (paused counts)
    int channel() const { return channel_; }
    void setPitch(double pitch);
    double pitch() const;  // 1 once the play has ended

private:
    friend class Audio;
    AudioSource(Audio* audio, int channel, std::uint64_t play) : audio_(audio), channel_(channel), play_(play) {}
    Audio* audio_ = nullptr;
    int channel_ = 0;
    std::uint64_t play_ = 0;
};

class Audio : public Service {
public:
    static constexpr int kChannels = 32;

    // Sound paths are relative to `resourceFolder` unless absolute.
    Audio(const Clock& clock, std::string resourceFolder, AudioBackend which = AudioBackend::Virtual);
    ~Audio() override;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // What runs: Virtual or Device (never Auto).
    AudioBackend backend() const { return backend_; }

    // Sounds. A file that is missing or cannot be decoded logs one line naming it and gives a
    // handle that plays silence of 0 ms. Loading a path again shares its decoded data.
    SoundHandle loadWhole(const std::string& path);   // decoded at once
    SoundHandle openStream(const std::string& path);  // decoded in chunks while it plays
    // Drops the handle now; its data goes once no channel plays it.
    void unload(SoundHandle sound);
    bool isLoaded(SoundHandle sound) const;
    double durationMs(SoundHandle sound) const;  // one pass at pitch 1; 0 when unknown
    std::string pathOf(SoundHandle sound) const;  // as given when loaded
    std::size_t decodedCount() const;  // sound data held, shared data counted once

    // Plays; gives the channel, or 0 when nothing was started (unknown sound, no free
    // channel, bad channel number). A busy channel is stopped first.
    int play(SoundHandle sound, PlayOptions options = {});
    // Channel arguments: 1..32, or 0 for every channel where the comment says so.
    void stop(int channel);  // 0: all
    void stopAll() { stop(0); }
    void pause(int channel);   // 0: all
    void resume(int channel);  // 0: all
    void setVolume(int channel, double volume);       // 0: all; ends a fade there
    void fadeTo(int channel, double volume, double ms);  // 0: all; from the volume now
    void setPitch(int channel, double pitch);  // the play now on the channel; above 0
    AudioSource source(int channel);  // the play now on the channel (empty when idle)

    double volume(int channel) const;  // the channel's volume now (mid-fade too)
    double gain(int channel) const;    // what is heard: volume times the fade-in; 0 when idle
    double pitch(int channel) const;   // 1 when idle
    bool isActive(int channel) const;  // playing or paused
    bool isPaused(int channel) const;
    SoundHandle soundOn(int channel) const;
    double positionMs(int channel) const;  // in the current pass of the sound
    int firstFreeChannel(int from = 1) const;  // 0 when none

    // The device side, for checks: false and 0 on the virtual backend.
    bool deviceIsPlaying(int channel) const;
    int deviceErrors() const { return deviceErrors_; }  // OpenAL errors seen; the first is logged

    // Settles ends, then reports the completions that happened before this step began.
    void step(double dtMs) override;
    // Stops every channel without reporting and closes the device.
    void shutdown() override;

    std::vector<std::string> log;
    bool keepLog = true;  // off by default on the device backend, where the app runs for hours

private:
    friend class AudioSource;
    struct Fade {
        double from = 0, to = 0, startMs = 0, lengthMs = 0;
    };
    struct Channel {
        std::uint64_t play = 0;  // 0: idle
        SoundHandle sound;
        std::shared_ptr<SoundData> data;
        bool paused = false;
        bool endless = false;
        double totalMs = 0;  // every pass together, in sound time
        double pitch = 1;
        double fadeInMs = 0;
        double anchorMs = 0;        // clock time of the values below
        double anchorPosMs = 0;     // sound time played by then
        double anchorPlayedMs = 0;  // clock time spent playing by then (for the fade-in)
        double volume = 1;
        std::optional<Fade> fade;
        AudioCompletionHandler onComplete;
    };
    struct Pending {
        AudioCompletion completion;
        std::string path;
        AudioCompletionHandler onComplete;
    };

    SoundHandle load(const std::string& path, bool stream);
    const SoundData* dataOf(SoundHandle sound) const;
    void releaseUnused();
    void startOn(int ch, SoundHandle sound, const std::shared_ptr<SoundData>& data, PlayOptions& o);
    void settle();
    void endChannel(int ch, bool completed);
    void reanchor(Channel& c);
    double volumeAt(const Channel& c) const;
    double gainAt(const Channel& c) const;
    double playedMs(const Channel& c) const;
    double soundPosMs(const Channel& c) const;
    double endsAtMs(const Channel& c) const;
    bool endedBy(const Channel& c, double nowMs) const;
    bool validChannel(int ch, const char* call, bool allowAll) const;
    const Channel* liveChannel(int ch, const char* call) const;
    bool playIsOn(int ch, std::uint64_t play) const;
    template <class Fn>
    void forEachChannel(int ch, Fn&& fn);
    std::string stamp() const;
    void checkDevice(const std::string& doing);
    void record(const std::string& line);

    const Clock& clock_;
    std::string resourceFolder_;
    AudioBackend backend_ = AudioBackend::Virtual;
    std::unique_ptr<AudioDevice> device_;
    std::vector<Channel> channels_;  // index 0 is channel 1
    std::unordered_map<std::uint32_t, std::shared_ptr<SoundData>> handles_;  // channels share the data too
    std::unordered_map<std::string, std::shared_ptr<SoundData>> decoded_;  // by kind and path
    std::vector<Pending> pending_, delivering_;
    std::uint32_t nextHandle_ = 1;
    std::uint64_t nextPlay_ = 1;
    int deviceErrors_ = 0;
};

// Installs the audio service at the audio phase of the frame; a second call gives the first.
Audio& installAudio(Runtime& runtime, AudioBackend which = AudioBackend::Auto);
// The installed audio service, or nullptr.
Audio* audio(Runtime& runtime);

}  // namespace engine
