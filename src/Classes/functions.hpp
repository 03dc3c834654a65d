#pragma once
// Two small celebrations of the older kit: a spray of coloured stars, and a spoken cheer of the
// selected language followed by applause.
#include <string>

#include "engine/Display.hpp"

namespace Classes::functions {

// Thirty stars from (x, y) into a new group inside `group`: three every 10 ms, ten times (over
// ten frames, as the platform fires a timer shorter than a frame once a frame). The stars
// remove themselves; the new group stays, empty. Nothing stops it but removing the group.
// `picture`: the star's picture (20 x 20), the kit's own unless a game gives its own.
void SprayStyleEmitter(double x, double y, engine::Group& group, const std::string& picture = "common/Images/star.png");

// With cheer names from ctx().legacy.get_random_cheer: one at random is registered as "cheer"
// ("Assets/Sounds/Speech/<language>/cheer/<name>.mp3"), then "cheer" and "aplause" play in
// sequence. Without: "aplause" alone, and nothing is registered.
void play_cheer();

}  // namespace Classes::functions
