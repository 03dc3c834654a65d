#pragma once
// The sound controller variant: a sound service of its own (its own effect table, channel
// cursors and switch, over the platform's 32 channels) with stricter rules than the app's:
// every effect, loop and sequence obeys the switch, every effect plays at 0.9, music at 0.3,
// and effect files lie under the app's `lang_dir` (the resource folder once the first
// prepare_effect finds it unset). Calls between dispose and construct do nothing and say so.
// It is the app's own service class with these rules, so the mends of the one are the other's.
// Its state belongs to the run.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Classes/Sound/SoundControl.hpp"

namespace common::comp_sound_control {

inline constexpr double kMusicVolume = 0.3;

// The display group listeners attach to for `onSoundComplete`.
std::shared_ptr<Classes::Sound::SoundControl> group();

void construct();
void prepare_effect(const std::vector<std::pair<std::string, std::string>>& nameToFile);
void play_effect(const std::string& name);
void play_effect_single(const std::string& name);
void play_effectseq(const std::vector<std::string>& names);
std::optional<int> play_loop(const std::string& name);
std::optional<int> play_loop2(const std::string& name);
int get_channel();
void stop_loop(std::optional<int> channel);
void stop_loop2(std::optional<int> channel);
void play_music(std::optional<std::string> file = std::nullopt);
void set_stream(const std::string& file);
void stop_music();
void decrease_music();
void increase_music();
void enable_sounds();
void disable_sounds();
void dispose_sounds(const std::vector<std::string>& names);
void dispose_added_sounds();
void dispose();

}  // namespace common::comp_sound_control
