/*
 * Plays sounds on numbered channels, where the clock, not the sound device, decides what plays,
 * how far it has got and when it ends; without a device the same model runs in silence. load()
 * hands out handles to shared sound data, play() puts one on a channel, and calls that change a
 * channel first run settle(), which ends plays that have run out. Ended plays queue in pending_
 * until step() runs their callbacks; step() also sends the current gains to the device and pumps
 * it.
 */
#include "engine/Audio.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "AudioDecode.hpp"
#include "AudioDevice.hpp"
#include "engine/Log.hpp"

namespace engine {

namespace {
// Clock sums of 1/60 s steps drift by far less than this; it keeps a 1000 ms end at frame 60.
constexpr double kSlackMs = 1e-6;

std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::string chText(int ch) { return std::to_string(ch); }

bool isAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }
}  // namespace

// ---- AudioSource ----

bool AudioSource::isPlaying() const { return audio_ && audio_->playIsOn(channel_, play_); }

// A source remembers the number of the play it was made for, so once that play has ended this does
// nothing, even if another sound now runs on the same channel.
void AudioSource::setPitch(double pitch) {
    if (isPlaying()) audio_->setPitch(channel_, pitch);
}

double AudioSource::pitch() const { return isPlaying() ? audio_->pitch(channel_) : 1.0; }

// ---- set-up ----

Audio::Audio(const Clock& clock, std::string resourceFolder, AudioBackend which)
    : clock_(clock), resourceFolder_(std::move(resourceFolder)), channels_(kChannels) {
    if (which == AudioBackend::Virtual) return;
    std::string whyNot;
    device_ = AudioDevice::open(whyNot);
    if (!device_) {
        logLine("audio: no device (" + whyNot + "); running silent");
        return;
    }
    backend_ = AudioBackend::Device;
    keepLog = false;
}

Audio::~Audio() { shutdown(); }

// Drops queued completions and running plays without calling their onComplete. Channel volumes and
// handles survive, and a second call, such as the destructor's, finds no device work left.
void Audio::shutdown() {
    pending_.clear();
    for (auto& c : channels_) {
        const double kept = c.volume;
        c = Channel{};
        c.volume = kept;
    }
    if (device_) {
        for (int ch = 1; ch <= kChannels; ++ch) device_->end(ch);  // buffers go only once detached
        // decoded_ still holds all data the device was given: silent sounds are never begun on it,
        // and releaseUnused() calls forget() before dropping an entry.
        for (auto& [key, data] : decoded_) device_->forget(*data);
        device_.reset();
    }
    backend_ = AudioBackend::Virtual;
}

void Audio::record(const std::string& line) {
    if (keepLog) log.push_back(line);
}

// The slack goes in before the floor, so a clock sum of 999.9999999 prints as t=1000, not t=999.
std::string Audio::stamp() const {
    return "t=" + std::to_string(static_cast<long long>(std::floor(clock_.now() + kSlackMs)));
}

// ---- sounds ----

SoundHandle Audio::loadWhole(const std::string& path) { return load(path, false); }
SoundHandle Audio::openStream(const std::string& path) { return load(path, true); }

namespace {
// Fills `data` from its file; on failure it is silent and `error` says why.
bool readSound(SoundData& data, std::string& error) {
    std::error_code ec;
    if (data.path.empty() || !std::filesystem::is_regular_file(data.filePath, ec)) {
        error = "no such file";
        data.silent = true;
        return false;
    }
    return data.stream ? probeStream(data, error) : decodeWhole(data, error);
}
}  // namespace

// Each call gives a new handle, but loads of the same path in the same mode share one SoundData
// while it stays in decoded_. A failed load still returns a usable handle, whose sound lasts 0 ms.
SoundHandle Audio::load(const std::string& path, bool stream) {
    const std::string key = (stream ? "stream:" : "whole:") + path;
    std::shared_ptr<SoundData> data;
    if (auto it = decoded_.find(key); it != decoded_.end()) {
        data = it->second;
    } else {
        data = std::make_shared<SoundData>();
        data->path = path;
        data->stream = stream;
        data->filePath = isAbsolute(path) || resourceFolder_.empty() ? path : resourceFolder_ + "/" + path;
        std::string error;
        if (readSound(*data, error))
            decoded_[key] = data;  // only good data is shared: a missing file may appear later
        else
            logLine("audio: cannot load \"" + path + "\" (" + error + "); it plays as silence");
    }
    const SoundHandle handle{nextHandle_++};
    handles_[handle.id] = data;
    record(stamp() + (stream ? " stream" : " load") + " sound=" + std::to_string(handle.id) + " file=" + path +
           " ms=" + num(data->durationMs()) + (data->silent ? " silent" : ""));
    return handle;
}

