#include "common/scene-more-apps.hpp"

#include <algorithm>

#include "AppContext.hpp"
#include "common/links.hpp"
#include "engine/Runtime.hpp"

namespace common::scene_more_apps {

void MoreAppsScene::addContent(engine::Group& view) {
    if (!hasCtx() || ctx().app_banners.empty()) return;
    const auto& rows = ctx().app_banners;
    // Rows of 44 with gaps, closer together where the screen is short; where even that would
    // make them overlap (the squarer screens), thinner rows with smaller text.
    const double step = std::min(54.0, (engine::rt().content().height - 180) / static_cast<double>(rows.size()));
    const double height = std::min(kLinkHeight, step - 6);
    double top = 160;
    for (const AppBanner& row : rows) {
        const std::string package = row.apk;
        addLink(view, package, top, [package] { links::openStorePage(package); }, height);
        top += step;
    }
}

void MoreAppsScene::onShown() {
    if (hasCtx() && ctx().analytics)
        ctx().analytics->logEvent("select_content", {{"content_type", "Menu Selection"}, {"item_id", "More Apps Show"}});
}

void registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kSceneName, [] { return std::make_unique<MoreAppsScene>(); });
}

}  // namespace common::scene_more_apps
