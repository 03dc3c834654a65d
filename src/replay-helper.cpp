/*
 * Shows a black scene that leaves again as soon as it is fully on screen, clearing away old tweens
 * and hidden scenes first. Its back handler goes onto the shared stack before that, so the key
 * does nothing during the change.
 */
#include "replay-helper.hpp"

#include "AppContext.hpp"
#include "Classes/Util/Backbutton.hpp"
#include "Scenes/scene-main-menu.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"

namespace replay_helper {
namespace {

constexpr double kFadeMs = 400;

}  // namespace

void swallowBack() {
    if (hasCtx() && ctx().backbutton) ctx().backbutton->push(&swallowBack);
}

void ReplayScene::create(engine::SceneEvent&) {
    const engine::ContentArea& area = engine::rt().content();
    auto black = engine::newRect(view(), 0, 0, area.width, area.height);
    black->name = "replay-blocker";
    black->anchorX = black->anchorY = 0;
    black->setFillColor(engine::Color::rgb255(0, 0, 0));
    // Returning true consumes the touch, so nothing beneath the black is pressed.
    black->addEventListener("touch", [](engine::Event&) { return true; });
    black->addEventListener("tap", [](engine::Event&) { return true; });
}

void ReplayScene::show(engine::SceneEvent& e) {
    if (e.phase != engine::ScenePhase::Did) return;
    engine::Runtime& rt = engine::rt();
    swallowBack();
    // Stands before gotoScene, so whatever that call starts is not swept away with the old tweens.
    rt.tweens().cancelAll();
    rt.scenes().removeHidden();
    const std::string previous = rt.scenes().previousName();
    engine::SceneOptions o;
    o.effect = engine::SceneEffect::CrossFade;
    o.time = kFadeMs;
    rt.scenes().gotoScene(previous.empty() ? Scenes::scene_main_menu::kSceneName : previous, o);
}

void registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kSceneName, [] { return std::make_unique<ReplayScene>(); });
}

}  // namespace replay_helper
