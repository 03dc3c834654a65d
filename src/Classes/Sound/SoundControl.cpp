/*
 * Plays short effects, two-step sequences, endless loops and one music stream on the numbered
 * channels of the audio service. Effects are registered by name first; a play call looks the name
 * up, takes a channel from a rotation and hands over a completion handler that comes back to this
 * object through whenDone. Effects and loops rotate with separate cursors, while the sequence and
 * the music have fixed channels. The free functions at the end forward to the service in the app
 * context and do nothing when there is none.
 */
#include "Classes/Sound/SoundControl.hpp"

#include <algorithm>

#include "AppContext.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"

namespace Classes::Sound {

namespace {
constexpr double kMusicFadeInMs = 5000;
constexpr double kEffectVolume = 0.9;
constexpr double kSwipeVolume = 0.5;
constexpr double kMusicLowVolume = 0.15;
constexpr double kMusicRaisedVolume = 0.4;
constexpr double kMusicFadeMs = 500;
// play_loop2 wraps back to this channel and play_loop to kFirstLoopChannel; both move the same
// cursor.
constexpr int kFirstLoop2Channel = 3;
constexpr int kEndless = -1;

// Channels count from 1, which leaves 0 free to mean that nothing was started.
bool isChannel(int ch) { return ch >= 1 && ch <= engine::Audio::kChannels; }

// The next channel of a rotation that wraps from `last` back to `first`.
int advance(int cursor, int first, int last) { return cursor >= last ? first : cursor + 1; }
}  // namespace

SoundControl::SoundControl(engine::Runtime& rt) : SoundControl(rt, Rules{}) {}

SoundControl::SoundControl(engine::Runtime& rt, Rules rules) : rt_(rt), rules_(std::move(rules)) {}

// Asked for anew on each use and null when there is no audio service, so callers check it;
// bookkeeping such as the registry goes on without it.
engine::Audio* SoundControl::audio() const { return engine::audio(rt_); }

bool SoundControl::hasTableFor(const char* call) const {
    // With the rule switched off a call goes on without a table, and playOn then finds no entry to
    // play.
    if (hasRegistry_ || !rules_.refuseWithoutTable) return true;
    engine::logLine(std::string("sound: ") + call + " with no effect table (construct first); nothing done");
    return false;
}

void SoundControl::construct() {
    dispose_added_sounds();  // a second construct must not strand what the first loaded
    hasRegistry_ = true;
    if (!parent()) engine::placeNew(self(), nullptr);
    if (!audio()) engine::logLine("sound: no audio service; the app runs silent");
}

// --- registry ------------------------------------------------------------------------------

const SoundControl::Entry* SoundControl::find(const std::string& name) const {
    // The pointer leads into the vector and is good only until the next registration or disposal.
    for (const auto& e : registry_)
        if (e.name == name) return &e;
    return nullptr;
}

void SoundControl::prepare_effect(const std::vector<std::pair<std::string, std::string>>& nameToFile) {
    // Refused here whatever refuseWithoutTable says, unlike the play calls.
    if (!hasRegistry_) {
        engine::logLine("sound: prepare_effect after dispose; nothing registered");
        return;
    }
    for (const auto& [name, file] : nameToFile) registerSound(name, rules_.effectFile ? rules_.effectFile(file) : file);
}

void SoundControl::registerSound(const std::string& name, const std::string& file) {
    auto* a = audio();
    auto existing = std::find_if(registry_.begin(), registry_.end(), [&](const Entry& e) { return e.name == name; });
    if (existing != registry_.end() && existing->file == file) return;  // the same sound again
    // A file already loaded under another name is shared, not loaded twice.
    auto sameFile = std::find_if(registry_.begin(), registry_.end(), [&](const Entry& e) { return e.file == file; });
    // With "a" on x.wav, registering "b" on x.wav reuses the handle. Moving "a" to y.wav
    // afterwards loads y.wav and keeps x.wav, as "b" still needs it. Without audio the name is
    // entered with an empty handle.
    const engine::SoundHandle sound = sameFile != registry_.end() ? sameFile->sound
                                      : a                          ? a->loadWhole(file)
                                                                   : engine::SoundHandle{};
    if (existing == registry_.end()) {
        registry_.push_back({name, file, sound});
        return;
    }
    // The replaced sound is freed once nothing plays it (the platform defers that).
    const engine::SoundHandle replaced = existing->sound;
    // The entry must let go of the old handle before freeIfUnused searches the registry, or it
    // would count as a user and the sound would never be freed.
    existing->file = file;
    existing->sound = sound;
    freeIfUnused(replaced);
}

void SoundControl::freeIfUnused(engine::SoundHandle sound) {
    if (!sound) return;
    // One handle can serve several names, so it is unloaded only when the last of them is gone.
    if (std::any_of(registry_.begin(), registry_.end(), [&](const Entry& e) { return e.sound == sound; })) return;
    if (auto* a = audio()) a->unload(sound);
}

void SoundControl::dispose_sounds(const std::vector<std::string>& names) {
    if (!hasTableFor("dispose_sounds")) return;
    for (const auto& name : names) {
        auto it = std::find_if(registry_.begin(), registry_.end(), [&](const Entry& e) { return e.name == name; });
        // Unknown names are skipped, so disposing the same list twice does no harm.
        if (it == registry_.end()) continue;
        // Copied out first, since erase invalidates the iterator.
        const engine::SoundHandle sound = it->sound;
        registry_.erase(it);
        freeIfUnused(sound);
    }
}

void SoundControl::dispose_added_sounds() {
    // Each handle is collected once, so a file shared by three names is unloaded once. The
    // registry is cleared before the freeing, because freeIfUnused keeps whatever an entry still
    // refers to.
    std::vector<engine::SoundHandle> sounds;
    for (const auto& e : registry_)
        if (std::find(sounds.begin(), sounds.end(), e.sound) == sounds.end()) sounds.push_back(e.sound);
    registry_.clear();
    for (auto sound : sounds) freeIfUnused(sound);
}

void SoundControl::dispose() {
    auto* a = audio();
    // The stream is stopped before it is unloaded.
    if (a) a->stop(kMusicChannel);
    if (a && music_) a->unload(music_);
    music_ = {};
    // Forgetting the path lets play_music accept the same music again later; otherwise it would
    // count as unchanged.
    musicPath_.reset();
    dispose_added_sounds();
    hasRegistry_ = false;
    removeSelf();
}

// --- effects -------------------------------------------------------------------------------

int SoundControl::takeEffectChannel() {
    // Hands out the channel under the cursor and then moves on. It is spent even when the name
    // turns out to be unknown, and once the rotation has come round, the next effect takes over
    // the channel used longest ago.
    const int ch = effectCursor_;
    effectCursor_ = advance(effectCursor_, kFirstEffectChannel, kLastEffectChannel);
    return ch;
}

int SoundControl::playOn(int channel, const std::string& name, std::optional<double> volume, int loops,
                         engine::AudioCompletionHandler done) {
    auto* a = audio();
    if (!a) return 0;
    // Set before the name is looked up, so the channel's volume changes even if nothing plays.
    // Without a value the channel is left as it is.
    if (volume) a->setVolume(channel, *volume);
    const Entry* e = find(name);
    // On this path, as without audio, done is dropped uncalled: a caller that waits for the end
    // has to look at the 0.
    if (!e) return 0;  // never registered: nothing plays
    engine::PlayOptions o;
    o.channel = channel;
    o.loops = loops;
    o.onComplete = std::move(done);
    return a->play(e->sound, std::move(o));
}

// Runs fn on this service when a completion arrives, unless the service is gone by then.
engine::AudioCompletionHandler SoundControl::whenDone(std::function<void(SoundControl&, const engine::AudioCompletion&)> fn) {
    // Works only while a shared pointer owns the service; otherwise the weak pointer is empty and
    // each completion is dropped.
    std::weak_ptr<engine::EventTarget> weak = weak_from_this();
    return [weak, fn = std::move(fn)](const engine::AudioCompletion& c) {
        auto alive = weak.lock();
        if (!alive) return;
        auto& self = static_cast<SoundControl&>(*alive);
        // After dispose the object may still be held somewhere, but it is out of the tree and
        // takes no more completions.
        if (!self.isRemoved()) fn(self, c);
    };
}

void SoundControl::sendSoundComplete() { dispatchEvent("onSoundComplete"); }

void SoundControl::play_effect(const std::string& name) {
    if (!hasTableFor("play_effect") || !switchAllows()) return;
    const double volume = name == "swipe" && rules_.quieterSwipe ? kSwipeVolume : kEffectVolume;
    playOn(takeEffectChannel(), name, volume, 0,
           whenDone([](SoundControl& s, const engine::AudioCompletion&) { s.sendSoundComplete(); }));
}

void SoundControl::play_effect_single(const std::string& name) {
    // The same name is refused while it is still sounding; a different name plays and takes its
    // place as the held one.
    if (!hasTableFor("play_effect_single") || !enabled_ || singleName_ == name) return;
    // Any end clears the name, also a cut-off: the rotation reusing the channel, or the music
    // stopping every channel. A name that started nothing (not registered, no audio) is not
    // held at all: no end would ever clear it, and it would stay silenced for the run.
    const int channel =
        playOn(takeEffectChannel(), name, kEffectVolume, 0, whenDone([](SoundControl& s, const engine::AudioCompletion&) {
                   s.sendSoundComplete();
                   s.singleName_.reset();
               }));
    if (channel != 0) singleName_ = name;
}

void SoundControl::play_effectseq(const std::vector<std::string>& names) {
    if (!hasTableFor("play_effectseq") || !switchAllows()) return;
    // Stopping first makes the old sequence end as not completed, so it cannot start its second
    // sound over the new one. An empty list therefore just stops what is running.
    if (auto* a = audio()) a->stop(kSequenceChannel);
    if (names.empty()) return;
    // Copied because the caller's list may be gone when the first sound ends. Names after the
    // second are not played, and an empty text stands for no second sound.
    const std::string second = names.size() > 1 ? names[1] : std::string();
    playOn(kSequenceChannel, names[0], std::nullopt, 0,
           whenDone([second](SoundControl& s, const engine::AudioCompletion& first) {
               // A first sound that was stopped (a new sequence) does not lead to its second.
               if (!first.completed) return;
               // One event is sent for the whole sequence: here when there is a single sound,
               // otherwise at the end of the second, even if that one was cut off.
               if (second.empty()) return s.sendSoundComplete();
               s.playOn(kSequenceChannel, second, std::nullopt, 0,
                        s.whenDone([](SoundControl& s2, const engine::AudioCompletion&) { s2.sendSoundComplete(); }));
           }));
}

// --- loops ---------------------------------------------------------------------------------

int SoundControl::play_loop(const std::string& name) {
    // A refused call answers with the cursor as it stands, the channel taken last, and not with a
    // new one.
    return playLoopWrappingTo(kFirstLoopChannel, name).value_or(loopCursor_);
}

LoopPlay SoundControl::play_loop_with_source(const std::string& name) {
    const int channel = play_loop(name);
    auto* a = audio();
    // Only a real channel is asked for its source; otherwise the caller gets an empty one.
    return {channel, a && isChannel(channel) ? a->source(channel) : engine::AudioSource{}};
}

std::optional<int> SoundControl::play_loop2(const std::string& name) {
    if (!enabled_) return std::nullopt;
    return playLoopWrappingTo(kFirstLoop2Channel, name);
}

std::optional<int> SoundControl::playLoopWrappingTo(int wrapTo, const std::string& name) {
    if (!hasTableFor("play_loop") || !switchAllows()) return std::nullopt;
    // Moved before playing, so this cursor names the channel taken last, whereas effectCursor_
    // names the next one. From kLastLoopChannel, play_loop2 goes on to channel 3.
    loopCursor_ = advance(loopCursor_, wrapTo, kLastLoopChannel);
    // The result is not looked at: the channel is returned for an unregistered name too, though
    // nothing sounds on it.
    playOn(loopCursor_, name, std::nullopt, kEndless, nullptr);
    return loopCursor_;
}

void SoundControl::stop_loop(std::optional<int> channel) {
    // Channel 0 would mean every channel to the platform: not what a missing loop means.
    if (!channel || !isChannel(*channel)) return;
    if (auto* a = audio()) a->stop(*channel);
}

void SoundControl::setLoopVolume(int channel, double volume) {
    if (!isChannel(channel)) return;
    if (auto* a = audio()) a->setVolume(channel, volume);
}

// --- music ---------------------------------------------------------------------------------

void SoundControl::play_music(std::optional<std::string> path) {
    // The path that is already set does nothing, and neither does a call without a path when none
    // was ever set. A call without a path otherwise starts the remembered music again from its
    // beginning, which enable_sounds relies on.
    const bool unchanged = path ? musicPath_ == path : !musicPath_;
    if (unchanged) return;
    // Stored before the audio check, so the choice is remembered even when nothing can play.
    if (path) musicPath_ = std::move(path);
    auto* a = audio();
    if (!a) return;
    // Stops effects and loops along with the music, and their completion handlers see a cut-off.
    a->stopAll();
    if (music_) a->unload(music_);  // stopped above, so freed at once
    music_ = a->openStream(*musicPath_);
    // The volume is set before play begins, so that the 5000 ms fade-in has its level.
    a->setVolume(kMusicChannel, rules_.musicVolume);
    engine::PlayOptions o;
    o.channel = kMusicChannel;
    o.loops = kEndless;
    o.fadeInMs = kMusicFadeInMs;
    musicChannel_ = a->play(music_, std::move(o));
}

void SoundControl::stop_music() {
    if (!isChannel(musicChannel_)) return;
    // Pauses and keeps the stream open; play_music unloads it when it opens the next one.
    if (auto* a = audio()) a->pause(musicChannel_);
}

void SoundControl::decrease_music() {
    if (!enabled_) return;
    if (auto* a = audio()) a->fadeTo(kMusicChannel, kMusicLowVolume, kMusicFadeMs);
}

void SoundControl::increase_music() {
    // Rises to the fixed 0.4 and not to rules_.musicVolume, so after a decrease and an increase
    // the level can differ from the one the music started with.
    if (auto* a = audio()) a->fadeTo(kMusicChannel, kMusicRaisedVolume, kMusicFadeMs);
}

void SoundControl::savePreferenceSound(const char* value) {
    // The context's preferences come first, and the runtime's serve when there is no context or it
    // has none. The context's own copy is updated below, so that it agrees with what was saved.
    engine::Preferences& prefs = hasCtx() && ctx().preference ? *ctx().preference : rt_.preferences();
    prefs.save({{"sound", value}});
    if (hasCtx()) ctx().sound = value;
}

void SoundControl::enable_sounds() {
    enabled_ = true;
    // Called without a path, so it reopens the remembered music and fades it in; if none was ever
    // chosen, only the flag and the preference change.
    play_music();
    savePreferenceSound("on");
}

void SoundControl::disable_sounds() {
    enabled_ = false;
    // Pauses the music channel only; an effect or a loop that is already sounding goes on.
    stop_music();
    savePreferenceSound("off");
}

namespace {

// Null without a context and also while the context has no service yet, so both cases end in
// silence.
SoundControl* service() { return hasCtx() ? ctx().sound_controls.get() : nullptr; }

}  // namespace

void play(const std::string& name) {
    if (SoundControl* s = service()) s->play_effect(name);
}

void playSingle(const std::string& name) {
    if (SoundControl* s = service()) s->play_effect_single(name);
}

void prepare(const std::vector<std::pair<std::string, std::string>>& nameToFile) {
    if (SoundControl* s = service()) s->prepare_effect(nameToFile);
}

std::optional<int> playLoop(const std::string& name) {
    if (SoundControl* s = service()) return s->play_loop(name);
    // No value means that there is no service; stopLoop accepts it, so callers can pass the result
    // straight on.
    return std::nullopt;
}

LoopPlay playLoopWithSource(const std::string& name) {
    if (SoundControl* s = service()) return s->play_loop_with_source(name);
    return {};
}

void stopLoop(std::optional<int> channel) {
    if (SoundControl* s = service()) s->stop_loop(channel);
}

std::vector<std::pair<std::string, std::string>> effectsIn(
    const std::string& folder, std::initializer_list<std::pair<const char*, const char*>> nameAndFile) {
    std::vector<std::pair<std::string, std::string>> list;
    // Joined as they are, so the folder must bring its own separator: "fx/" and "a.wav" give
    // "fx/a.wav".
    for (const auto& [name, file] : nameAndFile) list.emplace_back(name, folder + file);
    return list;
}

}  // namespace Classes::Sound
