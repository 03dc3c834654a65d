#pragma once
// The first screen of every run. For now a plain stand-in: a background and a label.
#include "engine/Scene.hpp"

namespace Scenes::scene_landing {

inline constexpr const char* kSceneName = "Scenes.scene-landing";

class LandingScene : public engine::Scene {
public:
    void create(engine::SceneEvent& e) override;
};

void registerScene(engine::SceneManager& scenes);

}  // namespace Scenes::scene_landing
