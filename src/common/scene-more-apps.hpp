#pragma once
// The more-apps page: the maker's other apps as promotion banners, one at a time in the slide
// view with arrows and page dots; a tap on a banner opens that app's page in the store. Entered
// from the header's MoreApps. It counts its visits over all runs (`more_apps_count`) and, from
// the fourth on, shows the banners shuffled once per run, in the same order for the rest of it.
#include <string>

#include "engine/Scene.hpp"

namespace common::scene_more_apps {

inline constexpr const char* kSceneName = "common.scene-more-apps";
inline constexpr const char* kVisitCountKey = "more_apps_count";
// Visits after which the banners are shuffled.
inline constexpr long long kVisitsInOrder = 3;

class MoreAppsScene : public engine::Scene {
public:
    void create(engine::SceneEvent& e) override;
    void show(engine::SceneEvent& e) override;
};

// Whether the banners were shuffled in this run (false at each run's start).
bool hasShuffled();

void registerScene(engine::SceneManager& scenes);

}  // namespace common::scene_more_apps
