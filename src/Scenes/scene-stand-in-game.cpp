#include "Scenes/scene-stand-in-game.hpp"

#include "AppContext.hpp"
#include "Classes/Ads.hpp"
#include "Classes/Graphics/Text.hpp"
#include "Classes/Util/Backbutton.hpp"
#include "Scenes/Games/SceneBase.hpp"
#include "common/placeholder-scene.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"

namespace Scenes::scene_stand_in_game {
namespace {

// Stays on top of the back-key stack: every press leaves for home.
void backHandler() {
    leaveHome();
    if (hasCtx() && ctx().backbutton) ctx().backbutton->push(&backHandler);
}

}  // namespace

void leaveHome() { Games::leaveHome(); }

void leaveReplay() { Games::leaveReplay(engine::rt().scenes().currentName()); }

void StandInGame::create(engine::SceneEvent&) {
    const engine::ContentArea& area = engine::rt().content();
    auto background = engine::newRect(view(), 0, 0, area.width, area.height);
    background->setFillColor(engine::Color::rgb255(46, 125, 50));
    Classes::Graphics::Text::Style style;
    style.ax = 0.5;
    style.width = area.width - 40;
    style.align = engine::TextAlign::Center;
    auto title = Classes::Graphics::Text::renderWithStyle(sceneName() + "\n(not built yet)", 30, style);
    view()->insert(title);
    title->x = area.width / 2;
    title->y = area.height * 0.3;
    common::addLink(*view(), "Home", area.height * 0.55, [] { leaveHome(); })->name = "stand-in-home";
    common::addLink(*view(), "Replay", area.height * 0.55 + 64, [] { leaveReplay(); })->name = "stand-in-replay";
}

void StandInGame::show(engine::SceneEvent& e) {
    if (e.phase != engine::ScenePhase::Will || !hasCtx()) return;
    if (ctx().ads) ctx().ads->showAds();
    if (ctx().backbutton) ctx().backbutton->push(&backHandler);
}

void StandInGame::hide(engine::SceneEvent& e) {
    if (e.phase == engine::ScenePhase::Will) engine::rt().tweens().cancelAll();
}

void registerUnder(engine::SceneManager& scenes, const std::string& scene) {
    scenes.registerScene(scene, [] { return std::make_unique<StandInGame>(); });
}

}  // namespace Scenes::scene_stand_in_game