const SoundData* Audio::dataOf(SoundHandle sound) const {
    auto it = handles_.find(sound.id);
    return it == handles_.end() ? nullptr : it->second.get();
}

bool Audio::isLoaded(SoundHandle sound) const { return dataOf(sound) != nullptr; }

double Audio::durationMs(SoundHandle sound) const {
    const SoundData* d = dataOf(sound);
    return d ? d->durationMs() : 0.0;
}

std::string Audio::pathOf(SoundHandle sound) const {
    const SoundData* d = dataOf(sound);
    return d ? d->path : std::string();
}

std::size_t Audio::decodedCount() const { return decoded_.size(); }

// Only the handle goes at once. A channel still playing the sound holds its own reference, so it
// plays on, and a later releaseUnused() frees the data.
void Audio::unload(SoundHandle sound) {
    const SoundData* d = dataOf(sound);
    if (!d) {
        logLine("audio: unload of an unknown sound (" + std::to_string(sound.id) + ")");
        return;
    }
    settle();
    record(stamp() + " unload sound=" + std::to_string(sound.id) + " file=" + d->path);
    handles_.erase(sound.id);
    releaseUnused();
}

// A use count of 1 means decoded_ alone holds the data, with no handle or channel left on it. The
// device has to let go before the entry is erased.
void Audio::releaseUnused() {
    std::erase_if(decoded_, [&](auto& entry) {
        if (entry.second.use_count() > 1) return false;
        if (device_) device_->forget(*entry.second);
        record(stamp() + " free file=" + entry.second->path);
        return true;
    });
}

// ---- the clock model of a play ----

double Audio::playedMs(const Channel& c) const {
    return c.paused ? c.anchorPlayedMs : c.anchorPlayedMs + (clock_.now() - c.anchorMs);
}

// Counts through all passes: 900 ms into three passes of a 400 ms sound is 900 here, and
// positionMs() folds it to 100.
double Audio::soundPosMs(const Channel& c) const {
    const double pos = c.paused ? c.anchorPosMs : c.anchorPosMs + (clock_.now() - c.anchorMs) * c.pitch;
    return c.endless ? pos : std::min(pos, c.totalMs);
}

// The sound left, scaled by pitch: anchored at clock 500 with 400 of 1000 ms played and pitch 2,
// it ends at 500 + 600 / 2 = 800. Means nothing for paused or endless plays, which endedBy() rules
// out first.
double Audio::endsAtMs(const Channel& c) const { return c.anchorMs + (c.totalMs - c.anchorPosMs) / c.pitch; }

bool Audio::endedBy(const Channel& c, double nowMs) const {
    return c.play && !c.paused && !c.endless && nowMs + kSlackMs >= endsAtMs(c);
}

double Audio::volumeAt(const Channel& c) const {
    if (!c.fade) return c.volume;
    const Fade& f = *c.fade;
    const double k = std::clamp((clock_.now() - f.startMs) / f.lengthMs, 0.0, 1.0);
    return f.from + (f.to - f.from) * k;
}

// A play's fade-in multiplies the channel volume: at volume 0.8, 100 ms into a 400 ms fade-in, the
// gain is 0.8 * 0.25 = 0.2. It counts played time, so a pause holds it.
double Audio::gainAt(const Channel& c) const {
    const double ramp = c.fadeInMs > 0 ? std::min(1.0, playedMs(c) / c.fadeInMs) : 1.0;
    return volumeAt(c) * ramp;
}

// Moves the anchor to now while position and played time stay the same. anchorMs has to be set
// last, as the other two are still worked out from the old one.
void Audio::reanchor(Channel& c) {
    c.anchorPosMs = soundPosMs(c);
    c.anchorPlayedMs = playedMs(c);
    c.anchorMs = clock_.now();
}

