#pragma once
// The sound service: the one place through which the app plays audio. One registry of named
// effects for the whole run; effects on channels 8..32 in rotation, loops on 2..6, two-step
// sequences on 7 and the streamed music on 1. It is a display group so that it can send
// `onSoundComplete`.
#include <initializer_list>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Audio.hpp"
#include "engine/Display.hpp"

namespace engine { class Runtime; }

namespace Classes::Sound {

// A loop started with its play: the channel (whose volume `setLoopVolume` sets) and the audio
// source (whose pitch can be changed while it plays; empty when nothing started).
struct LoopPlay {
    int channel = 0;
    engine::AudioSource source{};
};

class SoundControl : public engine::Group {
public:
    static constexpr int kMusicChannel = 1;
    static constexpr int kFirstLoopChannel = 2, kLastLoopChannel = 6;
    static constexpr int kSequenceChannel = 7;
    static constexpr int kFirstEffectChannel = 8, kLastEffectChannel = 32;

    // Where a variant of the service differs (common/comp_sound-control); the defaults are the
    // app's own service.
    struct Rules {
        double musicVolume = 0.6;
        bool quieterSwipe = true;        // "swipe" at 0.5 rather than the effects' 0.9
        bool switchGatesAll = false;     // every effect, loop and sequence obeys the switch
        bool refuseWithoutTable = false;  // effect calls before construct or after dispose log
        // The file a registered name loads; null: the name's file as given.
        std::function<std::string(const std::string&)> effectFile;
    };

    explicit SoundControl(engine::Runtime& rt);
    SoundControl(engine::Runtime& rt, Rules rules);

    // Makes the empty registry and puts the service group on the stage.
    void construct();
    // Loads each file whole and registers it under its name (a name again replaces it).
    void prepare_effect(const std::vector<std::pair<std::string, std::string>>& nameToFile);

    void play_effect(const std::string& name);
    void play_effect_single(const std::string& name);
    void play_effectseq(const std::vector<std::string>& names);
    int play_loop(const std::string& name);
    // play_loop that also gives the loop's source.
    LoopPlay play_loop_with_source(const std::string& name);
    void stop_loop(std::optional<int> channel);
    std::optional<int> play_loop2(const std::string& name);
    // A loop on the next loop channel, 2 to 6 wrapping to `wrapTo`; nothing when the switch
    // keeps it silent.
    std::optional<int> playLoopWrappingTo(int wrapTo, const std::string& name);
    void stop_loop2(std::optional<int> channel) { stop_loop(channel); }
    int get_channel() const { return loopCursor_; }
    void setLoopVolume(int channel, double volume);

    void play_music(std::optional<std::string> path = std::nullopt);
    void set_stream(const std::string& path) { musicPath_ = path; }
    void stop_music();
    void decrease_music();
    void increase_music();
    void enable_sounds();
    void disable_sounds();

    void dispose_sounds(const std::vector<std::string>& names);
    void dispose_added_sounds();
    void dispose();
    bool isLoaded() const { return hasRegistry_; }

    // For tests and diagnostics.
    int effectCursor() const { return effectCursor_; }
    const std::optional<std::string>& singleName() const { return singleName_; }
    bool isEnabled() const { return enabled_; }
    const std::optional<std::string>& musicPath() const { return musicPath_; }
    bool isRegistered(const std::string& name) const { return find(name) != nullptr; }
    std::size_t registeredCount() const { return registry_.size(); }

private:
    struct Entry {
        std::string name, file;
        engine::SoundHandle sound;
    };

    engine::Audio* audio() const;
    // False (with one line) when the rules refuse effect calls now.
    bool hasTableFor(const char* call) const;
    bool switchAllows() const { return enabled_ || !rules_.switchGatesAll; }
    const Entry* find(const std::string& name) const;
    void registerSound(const std::string& name, const std::string& file);
    void freeIfUnused(engine::SoundHandle sound);
    int takeEffectChannel();
    // Plays a registered name on a channel (volume: set the channel's first); the channel, or 0
    // when nothing started.
    int playOn(int channel, const std::string& name, std::optional<double> volume, int loops,
                engine::AudioCompletionHandler done);
    engine::AudioCompletionHandler whenDone(std::function<void(SoundControl&, const engine::AudioCompletion&)> fn);
    void sendSoundComplete();
    void savePreferenceSound(const char* value);

    engine::Runtime& rt_;
    Rules rules_;
    bool enabled_ = true;
    bool hasRegistry_ = false;
    std::vector<Entry> registry_;  // few names: a list keeps the order of registration
    int effectCursor_ = kFirstEffectChannel;
    int loopCursor_ = kFirstLoopChannel;
    std::optional<std::string> singleName_;
    std::optional<std::string> musicPath_;
    engine::SoundHandle music_;
    int musicChannel_ = 0;
};

// The one way game and widget code plays: through the run's sound service, and nothing at all
// when the run has none (a bare runtime in a test, or before the app has started).
void play(const std::string& name);
// The same on the single-effect channel: a name already playing there is not started again.
void playSingle(const std::string& name);
// Registers effects (name and file) with the run's service, when there is one.
void prepare(const std::vector<std::pair<std::string, std::string>>& nameToFile);
// Starts a loop of a registered effect: its channel, or nothing without a service.
std::optional<int> playLoop(const std::string& name);
// The same with the loop's source (an empty source without a service).
LoopPlay playLoopWithSource(const std::string& name);
// Stops the loop on `channel` (nothing: no loop, nothing stopped).
void stopLoop(std::optional<int> channel);
// A game's effects whose files all lie in `folder`: each name with the folder and its file name.
std::vector<std::pair<std::string, std::string>> effectsIn(
    const std::string& folder, std::initializer_list<std::pair<const char*, const char*>> nameAndFile);

}  // namespace Classes::Sound
