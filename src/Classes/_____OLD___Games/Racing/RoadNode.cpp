/*
 * Builds one tile of road and answers where it and its finish line lie. construct() makes the bare
 * tile, ground first and road strip over it; addDetails() and addEnding() then add to that tile,
 * so what they insert is drawn above the road. finish_ stays null until addEnding() has run, and
 * getEndingY() reads through it.
 */
#include "Classes/_____OLD___Games/Racing/RoadNode.hpp"

#include <cmath>
#include <string>

#include "Assets/Images/Games/racing/Racing.hpp"
#include "Classes/Graphics/Background.hpp"
#include "engine/Image.hpp"
#include "engine/Runtime.hpp"

namespace Classes::old_games::Racing {
namespace {

constexpr const char* kGround = "Assets/Images/Games/racing/BgPattern.png";
constexpr const char* kRoad = "Assets/Images/Games/racing/road.png";
constexpr const char* kFinish = "Assets/Images/Games/racing/finishLine.png";
constexpr double kStripHeight = 512;

long long randomIn(double lo, double hi) { return engine::rt().random().range(lo, hi); }

}  // namespace

// On content 801 wide this gives (801 - 301) / 2 = 250.
double RoadNode::getOffset() { return (engine::rt().content().width - kRoadWidth) / 2; }

std::shared_ptr<RoadNode> RoadNode::construct() {
    const auto& area = engine::rt().content();
    auto node = std::make_shared<RoadNode>();
    node->insert(Graphics::Background::construct(kGround));
    auto strip = engine::newGroup(node.get());
    strip->x = area.width / 2;
    // Only the vertical scale changes: content 1024 high gives 1024 / 512 = 2, while the road
    // keeps its width.
    strip->yScale = area.height / kStripHeight;
    auto road = engine::newImageRect(strip.get(), kRoad, kRoadWidth, kStripHeight);
    // Centred on the strip's x and hung from the tile's top edge, so the stretch runs downwards
    // only.
    road->anchorX = 0.5, road->anchorY = 0;
    return node;
}

// The i-th of n items of a row lies between H (i-1)(n-1)/10 and H (i-1) n/10, both cut to whole
// numbers: the scenery spreads down the tile and a little past it.
void RoadNode::addRow(const char* frame, int kinds, int items, double x) {
    const double H = engine::rt().content().height;
    for (int i = 1; i <= items; ++i) {
        const std::string name = frame + std::to_string(randomIn(1, kinds));
        auto item = Assets::Images::Games::racing::Racing().image(this, name);
        item->anchorX = item->anchorY = 0.5;
        item->x = x + static_cast<double>(randomIn(-10, 20));
        // With H = 1000 and 4 items, the first is at 0, the third between 600 and 800, the fourth
        // between 900 and 1200.
        item->y = static_cast<double>(randomIn(std::floor(H * (i - 1) * (items - 1) * 0.1), std::floor(H * (i - 1) * items * 0.1)));
    }
}

void RoadNode::addDetails() {
    const double W = engine::rt().content().width;
    addRow("rocks", 4, 3, 30);
    addRow("rocks", 4, 3, W - 50);
    addRow("tree", 6, 4, 0);
    addRow("tree", 6, 4, W - 30);
}

void RoadNode::addEnding() {
    for (int i = 0; i < 2; ++i) {
        auto line = engine::newImageRect(this, kFinish, 500, 86.5);
        line->anchorX = line->anchorY = 0;
        line->setAlpha(0.5);
        if (i == 1) line->blendMode = engine::BlendMode::Screen;
        // Both pictures lie at the tile's origin, so keeping just the second still gives the right
        // y.
        finish_ = line;
    }
}

double RoadNode::getEndingY() const { return finish_->localToContent(0, 0).y; }

}  // namespace Classes::old_games::Racing
