/*
 * Draws a sky that fills the screen and a row of randomly chosen hills in a group of their own
 * above it. build lays the hills out once; afterwards setY, moveTo and animatedMoveTo shift the
 * whole group, so the sky stays still.
 */
#include "Classes/Games/Running/Background.hpp"

#include "Assets/Images/Games/Running/Running.hpp"
#include "Classes/KitParts.hpp"
#include "engine/Image.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::Running {
namespace {

constexpr const char* kSky = "Assets/Images/Games/Running/Background.png";

}  // namespace

std::shared_ptr<Background> Background::construct(double) {
    auto background = std::make_shared<Background>();
    engine::placeNew(background, nullptr);
    background->build();
    return background;
}

void Background::build() {
    const engine::ContentArea& area = engine::rt().content();
    auto sky = engine::newImageRect(this, kSky, area.width, area.height);
    KitParts::setAnchor(*sky, 0, 0);
    hills_ = engine::newGroup(this);
    // Each hill's place comes from its own width, so neighbours overlap by chance.
    for (int i = 1; i <= kHills; ++i) {
        const std::string frame = "hill" + std::to_string(engine::rt().random().range(1, 3));
        auto hill = ::Assets::Images::Games::Running::Running().image(hills_.get(), frame);
        KitParts::setScale(*hill, kHillScale);
        KitParts::setAnchor(*hill, 0, 1);
        const double gap = static_cast<double>(engine::rt().random().range(50, 100));
        // A hill of width 150 with gap 100 in second place starts at 1 * 400 and reaches 700,
        // while a third of width 100 with gap 50 starts at 2 * 250 = 500 and overlaps it. Bottom
        // anchors at y 0 make the group's y the hills' foot line.
        hill->x = (i - 1) * (kHillScale * hill->width() + gap);
        hill->y = 0;
    }
}

void Background::setY(double y) { hills_->y = y + kBelowGround; }

void Background::moveTo(double x) { hills_->x = x; }

void Background::animatedMoveTo(double x) {
    engine::TweenOptions o;
    o.time = kSlideMs;
    o.set("x", x);
    engine::rt().tweens().to(hills_, std::move(o));
}

}  // namespace Classes::Games::Running
