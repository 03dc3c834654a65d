/*
 * Starts the whole app on a runtime of its own and takes it to the main menu, then lets a bench
 * switch scenes and step frames.
 */
#include "support/GameBench.hpp"

#include <GLES3/gl3.h>

#include "AppContext.hpp"
#include "Scenes/Games/GameScene.hpp"
#include "engine/Audio.hpp"
#include "main.hpp"

namespace benchsupport {

GameBench::GameBench(bool render, const engine::Value& prefs, std::uint64_t seed) {
    engine::RuntimeConfig cfg;
    cfg.pixelWidth = 540, cfg.pixelHeight = 960;
    cfg.seed = seed;
    rt_ = std::make_unique<engine::Runtime>(cfg);
    driver_ = std::make_unique<engine::Driver>(*rt_);
    // Short-circuits: with `render` false no renderer is attached, and a failed attach leaves
    // rendering_ false.
    rendering_ = render && driver_->attachRenderer();
    engine::installAudio(*rt_, engine::AudioBackend::Virtual);
    engine::audio(*rt_)->keepLog = false;
    // Saved before startApp, so the start-up code already finds these preferences.
    rt_->preferences().save(prefs);
    startApp(*rt_);
    go("Scenes.scene-main-menu");
}

GameBench::~GameBench() {
    clearCtx();
    // The driver was built on *rt_, so it goes before the runtime.
    driver_.reset();
    rt_.reset();
}

void GameBench::go(const std::string& scene) {
    engine::SceneOptions o;
    o.time = 0;
    rt_->scenes().gotoScene(scene, o);
    driver_->advance(100);
}

Scenes::Games::GameScene* GameBench::gameScene() {
    return dynamic_cast<Scenes::Games::GameScene*>(rt_->scenes().currentScene());
}

Classes::Games::GameObject* GameBench::gameObject() {
    auto* scene = dynamic_cast<Scenes::Games::SceneBase*>(rt_->scenes().currentScene());
    return scene ? scene->game() : nullptr;
}

void GameBench::frame() {
    rt_->step();
    // GL calls can return before the GPU has run them; waiting counts the drawing in this frame.
    if (rendering_) glFinish();
}

}  // namespace benchsupport
