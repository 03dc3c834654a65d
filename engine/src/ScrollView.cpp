/*
 * A box whose content group is dragged by touch within clamped limits. A touch that begins on the
 * view takes the focus and records a starting point, and later moves place the content relative to
 * it. newScrollView is the way to build one, since attachContent must run before any scrolling.
 */
#include "engine/ScrollView.hpp"

#include <algorithm>

#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"

namespace engine {

namespace {

// The offset range of one axis: from 0 back to where the content's far end meets the box's.
double clampOffset(double offset, double contentSize, double boxSize) {
    // Content of 1000 in a box of 300 may move from -700 to 0; content of 200 gives a range of 0
    // to 0 and stays put.
    const double least = std::min(0.0, boxSize - contentSize);
    return std::clamp(offset, least, 0.0);
}

}  // namespace

ScrollView::ScrollView(const ScrollViewOptions& o)
    : Container(o.width, o.height), scrollWidth_(o.scrollWidth > 0 ? o.scrollWidth : o.width),
      horizontalScrollDisabled_(o.horizontalScrollDisabled) {
    placement = ChildPlacement::FromOrigin;
    anchorX = anchorY = 0;
    x = o.left;
    y = o.top;
}

void ScrollView::attachContent() {
    // Groups are hit only through their children: this one makes the whole box the view's.
    auto surface = newRect(this, 0, 0, width(), height());
    surface->anchorX = surface->anchorY = 0;
    surface->setAlpha(0);
    surface->isHitTestable = true;
    content_ = newGroup(this);
    addTouchListener(*this, [this](TouchEvent& e) { return onTouch(e); });
}

void ScrollView::scrollTo(double toX, double toY) {
    // Measured on each call, so content added later counts. The width comes from scrollWidth_
    // instead.
    const Bounds b = content_->localBounds();
    const double contentHeight = b.valid ? b.yMax : 0;
    content_->y = clampOffset(toY, contentHeight, height());
    content_->x = horizontalScrollDisabled_ ? 0 : clampOffset(toX, scrollWidth_, width());
}

void ScrollView::startDrag(const TouchEvent& e) {
    dragging_ = true;
    // Moves are reckoned from this start, not added up: from touch y 400 and content y -50, a
    // touch at 380 gives -70.
    dragX_ = e.x, dragY_ = e.y;
    startX_ = content_->x, startY_ = content_->y;
}

// Takes over a touch that a child holds. The child first hears "cancelled", so it can drop its
// pressed state.
void ScrollView::takeFocus(const TouchEvent& e) {
    DisplayObject* child = e.object;
    if (child && child != this) {
        TouchEvent cancelled = e;
        cancelled.phase = TouchPhase::Cancelled;
        cancelled.object = child;
        child->dispatchEvent(cancelled);
    }
    if (Runtime* rt = Runtime::current()) rt->input().setFocus(this, e.id);
    startDrag(e);
}

bool ScrollView::onTouch(TouchEvent& e) {
    switch (e.phase) {
        case TouchPhase::Began:
            if (Runtime* rt = Runtime::current()) rt->input().setFocus(this, e.id);
            startDrag(e);
            break;
        case TouchPhase::Moved:
            if (!dragging_) return false;  // a touch that began elsewhere and strays over the view
            scrollTo(startX_ + e.x - dragX_, startY_ + e.y - dragY_);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            if (dragging_) scrollTo(startX_ + e.x - dragX_, startY_ + e.y - dragY_);
            dragging_ = false;
            if (Runtime* rt = Runtime::current()) rt->input().setFocus(nullptr, e.id);
            break;
    }
    return true;
}

std::shared_ptr<ScrollView> newScrollView(Group* parent, const ScrollViewOptions& o) {
    auto v = std::make_shared<ScrollView>(o);
    placeNew(v, parent);
    v->attachContent();
    return v;
}

}  // namespace engine
