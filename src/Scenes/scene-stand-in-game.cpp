/*
 * Shows a plain placeholder screen and wires its two links and the back key to the shared ways out
 * of a game. Creating the scene lays out the title and links; showing it brings up the banner and
 * pushes the back handler. Both links and the handler end in the same leave functions, which pass
 * on to the ones all game scenes use.
 */
#include "Scenes/scene-stand-in-game.hpp"

#include "AppContext.hpp"
#include "Classes/Ads.hpp"
#include "Classes/Graphics/Text.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/Util/Backbutton.hpp"
#include "Scenes/Games/SceneBase.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"

namespace Scenes::scene_stand_in_game {
namespace {

// A line of text on a soft backing across the screen at height `top`; "button" and the action
// when a touch ends on it.
std::shared_ptr<engine::Group> addLink(engine::Group& view, const std::string& label, double top, void (*action)()) {
    constexpr double kHeight = 44;
    const double w = engine::rt().content().width;
    auto link = engine::newGroup(&view);
    auto backing = engine::newRoundedRect(link.get(), 0, 0, w - 80, kHeight, 12);
    backing->setFillColor(engine::Color{1, 1, 1, 0.18f});
    Classes::Graphics::Text::Style style;
    style.ax = 0.5;
    style.ay = 0.5;
    auto text = Classes::Graphics::Text::renderWithStyle(label, 22, style);
    link->insert(text);
    // Centres the text in the link: on a screen 320 wide the backing is 240, the text sits at 120,
    // and the link's own offset of 40 brings it to 160.
    text->x = (w - 80) / 2;
    text->y = kHeight / 2;
    link->x = 40;
    link->y = top;
    engine::addTouchListener(*link, [action](engine::TouchEvent& e) {
        if (e.phase != engine::TouchPhase::Ended) return true;
        Classes::Sound::play("button");
        action();
        return true;
    });
    return link;
}

// Stays on top of the back-key stack: every press leaves for home.
void backHandler() {
    // The handler puts itself back after leaving, so a later press finds it again.
    leaveHome();
    if (hasCtx() && ctx().backbutton) ctx().backbutton->push(&backHandler);
}

}  // namespace

void leaveHome() { Games::leaveHome(); }

// The name is read at the moment of leaving, so the replay is asked for the scene then current.
void leaveReplay() { Games::leaveReplay(engine::rt().scenes().currentName()); }

void StandInGame::create(engine::SceneEvent&) {
    const engine::ContentArea& area = engine::rt().content();
    auto background = engine::newRect(view(), 0, 0, area.width, area.height);
    background->setFillColor(engine::Color::rgb255(46, 125, 50));
    Classes::Graphics::Text::Style style;
    style.ax = 0.5;
    style.width = area.width - 40;
    style.align = engine::TextAlign::Center;
    // One class serves every name it is registered under, so the title takes the name from the
    // scene.
    auto title = Classes::Graphics::Text::renderWithStyle(sceneName() + "\n(not built yet)", 30, style);
    view()->insert(title);
    title->x = area.width / 2;
    title->y = area.height * 0.3;
    addLink(*view(), "Home", area.height * 0.55, leaveHome)->name = "stand-in-home";
    // The offset of 64 is the link's height of 44 plus a gap of 20.
    addLink(*view(), "Replay", area.height * 0.55 + 64, leaveReplay)->name = "stand-in-replay";
}

void StandInGame::show(engine::SceneEvent& e) {
    // Acting in the Will phase alone keeps one showing from pushing the handler twice.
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
