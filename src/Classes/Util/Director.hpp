#pragma once
// The scene navigator: five ways of entering a scene by name over the older scene manager, each
// with its own 400 ms transition, remembering the scene current when the move began and the
// target. Before every move the phone's interface goes back to sticky immersive full screen.
// Its fields belong to the run.
#include <optional>
#include <string>

#include "engine/ValueHolder.hpp"

namespace Classes::Util::Director {

inline constexpr const char* kStartScene = "Scenes.landing";
inline constexpr const char* kImmersiveMode = "immersiveSticky";

struct Fields {
    // As the older manager reported it when the last move began: none before it showed a scene.
    std::optional<std::string> previousScene = kStartScene;
    std::string currentScene = kStartScene;  // the last move's target
    std::string home = kStartScene;          // for callers; never changed here
};
const Fields& fields();

void animateLeftTo(const std::string& scene, engine::ValueHolder params = {});
void animateRightTo(const std::string& scene, engine::ValueHolder params = {});
void animateBottomTo(const std::string& scene, engine::ValueHolder params = {});
void animateTopTo(const std::string& scene, engine::ValueHolder params = {});
void animateFadeTo(const std::string& scene, engine::ValueHolder params = {});

}  // namespace Classes::Util::Director
