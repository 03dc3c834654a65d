/*
 * Shows race progress as a bar whose clip uncovers a fixed fill, with a marker at the clip's edge
 * and a princess at the far end. setPC drives it with a share from 0 to 1 and works without a
 * marker, but setIcon has to come first for one to travel along. Places along the bar are measured
 * on the frame's width.
 */
#include "Classes/Games/Running/ProgressIndicator.hpp"

#include "Assets/Images/Games/Running/Running.hpp"

namespace Classes::Games::Running {
namespace {

constexpr double kMarkerScale = 0.8, kMarkerAbove = 25;
constexpr double kExtraScale = 0.6, kExtraAbove = 20;
constexpr double kPrincessScale = 0.25, kPrincessFoot = 15;

std::shared_ptr<engine::SheetImage> picture(engine::Group* parent, const std::string& frame) {
    return ::Assets::Images::Games::Running::Running().image(parent, frame);
}

}  // namespace

std::shared_ptr<ProgressIndicator> ProgressIndicator::construct() {
    auto bar = std::make_shared<ProgressIndicator>();
    engine::placeNew(bar, nullptr);
    bar->build();
    return bar;
}

void ProgressIndicator::build() {
    frame_ = picture(this, "progress-bg");
    frame_->setFillColor(engine::Color{0.75f, 0.75f, 0.75f, 1});
    // The fill stays put while the clip's width shows its left part.
    auto fill = picture(nullptr, "progress-fg");
    // The clip starts at the fill's full size and is narrowed only after the fill is inside.
    clip_ = engine::newContainer(this, fill->width(), fill->height());
    clip_->placement = engine::ChildPlacement::FromOrigin;
    KitParts::setAnchor(*clip_, 0, 0);
    clip_->x = 3, clip_->y = 1;
    clip_->insert(fill);
    clip_->setWidth(kStartWidth);
    princess_ = picture(this, "end-princess");
    KitParts::setScale(*princess_, kPrincessScale);
    KitParts::setAnchor(*princess_, 0.5, 1);
    princess_->x = frame_->width(), princess_->y = kPrincessFoot;
}

void ProgressIndicator::setIcon(const std::string& frame) {
    auto marker = picture(this, frame);
    KitParts::setScale(*marker, kMarkerScale);
    KitParts::setAnchor(*marker, 0.5, 0.5);
    marker->x = clip_->width() - marker->width() / 2;
    marker->y = -kMarkerAbove + marker->height() / 2;
    marker_.replace(std::move(marker));
    // A new icon may pulse again, even if the one before it has already done so.
    pulsed_ = false;
}

void ProgressIndicator::setPC(double f) {
    // With a frame 200 wide, a share of 0.5 sets both the clip's width and the marker's x to 100.
    const double w = frame_->width() * f;
    clip_->setWidth(w);
    const auto& marker = marker_.get();
    if (!marker) return;
    marker->x = w;
    // The pulse needs a share of exactly 1, and pulsed_ stops repeated calls at 1 from starting it
    // again.
    if (f == 1 && !pulsed_) {
        pulsed_ = true;
        KitParts::pulse(marker, 2, 400, 200, engine::easing::outExpo);
    }
}

void ProgressIndicator::setAdditionalMarker(const std::string& frame, double f) {
    auto extra = picture(this, frame);
    KitParts::setScale(*extra, kExtraScale);
    KitParts::setAnchor(*extra, 0.5, 0.5);
    extra->x = frame_->width() * f;
    const auto& marker = marker_.get();
    // The height depends on the main marker's size, so an extra marker added before setIcon sits
    // higher, at -20.
    extra->y = (marker ? marker->height() / 2 : 0) - kExtraAbove;
    if (marker) marker->toFront();
}

void ProgressIndicator::hide() { KitParts::fadeOut(self(), 600); }

}  // namespace Classes::Games::Running
