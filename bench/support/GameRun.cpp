#include "support/GameRun.hpp"

#include <GLES3/gl3.h>

#include "AppContext.hpp"
#include "Classes/Games/GameObject.hpp"
#include "Scenes/Games/GameScene.hpp"
#include "engine/Audio.hpp"
#include "engine/Physics.hpp"
#include "engine/Render.hpp"
#include "main.hpp"

namespace benchsupport {
namespace {

void goTo(engine::Runtime& rt, engine::Driver& driver, const std::string& scene) {
    engine::SceneOptions o;
    o.time = 0;
    rt.scenes().gotoScene(scene, o);
    driver.advance(100);
}

}  // namespace

GameRun::GameRun(const std::string& scene, const std::string& tutorialKey, bool render) {
    engine::RuntimeConfig cfg;
    cfg.pixelWidth = 540, cfg.pixelHeight = 960;
    cfg.seed = 3;
    rt_ = std::make_unique<engine::Runtime>(cfg);
    driver_ = std::make_unique<engine::Driver>(*rt_);
    rendering_ = render && driver_->attachRenderer();
    engine::installAudio(*rt_, engine::AudioBackend::Virtual);
    engine::audio(*rt_)->keepLog = false;
    rt_->preferences().save({{tutorialKey, "false"}, {"sefte", "false"}});
    startApp(*rt_);
    goTo(*rt_, *driver_, "Scenes.scene-main-menu");
    goTo(*rt_, *driver_, scene);
}

GameRun::~GameRun() {
    clearCtx();
    driver_.reset();
    rt_.reset();
}

Classes::Games::GameObject* GameRun::game() {
    auto* scene = dynamic_cast<Scenes::Games::GameScene*>(rt_->scenes().currentScene());
    return scene ? scene->game() : nullptr;
}

void GameRun::frame() {
    rt_->step();
    if (rendering_) glFinish();
}

void GameRun::physicsStep() { engine::physics(*rt_).step(engine::Physics::kStepMs); }

void GameRun::updateWithoutPhysics() {
    engine::Physics& world = engine::physics(*rt_);
    world.pause();
    rt_->step();
    world.resume();
}

void GameRun::render() {
    // A frame with nothing changed is not drawn again: a tiny move of the game makes it count.
    if (auto* g = game()) g->x = g->x == 0 ? 1e-4 : 0;
    if (auto* renderer = rt_->service<engine::Renderer>()) {
        renderer->renderOnce();
        glFinish();
    }
}

}  // namespace benchsupport
