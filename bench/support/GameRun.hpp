#pragma once
// One game of the app in the bench's process, headless at 540x960 with virtual audio: entered
// from the main menu with its tutorial hand off, and measured a frame at a time in three parts:
// the update without the world's step, the world's step alone, and the render.
#include <memory>
#include <string>

#include "engine/Driver.hpp"
#include "engine/Runtime.hpp"

namespace Scenes::Games { class GameScene; }
namespace Classes::Games { class GameObject; }

namespace benchsupport {

class GameRun {
public:
    // `tutorialKey`: the game's hand preference, stored as "false".
    GameRun(const std::string& scene, const std::string& tutorialKey, bool render);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    bool rendering() const { return rendering_; }
    engine::Runtime& runtime() { return *rt_; }
    engine::Driver& driver() { return *driver_; }
    Classes::Games::GameObject* game();

    // A whole frame (rendered when rendering) and its three parts, run apart: the world's step,
    // the rest of the frame with the world paused, and the render of what is there.
    void frame();
    void physicsStep();
    void updateWithoutPhysics();
    void render();

private:
    std::unique_ptr<engine::Runtime> rt_;
    std::unique_ptr<engine::Driver> driver_;
    bool rendering_ = false;
};

}  // namespace benchsupport
