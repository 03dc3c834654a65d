#include "support/GamePlay.hpp"

#include <GLES3/gl3.h>

#include "AppContext.hpp"
#include "Scenes/Games/GameScene.hpp"
#include "engine/Audio.hpp"
#include "main.hpp"

namespace benchsupport {

GamePlay::GamePlay(std::string scene, bool render) : scene_(std::move(scene)) {
    engine::RuntimeConfig cfg;
    cfg.pixelWidth = 540, cfg.pixelHeight = 960;
    cfg.seed = 3;
    rt_ = std::make_unique<engine::Runtime>(cfg);
    driver_ = std::make_unique<engine::Driver>(*rt_);
    rendering_ = render && driver_->attachRenderer();
    engine::installAudio(*rt_, engine::AudioBackend::Virtual);
    engine::audio(*rt_)->keepLog = false;
    rt_->preferences().save({{"seftecandy", "false"}, {"sefte", "false"}});
    startApp(*rt_);
    enterGame();
}

GamePlay::~GamePlay() {
    clearCtx();
    driver_.reset();
    rt_.reset();
}

void GamePlay::go(const std::string& scene) {
    engine::SceneOptions o;
    o.time = 0;
    rt_->scenes().gotoScene(scene, o);
    driver_->advance(100);
}

void GamePlay::enterGame(double settleMs) {
    go("Scenes.scene-main-menu");
    go(scene_);
    driver_->advance(settleMs);
}

Classes::Games::GameObject* GamePlay::gameObject() {
    auto* scene = dynamic_cast<Scenes::Games::SceneBase*>(rt_->scenes().currentScene());  // live or older form
    return scene ? scene->game() : nullptr;
}

void GamePlay::frame() {
    rt_->step();
    if (rendering_) glFinish();
}

}  // namespace benchsupport
