/*
 * Dresses one screen of the road: a softened picture, streaks of dust at random places, and the
 * finish band's edge for whoever asks where the ride ends.
 */
#include "Classes/Games/Space/RoadNode.hpp"

#include <string>

#include "Assets/Images/Games/Space/Space.hpp"
#include "Classes/KitParts.hpp"
#include "engine/Runtime.hpp"

namespace Classes::Games::Space {

std::shared_ptr<RoadNode> RoadNode::construct() {
    auto node = std::make_shared<RoadNode>();
    engine::placeNew(node, nullptr);
    node->build("Assets/Images/Games/Space/bg-top-layer.jpg", "Assets/Images/Games/Space/finishLine.png");
    // picture_ has to exist by now, hence the build before the styling.
    node->picture_->blendMode = engine::BlendMode::Overlay;
    node->picture_->setAlpha(0.23);
    return node;
}

void RoadNode::addDetails() {
    engine::Random& random = engine::rt().random();
    const engine::ContentArea& area = engine::rt().content();
    const double H = area.height;
    // The range of y for each streak: exactly 0, then two bands further down. At H = 1000 they are
    // 200 to 300 and 400 to 600.
    const double heights[3][2] = {{0, 0}, {0.2 * H, 0.3 * H}, {0.4 * H, 0.6 * H}};
    for (const auto& [lo, hi] : heights) {
        auto dust = Assets::Images::Games::Space::Space().image(this, "star" + std::to_string(random.range(1, 4)) + "-screen");
        dust->blendMode = engine::BlendMode::Screen;
        KitParts::setAnchor(*dust, 0.5, 0.5);
        dust->x = area.width / 2 + static_cast<double>(random.range(-150, 150));
        // The first row's equal bounds skip the random draw.
        dust->y = lo == hi ? lo : static_cast<double>(random.range(lo, hi));
    }
}

std::optional<double> RoadNode::getEndingY() const {
    // A segment without a band has no ending, so callers must handle the empty value.
    if (!band_) return std::nullopt;
    return band_->contentBounds().yMin;
}

}  // namespace Classes::Games::Space
