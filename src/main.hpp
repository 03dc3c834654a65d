#pragma once
// The main step: after the configuration step, builds the app-wide services on a runtime in
// their fixed order and enters the landing scene. The process entry wraps it in the app shell.
#include <string>
#include <utility>
#include <vector>

namespace engine { class Runtime; class Preferences; }

// Runs the configuration and main steps on rt; afterwards ctx() holds the run's values.
void startApp(engine::Runtime& rt);

// The six interface effects registered at start: name and file.
const std::vector<std::pair<std::string, std::string>>& interfaceEffects();

// Picks this start's music track from the stored `bgSound` (absent counts as 2; 1 and 2
// alternate, any other value stays), saves it and gives the track's path.
std::string chooseMusicTrack(engine::Preferences& prefs);
