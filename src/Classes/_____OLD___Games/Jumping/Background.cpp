/*
 * Builds a layered scene once and then keeps it moving by tweens. The layers are stacked in the
 * order build makes them, from the sky at the back to the swimmer in front. moveFor adds to one
 * running distance and sends three layers to their shares of it, while the swimmer goes left and
 * right in an endless chain, each swim starting the next. All these tweens carry the game's tag.
 */
#include "Classes/_____OLD___Games/Jumping/Background.hpp"

#include <string>
#include <vector>

#include "Classes/KitParts.hpp"
#include "Classes/_____OLD___Games/Jumping/Sheet.hpp"
#include "Classes/utils.hpp"
#include "engine/Image.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::old_games::Jumping {
namespace {

constexpr const char* kFolder = "Assets/Images/Games/jumping/";
constexpr double kCloudsY = 0.25, kCloudsScatter = 0.15, kIslandsScatter = 0.25, kIslandsDown = 80;
constexpr double kBottomTop = 0.85, kSwimmerBelow = 30, kSwimMinMs = 3500, kSwimMaxMs = 7000;
constexpr int kCloudsPerIsland = 3;

double W() { return engine::rt().content().width; }
double H() { return engine::rt().content().height; }
long long whole(double lo, double hi) { return engine::rt().random().range(lo, hi); }

std::shared_ptr<engine::Group> newLayer(engine::Group* into) {
    auto layer = std::make_shared<engine::Group>();
    engine::placeNew(layer, into);
    return layer;
}

// The caller steps through this list by i % 5, so neighbours never show the same picture, yet the
// order differs from game to game.
std::vector<int> shuffledOneToFive() {
    std::vector<int> list = {1, 2, 3, 4, 5};
    return utils::tableShuffle(list);
}

// A strip `length` wide of tiles tw x th from its top-left corner.
void tile(engine::Group* layer, const char* file, double top, double length, double tw, double th) {
    for (double x = 0; x < length; x += tw) {
        auto t = engine::newImageRect(layer, std::string(kFolder) + file, tw, th);
        KitParts::setAnchor(*t, 0, 0);
        t->x = x, t->y = top;
    }
}

}  // namespace

std::shared_ptr<Background> Background::construct(const Options& options) {
    auto bg = std::make_shared<Background>();
    engine::placeNew(bg, nullptr);
    bg->build(options);
    return bg;
}

void Background::build(const Options& o) {
    jumpMs_ = o.jumpTime;
    auto sky = engine::newImageRect(this, std::string(kFolder) + "sky.png", W(), H());
    KitParts::setAnchor(*sky, 0, 0);
    clouds_ = newLayer(this);
    addClouds(o);
    water_ = newLayer(this);
    addWater(o);
    bottom_ = newLayer(this);
    addBottom(o);
    swimmer_ = Swimmer::construct();
    insert(swimmer_);
    swimmer_->x = W();
    swimmer_->y = kBottomTop * H() + kSwimmerBelow;
    swimLeft();
}

void Background::addClouds(const Options& o) {
    const std::vector<int> kinds = shuffledOneToFive();
    const int count = o.islands_count * kCloudsPerIsland;
    // With the default options: 10000 / 40 / 3 gives a cloud about every 83, moved by up to 12
    // either way. Their lower edges lie between 0.1 and 0.4 of the screen's height.
    const double spacing = o.length / o.islands_count / kCloudsPerIsland;
    for (int i = 1; i <= count; ++i) {
        auto cloud = sheet().image(clouds_.get(), "cloud" + std::to_string(kinds[i % 5]));
        KitParts::setAnchor(*cloud, 0, 1);
        cloud->x = (i - 1) * spacing + static_cast<double>(whole(-kCloudsScatter * spacing, kCloudsScatter * spacing));
        cloud->y = kCloudsY * H() + static_cast<double>(whole(-kCloudsScatter * H(), kCloudsScatter * H()));
    }
}

void Background::addWater(const Options& o) {
    // The tiles are squares of half the screen's height, so one row fills the lower half. The
    // islands come after them in the same layer and therefore stand in front of the water.
    const double top = H() / 2, side = H() / 2;
    tile(water_.get(), "watter.png", top, o.length, side, side);
    const std::vector<int> kinds = shuffledOneToFive();
    const double spacing = o.length / o.islands_count;
    for (int i = 1; i <= o.islands_count; ++i) {
        auto island = sheet().image(water_.get(), "island" + std::to_string(kinds[i % 5]));
        KitParts::setAnchor(*island, 0, 1);
        island->x = (i - 1) * spacing + static_cast<double>(whole(-kIslandsScatter * spacing, kIslandsScatter * spacing));
        island->y = top + kIslandsDown + static_cast<double>(whole(10, 30));
    }
}

void Background::addBottom(const Options& o) {
    // On a screen 320 high the strip is 48 high and its tiles are 192 wide.
    const double h = (1 - kBottomTop) * H();
    tile(bottom_.get(), "underwater.png", kBottomTop * H(), o.length, 4 * h, h);
}

void Background::swimLeft() {
    swimmer_->toLeft();
    // Left swims end at 0.4 of the width or less and right swims at 0.6 or more, so the swimmer
    // really goes the way it faces. On a screen 480 wide that is -100 to 192, then 288 to 580.
    swimTo(static_cast<double>(whole(-100, 0.4 * W())), &Background::swimRight);
}

void Background::swimRight() {
    swimmer_->toRight();
    swimTo(static_cast<double>(whole(0.6 * W(), W() + 100)), &Background::swimLeft);
}

void Background::swimTo(double x, void (Background::*next)()) {
    engine::TweenOptions o;
    // The time is drawn without regard to the distance, so the speed changes from swim to swim.
    o.time = static_cast<double>(whole(kSwimMinMs, kSwimMaxMs));
    o.tag = kTag;
    o.set("x", x);
    o.onComplete = [this, next] { (this->*next)(); };
    engine::rt().tweens().to(swimmer_, o);
}

void Background::moveFor(double d) {
    distance_ += d;
    for (const auto& [layer, factor] : {std::pair{clouds_, kCloudsFactor}, std::pair{water_, kWaterFactor},
                                        std::pair{bottom_, kBottomFactor}}) {
        engine::TweenOptions slide;
        slide.time = jumpMs_;
        slide.tag = kTag;
        slide.easing = engine::easing::outExpo;
        // The target comes from the total distance, not from where the layer is now, so a slide
        // cut short loses nothing. After hops of 50 and 100 the clouds head for -37.5, the water
        // for -75 and the bottom for -150.
        slide.set("x", -factor * distance_);
        engine::rt().tweens().to(layer, slide);
    }
}

}  // namespace Classes::old_games::Jumping
