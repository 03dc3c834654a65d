/*
 * Shows a fraction as a fill growing up a frame by changing the height of a clip around the fill,
 * whose own size stays the same. construct builds the parts and puts in a first marker; setPC
 * needs that frame, clip and marker and moves the last two together, so the marker stays on the
 * edge of the fill.
 */
#include "Classes/Common/ProgressIndicatorVertical.hpp"

#include "Assets/Images/UI/UI.hpp"
#include "Classes/KitParts.hpp"

namespace Classes::Common::ProgressIndicatorVertical {
namespace {

std::shared_ptr<engine::DisplayObject> picture(const std::string& frame, engine::Group* parent) {
    return Assets::Images::UI::UI().image(parent, frame);
}

}  // namespace

void VerticalBar::setIcon(const std::string& frame) {
    auto marker = picture(frame, this);
    KitParts::setAnchor(*marker, 0.5, 0.5);
    marker->x = marker->width() * 0.5;
    marker->y = 0;
    marker_.replace(std::move(marker));
}

void VerticalBar::setPC(double f) {
    // y counts downward, so the marker's place is measured from the frame's top: with a frame 200
    // high and f 0.25, h is 50 and y is 150.
    const double h = frame_->height() * f;
    marker_.slide(f, clip_, "height", h, "y", frame_->height() - h);
}

void VerticalBar::hide() { KitParts::fadeOut(self(), 600); }

std::shared_ptr<VerticalBar> construct() {
    auto bar = std::make_shared<VerticalBar>();
    engine::placeNew(bar, nullptr);
    bar->frame_ = picture("bar-frame", bar.get());

    // The clip hangs from the frame's bottom and shrinks toward it; the fill stays where it is.
    auto fill = picture("bar-full", nullptr);
    KitParts::setAnchor(*fill, 0, 1);
    bar->clip_ = engine::newContainer(bar.get(), fill->width(), fill->height());
    bar->clip_->placement = engine::ChildPlacement::FromOrigin;
    KitParts::setAnchor(*bar->clip_, 0, 1);
    bar->clip_->x = 0;
    bar->clip_->y = bar->frame_->height();
    bar->clip_->insert(fill);
    fill->x = 1;
    fill->y = 0;
    bar->fill_ = std::move(fill);

    bar->cap_ = picture("bar-end", bar.get());
    KitParts::setAnchor(*bar->cap_, 0.5, 0);
    // Centre-anchored, so half the width minus 1 puts the cap's left edge at -1.
    bar->cap_->x = bar->cap_->width() * 0.5 - 1;
    bar->cap_->y = 0;
    bar->setIcon("bar-position");
    return bar;
}

}  // namespace Classes::Common::ProgressIndicatorVertical
