/*
 * Offers one SoundControl per run as a set of free functions, made at the first use with the rules
 * set here. Most calls pass straight through; prepare_effect() first makes sure that a language
 * folder is set, and play_loop() names the channel to begin with.
 */
#include "common/comp_sound-control.hpp"

#include "AppContext.hpp"
#include "Classes/Util/RunLocal.hpp"
#include "engine/Runtime.hpp"

namespace common::comp_sound_control {
namespace {

using Classes::Sound::SoundControl;

Classes::Util::RunLocal<std::shared_ptr<SoundControl>> instance;

SoundControl::Rules variantRules() {
    SoundControl::Rules r;
    r.musicVolume = kMusicVolume;
    r.quieterSwipe = false;
    r.switchGatesAll = true;
    r.refuseWithoutTable = true;
    // Reads lang_dir at each call, so a later change of folder is followed. The optional must hold
    // a value by then; prepare_effect() sees to that before it forwards.
    r.effectFile = [](const std::string& file) { return *ctx().lang_dir + "/" + file; };
    return r;
}

SoundControl& control() {
    std::shared_ptr<SoundControl>& c = instance.get();
    // Made on demand, because it needs the engine's runtime, which must exist by the first call.
    if (!c) c = std::make_shared<SoundControl>(engine::rt(), variantRules());
    return *c;
}

}  // namespace

std::shared_ptr<SoundControl> group() {
    // Called only to create the instance; without it, a group() before any other call would return
    // null.
    control();
    return instance.get();
}

void construct() { control().construct(); }

void prepare_effect(const std::vector<std::pair<std::string, std::string>>& nameToFile) {
    // A reference, so the fallback to the resource folder is stored in the app context and stays
    // for later readers; a folder already set is kept.
    std::optional<std::string>& dir = ctx().lang_dir;
    if (!dir) dir = engine::rt().system().folders.resource;
    control().prepare_effect(nameToFile);
}

void play_effect(const std::string& name) { control().play_effect(name); }
void play_effect_single(const std::string& name) { control().play_effect_single(name); }
void play_effectseq(const std::vector<std::string>& names) { control().play_effectseq(names); }
std::optional<int> play_loop(const std::string& name) {
    return control().playLoopWrappingTo(SoundControl::kFirstLoopChannel, name);
}
std::optional<int> play_loop2(const std::string& name) { return control().play_loop2(name); }
int get_channel() { return control().get_channel(); }
void stop_loop(std::optional<int> channel) { control().stop_loop(channel); }
void stop_loop2(std::optional<int> channel) { control().stop_loop2(channel); }
void play_music(std::optional<std::string> file) { control().play_music(std::move(file)); }
void set_stream(const std::string& file) { control().set_stream(file); }
void stop_music() { control().stop_music(); }
void decrease_music() { control().decrease_music(); }
void increase_music() { control().increase_music(); }
void enable_sounds() { control().enable_sounds(); }
void disable_sounds() { control().disable_sounds(); }
void dispose_sounds(const std::vector<std::string>& names) { control().dispose_sounds(names); }
void dispose_added_sounds() { control().dispose_added_sounds(); }
void dispose() { control().dispose(); }

}  // namespace common::comp_sound_control
