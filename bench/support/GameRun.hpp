#pragma once
// One game of the app in the bench's process (support/GameBench): entered from the main menu
// with its tutorial hand off, and measured a frame at a time in three parts: the update without
// the world's step, the world's step alone, and the render.
#include <string>

#include "support/GameBench.hpp"

namespace benchsupport {

class GameRun : public GameBench {
public:
    // `tutorialKey`: the game's hand preference, stored as "false".
    GameRun(const std::string& scene, const std::string& tutorialKey, bool render);

    Classes::Games::GameObject* game() { return gameObject(); }

    // The frame's three parts, run apart: the world's step, the rest of the frame with the
    // world paused, and the render of what is there.
    void physicsStep();
    void updateWithoutPhysics();
    void render();
};

}  // namespace benchsupport
