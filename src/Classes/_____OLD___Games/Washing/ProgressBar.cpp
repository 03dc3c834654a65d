/*
 * Draws a gauge from two parts, a frame picture and a gradient bar seen through it, and swaps both
 * looks when the game goes from scrubbing to rinsing. The bar object lives through the swap while
 * the frame picture is replaced. The caller works out the widths; nothing here limits them to
 * kMaxWidth.
 */
#include "Classes/_____OLD___Games/Washing/ProgressBar.hpp"

#include "Classes/KitParts.hpp"
#include "engine/Effects.hpp"
#include "engine/Runtime.hpp"

namespace Classes::old_games::Washing {
namespace {

constexpr const char* kSoapPicture = "Assets/Images/Games/washing/soap-progress.png";
constexpr const char* kShowerPicture = "Assets/Images/Games/washing/shower-progress.png";
constexpr double kSoapW = 192, kSoapH = 56, kShowerW = 187.5, kShowerH = 41.5;
constexpr double kSoapBarX = 52, kShowerBarX = 48, kBarY = 20;

// A vertical gradient from `top` to `bottom`: the platform's radial gradient centred on the top
// edge and stretched so far across that only the height counts.
std::shared_ptr<engine::FillEffect> verticalGradient(engine::Color top, engine::Color bottom) {
    auto g = std::make_shared<engine::FillEffect>();
    g->kind = engine::FillEffect::Kind::RadialGradient;
    g->color1 = top, g->color2 = bottom;
    g->centerX = 0.5, g->centerY = 0;
    g->innerRadius = 0, g->outerRadius = 1;
    g->aspectRatio = 1e4;
    return g;
}

}  // namespace

std::shared_ptr<ProgressBar> ProgressBar::construct() {
    auto gauge = std::make_shared<ProgressBar>();
    engine::placeNew(gauge, nullptr);
    // The bar is made before the frame, so the frame is drawn over it.
    gauge->bar_ = engine::newRect(gauge.get(), 0, 0, kMaxWidth, kBarHeight);
    KitParts::setAnchor(*gauge->bar_, 0, 0);
    gauge->bar_->strokeWidth = 0;
    engine::setFillEffect(*gauge->bar_, verticalGradient(engine::Color::rgb255(235, 108, 194), engine::Color::rgb255(187, 76, 151)));
    gauge->placePicture(kSoapPicture, kSoapW, kSoapH);
    // On a 1024-wide screen the soap frame starts at (1024 - 192) / 2 = 416 and the bar at 468.
    gauge->bar_->x = gauge->picture_->x + kSoapBarX;
    gauge->bar_->y = gauge->picture_->y + kBarY;
    gauge->picture_->isVisible = false;
    gauge->bar_->isVisible = false;
    return gauge;
}

void ProgressBar::placePicture(const char* path, double width, double height) {
    // The old frame has to go first, or both frames would show at once.
    if (picture_) picture_->removeSelf();
    picture_ = engine::newImageRect(this, path, width, height);
    KitParts::setAnchor(*picture_, 0, 0);
    const auto& area = engine::rt().content();
    picture_->x = (area.width - width) / 2;
    picture_->y = area.height - height - kBottomGap;
}

void ProgressBar::switchToShower() {
    placePicture(kShowerPicture, kShowerW, kShowerH);
    shower_ = true;
    engine::setFillEffect(*bar_, verticalGradient(engine::Color::rgb255(96, 201, 250), engine::Color::rgb255(76, 181, 229)));
    // Scrubbing has shrunk the bar, so it is set back to full length for the foam.
    bar_->setWidth(kMaxWidth);
    // Only x is set again. The bar keeps its y of H - 46 from the soap frame, which is 5.5 below
    // the top of the lower shower frame, where its height of 31 fits within 41.5.
    bar_->x = picture_->x + kShowerBarX;
    bar_->isVisible = true;
    bar_->toBack();
}

// These two switch the frame and the bar together, while setVisibility touches the bar alone.
void ProgressBar::show() { picture_->isVisible = bar_->isVisible = true; }
void ProgressBar::hide() { picture_->isVisible = bar_->isVisible = false; }

void ProgressBar::setWidth(double w) { bar_->setWidth(w); }

}  // namespace Classes::old_games::Washing