// Brings every channel up to the clock: finished fades land, and plays that have run out end,
// earliest first, so their completions queue in the order they happened.
void Audio::settle() {
    const double now = clock_.now();
    std::array<std::pair<double, int>, kChannels> ends;
    std::size_t count = 0;
    for (int ch = 1; ch <= kChannels; ++ch) {
        Channel& c = channels_[ch - 1];
        if (c.fade && now + kSlackMs >= c.fade->startMs + c.fade->lengthMs) {
            c.volume = c.fade->to;
            c.fade.reset();
        }
        if (endedBy(c, now)) ends[count++] = {endsAtMs(c), ch};
    }
    if (count == 0) return;
    // Pairs sort by end time, then channel: ends at 900 on channel 1 and at 700 on channel 2 queue
    // as 2, then 1.
    std::sort(ends.begin(), ends.begin() + count);
    for (std::size_t i = 0; i < count; ++i) endChannel(ends[i].second, true);
    releaseUnused();
}

// Queues the completion and clears the channel; `completed` is true when the sound ran out, false
// when it was stopped or replaced. Callers follow with releaseUnused(), as the reset may drop the
// last reference to the data.
void Audio::endChannel(int ch, bool completed) {
    Channel& c = channels_[ch - 1];
    // The path is copied because the sound may be freed before the completion is delivered.
    pending_.push_back({AudioCompletion{ch, c.sound, completed}, c.data ? c.data->path : std::string(),
                        std::move(c.onComplete)});
    if (device_) device_->end(ch);
    // Volume and a running fade belong to the channel, not the play, so they carry over to the
    // next sound.
    const double volume = c.volume;
    std::optional<Fade> fade = c.fade;
    c = Channel{};
    c.volume = volume;
    c.fade = fade;
}

// ---- channels ----

bool Audio::validChannel(int ch, const char* call, bool allowAll) const {
    if ((ch >= 1 && ch <= kChannels) || (allowAll && ch == 0)) return true;
    logLine(std::string("audio: ") + call + " on channel " + chText(ch) + ": channels are 1.." + chText(kChannels) +
            (allowAll ? " (0 for all)" : ""));
    return false;
}

// Gives null for a play whose time is up even if settle() has not cleared it yet, so const queries
// are right between steps.
const Audio::Channel* Audio::liveChannel(int ch, const char* call) const {
    if (!validChannel(ch, call, false)) return nullptr;
    const Channel& c = channels_[ch - 1];
    return c.play && !endedBy(c, clock_.now()) ? &c : nullptr;
}

bool Audio::playIsOn(int ch, std::uint64_t play) const {
    // An idle channel has play 0, so without the zero test a source for play 0 would count as
    // playing there.
    if (ch < 1 || ch > kChannels || play == 0) return false;
    const Channel& c = channels_[ch - 1];
    return c.play == play && !endedBy(c, clock_.now());
}

template <class Fn>
void Audio::forEachChannel(int ch, Fn&& fn) {
    const int first = ch == 0 ? 1 : ch, last = ch == 0 ? kChannels : ch;
    for (int i = first; i <= last; ++i) fn(i, channels_[i - 1]);
}

int Audio::firstFreeChannel(int from) const {
    for (int ch = std::max(from, 1); ch <= kChannels; ++ch)
        if (!isActive(ch)) return ch;
    return 0;
}

// Returns the channel used, or 0 if the sound is unknown, the channel invalid or none is free. A
// channel asked for by number is taken over even when busy.
int Audio::play(SoundHandle sound, PlayOptions options) {
    auto it = handles_.find(sound.id);
    if (it == handles_.end()) {
        logLine("audio: play of an unknown sound (" + std::to_string(sound.id) + ")");
        return 0;
    }
    const std::shared_ptr<SoundData> data = it->second;
    if (!validChannel(options.channel, "play", true)) return 0;
    // Has to come before the takeover below, or a sound that had already finished would be
    // reported as cut off.
    settle();
    const int ch = options.channel ? options.channel : firstFreeChannel(1);
    if (ch == 0) {
        record(stamp() + " play ch=0 file=" + data->path + " failed=no free channel");
        return 0;
    }
    if (channels_[ch - 1].play) endChannel(ch, false);
    startOn(ch, sound, data, options);
    releaseUnused();
    return ch;
}

