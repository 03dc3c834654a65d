/*
 * Builds one road segment from a background picture and keeps the band's picture path until
 * addEnding needs it, so an ordinary segment carries no band.
 */
#include "Classes/Games/RiverRide/RoadNode.hpp"

#include "Classes/Graphics/Background.hpp"
#include "engine/Image.hpp"
#include "engine/Runtime.hpp"

namespace Classes::Games::RiverRide {

std::shared_ptr<RoadNode> RoadNode::construct() {
    auto node = std::make_shared<RoadNode>();
    engine::placeNew(node, nullptr);
    node->build("Assets/Images/Games/RiverRide/Background-pattern.png", "Assets/Images/Games/RiverRide/finishline.png");
    return node;
}

void RoadNode::build(const std::string& picture, std::string bandPicture) {
    picture_ = Graphics::Background::construct(picture);
    insert(picture_);
    bandPicture_ = std::move(bandPicture);
}

void RoadNode::addEnding() {
    const double W = engine::rt().content().width;
    for (int i = 0; i < 2; ++i) {
        auto band = engine::newImageRect(this, bandPicture_, W, kBandHeight);
        band->anchorX = band->anchorY = 0;
        band->x = band->y = 0;
        band->setAlpha(kBandAlpha);
        if (i == 1) {
            band->blendMode = engine::BlendMode::Screen;
            band_ = band;
        }
    }
}

// Measured in screen coordinates, so it follows the scrolling road: with a height of 480 and the
// band's top at 300 it is 240 - 300 = -60, and it turns positive once the top rises past the
// middle.
std::optional<double> RoadNode::getEndingY() const {
    if (!band_) return std::nullopt;
    return engine::rt().content().height / 2 - band_->contentBounds().yMin;
}

}  // namespace Classes::Games::RiverRide
