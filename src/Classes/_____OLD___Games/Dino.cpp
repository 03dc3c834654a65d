/*
 * Makes dinosaur pictures, each in a new group that the caller owns. The getters choose a file and
 * a base size, and centred() applies the global scale and puts the middle of the picture on the
 * group's origin, so callers place a dinosaur by its centre. A kind outside the tables goes to
 * unknown(), which logs it and still returns a group.
 */
#include "Classes/_____OLD___Games/Dino.hpp"

#include <string>

#include "Classes/KitParts.hpp"
#include "engine/Image.hpp"
#include "engine/Log.hpp"

namespace Classes::old_games::Dino {
namespace {

constexpr double kBubbleW = 85.5, kBubbleH = 93.5;
constexpr double kMemoryW = 73.6, kMemoryH = 80;
constexpr double kShapesScale = 0.3;

// Width and height are base sizes, cut by kShapesScale before use: kind 1 becomes 158.1 by 106.5,
// then takes the global scale.
struct LandDino {
    int kind;
    double width, height, cx, cy;
};
constexpr LandDino kLandDinos[] = {
    {1, 527, 355, 35, -5},
    {2, 538, 375, -20, 3},
    {5, 613, 516, 40, 3},
    {6, 630, 411, -35, 6},
};

// The picture at w x h times globalScale, centred on a new group's origin.
std::shared_ptr<DinoPicture> centred(const std::string& file, double w, double h) {
    auto group = std::make_shared<DinoPicture>();
    const double gs = KitParts::globalScale();
    group->image = engine::newImageRect(group.get(), file, w * gs, h * gs);
    KitParts::setAnchor(*group->image, 0.5, 0.5);
    return group;
}

// The group is never null but its image is, so a caller that may pass a wrong kind must check
// image before using it.
std::shared_ptr<DinoPicture> unknown(const char* what, int kind) {
    engine::logLine(std::string("Dino.") + what + ": no dinosaur of kind " + std::to_string(kind));
    return std::make_shared<DinoPicture>();
}

}  // namespace

std::shared_ptr<DinoPicture> getBubbleDino() { return centred("Assets/Images/Dinos/bubble-proxy.png", kBubbleW, kBubbleH); }
std::shared_ptr<DinoPicture> getCountingDino() { return getBubbleDino(); }
std::shared_ptr<DinoPicture> getColorSortingDino(int) { return getBubbleDino(); }

std::shared_ptr<DinoPicture> getMemoryDino(int kind) {
    if (kind < 1 || kind > 8) return unknown("getMemoryDino", kind);
    return centred("Assets/Images/Games/memory/dinos/d" + std::to_string(kind) + ".png", kMemoryW, kMemoryH);
}

std::shared_ptr<DinoPicture> getShapesDino(int kind) {
    // The kinds have gaps, so the table is searched and not indexed: 5 finds the third row, while
    // 3 matches nothing and falls through to unknown().
    for (const LandDino& d : kLandDinos) {
        if (d.kind != kind) continue;
        auto group = centred("Assets/Images/Dinos/Washing/dino-land-" + std::to_string(kind) + ".png",
                             d.width * kShapesScale, d.height * kShapesScale);
        group->cx = d.cx;  // not scaled
        group->cy = d.cy;
        return group;
    }
    return unknown("getShapesDino", kind);
}

}  // namespace Classes::old_games::Dino