// Expects a channel that was just reset: position, played time, pause and pitch are left as the
// reset set them.
void Audio::startOn(int ch, SoundHandle sound, const std::shared_ptr<SoundData>& data, PlayOptions& o) {
    Channel& c = channels_[ch - 1];
    if (o.volume && std::isfinite(*o.volume)) {
        c.volume = std::clamp(*o.volume, 0.0, 1.0);
        c.fade.reset();
    }
    c.play = nextPlay_++;
    c.sound = sound;
    c.data = data;
    c.endless = o.loops < 0;
    // `loops` counts repeats after the first pass, so 2 with a 400 ms sound makes 1200 ms. Adding
    // 1.0 makes the sum a double, which cannot overflow at the largest int.
    c.totalMs = data->durationMs() * (c.endless ? 1.0 : o.loops + 1.0);
    c.fadeInMs = std::isfinite(o.fadeInMs) ? std::max(o.fadeInMs, 0.0) : 0.0;
    c.anchorMs = clock_.now();
    c.onComplete = std::move(o.onComplete);
    record(stamp() + " play ch=" + chText(ch) + " file=" + data->path + " loops=" + std::to_string(c.endless ? -1 : o.loops) +
           " vol=" + num(volumeAt(c)) + " fade=" + num(c.fadeInMs));
    if (device_ && !data->silent) {
        // The device only learns whether to loop, not how often; the clock model keeps the count,
        // and endChannel() stops the device when the time is up.
        device_->begin(ch, *data, o.loops != 0, gainAt(c), c.pitch);
        checkDevice("playing " + data->path);
    }
}

// Completions are queued, so the callbacks of stopped plays run in the next step(), not inside
// this call.
void Audio::stop(int channel) {
    if (!validChannel(channel, "stop", true)) return;
    settle();
    record(stamp() + " stop ch=" + chText(channel));
    forEachChannel(channel, [&](int ch, Channel& c) {
        if (c.play) endChannel(ch, false);
    });
    releaseUnused();
}

void Audio::pause(int channel) {
    if (!validChannel(channel, "pause", true)) return;
    settle();
    record(stamp() + " pause ch=" + chText(channel));
    forEachChannel(channel, [&](int ch, Channel& c) {
        if (!c.play || c.paused) return;
        // Has to run while `paused` is still false, or the time since the last anchor would be
        // lost.
        reanchor(c);
        c.paused = true;
        if (device_) device_->pause(ch);
    });
}

void Audio::resume(int channel) {
    if (!validChannel(channel, "resume", true)) return;
    settle();
    record(stamp() + " resume ch=" + chText(channel));
    forEachChannel(channel, [&](int ch, Channel& c) {
        if (!c.play || !c.paused) return;
        c.anchorMs = clock_.now();
        c.paused = false;
        if (device_) device_->resume(ch);
    });
}

void Audio::setVolume(int channel, double volume) {
    if (!validChannel(channel, "setVolume", true)) return;
    if (!std::isfinite(volume)) {
        logLine("audio: volume must be a number from 0 to 1 (got " + num(volume) + ")");
        return;
    }
    settle();
    const double v = std::clamp(volume, 0.0, 1.0);
    record(stamp() + " volume ch=" + chText(channel) + " v=" + num(v));
    forEachChannel(channel, [&](int, Channel& c) {
        c.volume = v;
        c.fade.reset();
    });
}

void Audio::fadeTo(int channel, double volume, double ms) {
    if (!validChannel(channel, "fadeTo", true)) return;
    if (!std::isfinite(volume) || !std::isfinite(ms)) {
        logLine("audio: fade needs a volume from 0 to 1 and a length in ms (got " + num(volume) + ", " + num(ms) + ")");
        return;
    }
    settle();
    const double to = std::clamp(volume, 0.0, 1.0);
    record(stamp() + " fade ch=" + chText(channel) + " to=" + num(to) + " ms=" + num(std::max(ms, 0.0)));
    forEachChannel(channel, [&](int, Channel& c) {
        // Read before the reset, so a new fade starts where the old one had got to: halfway from 1
        // to 0, that is 0.5.
        const double from = volumeAt(c);
        c.fade.reset();
        if (ms > 0)
            c.fade = Fade{from, to, clock_.now(), ms};
        else
            c.volume = to;
    });
}

