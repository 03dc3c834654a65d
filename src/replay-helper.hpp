#pragma once
// The replay scene: black for a moment, so that a game can be entered again from scratch. On
// show "did" it drops every hidden scene (the game that led here among them) and cross-fades
// back to the previous scene, which is then built afresh.
#include "engine/Scene.hpp"

namespace replay_helper {

inline constexpr const char* kSceneName = "replay-helper";

class ReplayScene : public engine::Scene {
public:
    void create(engine::SceneEvent& e) override;
    void show(engine::SceneEvent& e) override;
};

// A back handler that only pushes itself again: the back key is swallowed while it is on top.
void swallowBack();

void registerScene(engine::SceneManager& scenes);

}  // namespace replay_helper
