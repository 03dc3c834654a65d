#pragma once
// The more-apps scene, as a placeholder until it is built: the maker's other apps from
// `app_banners`, each a link to its store page, entered from the header's "MoreApps". Every
// show logs the visit.
#include "common/placeholder-scene.hpp"

namespace common::scene_more_apps {

inline constexpr const char* kSceneName = "common.scene-more-apps";

class MoreAppsScene : public PlaceholderScene {
protected:
    std::string title() const override { return "More apps"; }
    void addContent(engine::Group& view) override;
    void onShown() override;
};

void registerScene(engine::SceneManager& scenes);

}  // namespace common::scene_more_apps