void Audio::setPitch(int channel, double pitch) {
    if (!validChannel(channel, "setPitch", false)) return;
    if (!(pitch > 0) || !std::isfinite(pitch)) {
        logLine("audio: pitch must be above 0 (got " + num(pitch) + ")");
        return;
    }
    settle();
    record(stamp() + " pitch ch=" + chText(channel) + " p=" + num(pitch));
    Channel& c = channels_[channel - 1];
    if (!c.play) return;
    // Time already played keeps the old pitch: a 1000 ms sound switched from pitch 1 to 2 after
    // 400 ms has 600 ms left and ends 300 ms later.
    reanchor(c);
    c.pitch = pitch;
    if (device_) device_->setPitch(channel, pitch);
}

AudioSource Audio::source(int channel) {
    const Channel* c = liveChannel(channel, "source");
    return c ? AudioSource(this, channel, c->play) : AudioSource();
}

// ---- queries ----

double Audio::volume(int channel) const {
    if (!validChannel(channel, "volume", false)) return 0.0;
    return volumeAt(channels_[channel - 1]);
}

double Audio::gain(int channel) const {
    const Channel* c = liveChannel(channel, "gain");
    return c ? gainAt(*c) : 0.0;
}

double Audio::pitch(int channel) const {
    const Channel* c = liveChannel(channel, "pitch");
    return c ? c->pitch : 1.0;
}

bool Audio::isActive(int channel) const { return liveChannel(channel, "isActive") != nullptr; }

bool Audio::isPaused(int channel) const {
    const Channel* c = liveChannel(channel, "isPaused");
    return c && c->paused;
}

SoundHandle Audio::soundOn(int channel) const {
    const Channel* c = liveChannel(channel, "soundOn");
    return c ? c->sound : SoundHandle{};
}

double Audio::positionMs(int channel) const {
    const Channel* c = liveChannel(channel, "positionMs");
    if (!c) return 0.0;
    const double pass = c->data->durationMs();
    // A 0 ms sound can still be live when it loops without end, and fmod by 0 would give NaN.
    return pass > 0 ? std::fmod(soundPosMs(*c), pass) : 0.0;
}

// ---- the frame ----

void Audio::step(double) {
    settle();
    if (!pending_.empty()) {
        // Only what had happened before this step: a callback's own 0 ms sound reports next step.
        delivering_.swap(pending_);
        // Callbacks may start or stop sounds: that adds to pending_, not to the list being walked.
        for (Pending& p : delivering_) {
            record(stamp() + " complete ch=" + chText(p.completion.channel) + " file=" + p.path +
                   " completed=" + (p.completion.completed ? "1" : "0"));
            if (p.onComplete) p.onComplete(p.completion);
        }
        delivering_.clear();
    }
    // Tested after the callbacks, as one of them may have called shutdown().
    if (!device_) return;
    for (int ch = 1; ch <= kChannels; ++ch) {
        const Channel& c = channels_[ch - 1];
        if (c.play) device_->setGain(ch, gainAt(c));
    }
    device_->pump();
    checkDevice("streaming");
}

// Needs a device, which both callers check for. Only the first error is logged, so one that comes
// back each frame does not flood the log.
void Audio::checkDevice(const std::string& doing) {
    const int error = device_->takeError();
    if (error == 0) return;
    if (deviceErrors_++ == 0) {
        char code[16];
        std::snprintf(code, sizeof code, "0x%x", unsigned(error));
        logLine("audio: the device reported error " + std::string(code) + " while " + doing);
    }
}

bool Audio::deviceIsPlaying(int channel) const {
    return device_ && validChannel(channel, "deviceIsPlaying", false) && device_->sourcePlaying(channel);
}

// ---- runtime ----

Audio* audio(Runtime& runtime) { return runtime.service<Audio>(); }

}  // namespace engine
