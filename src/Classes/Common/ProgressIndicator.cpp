/*
 * Builds a progress bar from layered pictures and moves its fill and marker together. The build
 * step makes the base, a clip holding the fill, and the target mark; setPC then changes the clip's
 * width, not the fill's. The marker exists only after setIcon.
 */
#include "Classes/Common/ProgressIndicator.hpp"

#include "Assets/Images/Games/Cleaning/Cleaning.hpp"
#include "Classes/KitParts.hpp"

namespace Classes::Common::ProgressIndicator {
namespace {

std::shared_ptr<engine::DisplayObject> picture(const char* frame, engine::Group* parent) {
    return Assets::Images::Games::Cleaning::Cleaning().image(parent, frame);
}

}  // namespace

// The cast holds because setIcon puts a Circle into marker_.
engine::Circle* Bar::marker() const { return static_cast<engine::Circle*>(marker_.get().get()); }

void Bar::setIcon(const std::string&) {
    auto circle = engine::newCircle(this, 0, 0, 7);
    circle->strokeWidth = 2;
    circle->strokeColor = KitParts::colorOf("3399ff");
    KitParts::setAnchor(*circle, 0.5, 0.5);
    // Centred half its own width inside the clip's current right end, so the marker's edge meets
    // the end of the fill.
    circle->x = clip_->width() - circle->width() * 0.5;
    circle->y = circle->height() * 0.25 + 1;
    marker_.replace(std::move(circle));
}

void Bar::setPC(double f) {
    // Measured on the base and not clamped here: with a base 200 wide, 0.5 gives 100.
    const double w = base_->width() * f;
    marker_.slide(f, clip_, "width", w, "x", w);
}

void Bar::hide() { KitParts::fadeOut(self(), 600); }

void Bar::build() {
    base_ = picture("bar-base", this);

    // The fill stays put while the clip narrows, so the bar shows the fill's left part.
    auto fill = picture("bar-progress", nullptr);
    clip_ = engine::newContainer(this, fill->width(), fill->height());
    clip_->placement = engine::ChildPlacement::FromOrigin;
    KitParts::setAnchor(*clip_, 0, 0);
    clip_->x = 1.5;
    clip_->y = 1;
    clip_->insert(fill);
    // Narrowed only after the clip was made at the fill's full size; this width stays until setPC
    // changes it.
    clip_->setWidth(100);
    fill_ = std::move(fill);

    target_ = picture("bar-target", this);
    KitParts::setAnchor(*target_, 0.5, 0);
    // With its anchor at half its width, the mark straddles the base's right end, where a full bar
    // stops.
    target_->x = base_->width();
}

std::shared_ptr<Bar> construct() {
    auto bar = std::make_shared<Bar>();
    engine::placeNew(bar, nullptr);
    bar->build();
    return bar;
}

}  // namespace Classes::Common::ProgressIndicator
