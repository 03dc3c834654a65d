#pragma once
// The second parents' scene: the parents' area (scene-parents.hpp) with other scales and tall
// tests on three of its pages. Nothing in the app leads to it; it is entered by its name.
#include "common/scene-parents.hpp"

namespace common::scene_parents2 {

inline constexpr const char* kSceneName = "common.scene-parents2";

const scene_parents::Layout& parents2Layout();

void registerScene(engine::SceneManager& scenes);

}  // namespace common::scene_parents2
