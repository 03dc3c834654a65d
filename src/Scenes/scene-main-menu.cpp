#include "Scenes/scene-main-menu.hpp"

#include "AppContext.hpp"
#include "Classes/Ads.hpp"
#include "Classes/Graphics/Background.hpp"
#include "Classes/Menues/Header.hpp"
#include "Classes/Menues/MainMenu.hpp"
#include "Classes/Util/Backbutton.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"

namespace Scenes::scene_main_menu {
namespace {

constexpr double kIntoGameMs = 400;
// The room the 4:3 tablet leaves between the header and the cards, and between the cards and
// the dots; shorter screens (ratios 1.0 to 1.2) shrink the pages to keep it.
constexpr double kPageClearance = 20;

}  // namespace

void openGame(const std::string& scene) {
    engine::SceneManager& scenes = engine::rt().scenes();
    if (!scenes.isRegistered(scene)) {
        engine::logLine("main menu: the game \"" + scene + "\" is not built yet; the menu stays");
        return;
    }
    // The change would refuse the game and leave its banner over the menu.
    if (scenes.isChanging()) return;
    if (ctx().ads) ctx().ads->showAds();
    engine::SceneOptions o;
    o.effect = engine::SceneEffect::SlideLeft;
    o.time = kIntoGameMs;
    scenes.gotoScene(scene, o);
}

void MainMenuScene::create(engine::SceneEvent&) {
    view()->insert(Classes::Graphics::Background::construct("Assets/Images/MainMenu/background.png"));
    auto menu = Classes::Menues::MainMenu::construct();
    view()->insert(menu);
    menu->addEventListener("onMenuSelection", [](engine::Event& e) {
        if (e["scene"].is_string()) openGame(e["scene"].get<std::string>());
        return true;
    });
    const auto header = Classes::Menues::Header::addToScene(*view());
    const double headerBottom = header->y + header->localBounds().yMax * header->yScale;
    menu->slider->fitPagesBetween(headerBottom + kPageClearance, menu->slider->dotsTop() - kPageClearance);
}

void MainMenuScene::show(engine::SceneEvent& e) {
    AppContext& g = ctx();
    if (e.phase == engine::ScenePhase::Will) {
        if (g.ads) {
            g.ads->hideAd();
            g.ads->loadInterstitial();
        }
        if (g.backbutton) g.backbutton->reset();
    }
    engine::rt().system().setActivityIndicator(false);
}

void registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kSceneName, [] { return std::make_unique<MainMenuScene>(); });
}

}  // namespace Scenes::scene_main_menu
