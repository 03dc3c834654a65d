#include "Classes/Common/ProgressIndicator.hpp"

#include "Assets/Images/Games/Cleaning/Cleaning.hpp"
#include "Classes/KitParts.hpp"

namespace Classes::Common::ProgressIndicator {
namespace {

std::shared_ptr<engine::DisplayObject> picture(const char* frame, engine::Group* parent) {
    return Assets::Images::Games::Cleaning::Cleaning().image(parent, frame);
}

}  // namespace

engine::Circle* Bar::marker() const { return static_cast<engine::Circle*>(marker_.get().get()); }

void Bar::setIcon(const std::string&) {
    auto circle = engine::newCircle(this, 0, 0, 7);
    circle->strokeWidth = 2;
    circle->strokeColor = KitParts::colorOf("3399ff");
    KitParts::setAnchor(*circle, 0.5, 0.5);
    circle->x = clip_->width() - circle->width() * 0.5;
    circle->y = circle->height() * 0.25 + 1;
    marker_.replace(std::move(circle));
}

void Bar::setPC(double f) {
    const double w = base_->width() * f;
    marker_.slide(f, clip_, "width", w, "x", w);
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
