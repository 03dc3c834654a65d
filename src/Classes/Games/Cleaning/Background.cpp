/*
 * Builds the backdrop from back to front, the stretched sky and then one group of clouds and
 * rainbow, and works out the height at which the pony is to stand.
 */
#include "Classes/Games/Cleaning/Background.hpp"

#include "Classes/KitParts.hpp"
#include "engine/Image.hpp"
#include "engine/Runtime.hpp"

namespace Classes::Games::Cleaning {
namespace {

constexpr const char* kFolder = "Assets/Images/Games/Cleaning/";
constexpr double kPonyGap = 30;

std::shared_ptr<engine::Image> picture(engine::Group* parent, const char* file, double w, double h) {
    return engine::newImageRect(parent, std::string(kFolder) + file, w, h);
}

}  // namespace

std::shared_ptr<Background> Background::construct() {
    const engine::ContentArea& area = engine::rt().content();
    auto bg = std::make_shared<Background>();
    engine::placeNew(bg, nullptr);
    auto sky = picture(bg.get(), "background.png", area.width, area.height);
    KitParts::setAnchor(*sky, 0, 0);

    bg->clouds_ = engine::newGroup(bg.get());
    auto clouds = picture(bg->clouds_.get(), "bottomclouds.png", kCloudsW, kCloudsH);
    KitParts::setAnchor(*clouds, 0.5, 1);
    auto rainbow = picture(bg->clouds_.get(), "rainbow.png", kRainbowW, kRainbowH);
    KitParts::setAnchor(*rainbow, 0.5, 1);
    rainbow->y = kRainbowY;
    // A group's width cannot be set, so the fit to the screen's width is a scale of its own.
    const double fit = area.width / bg->clouds_->width();
    // A group 768 wide on a screen of 1152 gets a scale of 1.5, applied to both axes, so clouds
    // and rainbow keep their proportions.
    KitParts::setScale(*bg->clouds_, fit);
    bg->clouds_->x = area.width / 2;
    // The clouds are anchored at their bottom, so their lower edge lies 50 units under the
    // screen's edge.
    bg->clouds_->y = area.height + kBelowScreen;

    // A negative offset, to be added to the screen's height; at globalScale 1 it is -125 - 238 -
    // 30 = -393.
    bg->bottomPosition = rainbow->y - kRainbowH * KitParts::globalScale() - kPonyGap;
    return bg;
}

}  // namespace Classes::Games::Cleaning
