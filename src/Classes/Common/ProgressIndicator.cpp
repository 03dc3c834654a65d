#include "Classes/Common/ProgressIndicator.hpp"

#include "Assets/Images/Games/Cleaning/Cleaning.hpp"
#include "Classes/KitParts.hpp"

namespace Classes::Common::ProgressIndicator {
namespace {

std::shared_ptr<engine::DisplayObject> picture(const char* frame, engine::Group* parent) {
    return KitParts::frameImage(Assets::Images::Games::Cleaning::Cleaning(), frame, parent, "ProgressIndicator");
}

}  // namespace

void Bar::setIcon(const std::string&) {
    if (marker_) marker_->removeSelf();
    pulsed_ = false;
    marker_ = engine::newCircle(this, 0, 0, 7);
    marker_->strokeWidth = 2;
    marker_->strokeColor = KitParts::colorOf("3399ff");
    KitParts::setAnchor(*marker_, 0.5, 0.5);
    marker_->x = clip_->width() - marker_->width() * 0.5;
    marker_->y = marker_->height() * 0.25 + 1;
}

void Bar::setPC(double f) {
    const double w = base_->width() * f;
    KitParts::slideBar(clip_, "width", w, marker_, "x", w);
    if (f == 1 && !pulsed_ && marker_) {
        KitParts::pulseMarker(marker_);
        pulsed_ = true;
    }
}

void Bar::hide() { KitParts::fadeOut(self(), 600); }

std::shared_ptr<Bar> construct() {
    auto bar = std::make_shared<Bar>();
    engine::placeNew(bar, nullptr);
    bar->base_ = picture("bar-base", bar.get());

    // The fill stays put while the clip narrows, so the bar shows the fill's left part.
    auto fill = picture("bar-progress", nullptr);
    bar->clip_ = engine::newContainer(bar.get(), fill->width(), fill->height());
    bar->clip_->placement = engine::ChildPlacement::FromOrigin;
    KitParts::setAnchor(*bar->clip_, 0, 0);
    bar->clip_->x = 1.5;
    bar->clip_->y = 1;
    bar->clip_->insert(fill);
    bar->clip_->setWidth(100);
    bar->fill_ = std::move(fill);

    bar->target_ = picture("bar-target", bar.get());
    KitParts::setAnchor(*bar->target_, 0.5, 0);
    bar->target_->x = bar->base_->width();
    return bar;
}

}  // namespace Classes::Common::ProgressIndicator
