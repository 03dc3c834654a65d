#pragma once
// The older information pages, a scene of the older scene manager: four pages in the slide view
// (the maker's other apps in a scrolling list, rating an app, about the maker, contact), a small
// tab bar with arrows at the foot, and a home button. No screen of the app leads here; tests and
// tours enter it with `scene common.scene-info`. It sends no analytics.
#include <memory>
#include <string>
#include <vector>

#include "Scenes/scene-main-menu.hpp"
#include "engine/OlderScenes.hpp"
#include "engine/ScrollView.hpp"

namespace common::scene_info {

inline constexpr const char* kSceneName = "common.scene-info";
// The older manager's main scene, which hands over to the live menu.
inline constexpr const char* kOlderMainMenu = "scene-main-menu";
inline constexpr const char* kLiveMainMenu = Scenes::scene_main_menu::kSceneName;
inline constexpr double kListTop = 75, kListWidth = 206, kListHeight = 350, kListScrollWidth = 231;
inline constexpr double kRowWidth = 204.8, kRowHeight = 100, kRowStep = 105;
inline constexpr double kIndicatorTravel = 620;  // |offset| x 620 / list height: the bar's drop
inline constexpr double kHandOverDistance = 10;   // a row lets the list scroll beyond this
const engine::Color kTabTint{1, 0.1725f, 0, 1};

class InfoScene : public engine::OlderScene {
public:
    void createScene(engine::SceneEvent& e) override;
    void enterScene(engine::SceneEvent& e) override;
    void exitScene(engine::SceneEvent& e) override;
    void destroyScene(engine::SceneEvent& e) override;

    // What tests and tours reach.
    struct Tab {
        std::shared_ptr<engine::Group> group;
        std::shared_ptr<engine::DisplayObject> backing, icon;
        bool on = false;
    };
    struct Parts {
        std::vector<Tab> tabs;
        std::shared_ptr<engine::DisplayObject> previous, next, home, indicator;
        std::shared_ptr<engine::ScrollView> list;
        std::vector<std::shared_ptr<engine::DisplayObject>> rows, pictures;  // pictures of pages 2 to 4
        std::shared_ptr<engine::DisplayObject> rateSpot, aboutMailSpot, connectMailSpot, socialSpot;
        std::shared_ptr<engine::DisplayObject> slideView;
        int page = 1;
    };
    const Parts& parts() const { return parts_; }

private:
    void buildTabBar(engine::Group& view);
    void buildPages(engine::Group& view);
    void buildArrows();
    void buildHomeButton(engine::Group& view);
    void turnTabOn(int page);
    void onSlide(int index);
    void askFor(int page);
    std::shared_ptr<engine::Group> appListPage();
    void keepIndicatorInStep();

    Parts parts_;
    std::shared_ptr<engine::Group> bar_;
    engine::ListenerId frameListener_ = 0;
};

// Leaves for the older manager's main scene with a 400 ms slide to the left.
void leave();

// Registers the scene and, once, the older main scene's hand-over to the live menu.
void registerScene(engine::SceneManager& scenes);

}  // namespace common::scene_info
