#include "Scenes/scene-landing.hpp"

#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"
#include "engine/Text.hpp"

namespace Scenes::scene_landing {

void LandingScene::create(engine::SceneEvent&) {
    engine::Runtime& rt = engine::rt();
    const double w = rt.content().width, h = rt.content().height;
    auto background = engine::newRect(view(), 0, 0, w, h);
    background->name = "landing-background";
    background->setFillColor(engine::Color::rgb255(120, 200, 240));
    engine::TextOptions o;
    o.text = "Tap to play";
    o.fontSize = 40;
    auto label = engine::newText(view(), o, w / 2, h / 2);
    label->name = "landing-label";
    label->anchorX = 0.5, label->anchorY = 0.5;
    label->setFillColor(engine::Color::rgb255(255, 255, 255));
}

void registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kSceneName, [] { return std::make_unique<LandingScene>(); });
}

}  // namespace Scenes::scene_landing
