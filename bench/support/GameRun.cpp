#include "support/GameRun.hpp"

#include <GLES3/gl3.h>

#include "Classes/Games/GameObject.hpp"
#include "engine/Physics.hpp"
#include "engine/Render.hpp"

namespace benchsupport {

GameRun::GameRun(const std::string& scene, const std::string& tutorialKey, bool render)
    : GameBench(render, {{tutorialKey, "false"}, {"sefte", "false"}}) {
    go(scene);
}

void GameRun::physicsStep() { engine::physics(runtime()).step(engine::Physics::kStepMs); }

void GameRun::updateWithoutPhysics() {
    engine::Physics& world = engine::physics(runtime());
    world.pause();
    runtime().step();
    world.resume();
}

void GameRun::render() {
    // A frame with nothing changed is not drawn again: a tiny move of the game makes it count.
    if (auto* g = game()) g->x = g->x == 0 ? 1e-4 : 0;
    if (auto* renderer = runtime().service<engine::Renderer>()) {
        renderer->renderOnce();
        glFinish();
    }
}

}  // namespace benchsupport
