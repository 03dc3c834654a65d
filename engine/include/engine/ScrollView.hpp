#pragma once
// A scroll view: a clipping box over a content group that the finger drags. It draws neither a
// background nor a scroll bar of its own. The content follows the finger one to one and stops at
// both ends, with no momentum and no bounce; its offset (0 or less) says how far it is scrolled.
//
// A child that takes a touch first can hand it over with takeFocus: the child hears "cancelled"
// and the view drags on from where the finger is, as if the touch had begun on the view.
#include <memory>

#include "engine/Container.hpp"
#include "engine/Input.hpp"

namespace engine {

struct ScrollViewOptions {
    double left = 0, top = 0;  // the box's top-left corner in the parent
    double width = 0, height = 0;
    double scrollWidth = 0;  // the content's scrolling width; 0: the box's width
    bool horizontalScrollDisabled = true;
};

class ScrollView : public Container {
public:
    ScrollView(const ScrollViewOptions& o);
    // What scrolls: insert the list here.
    Group& content() { return *content_; }
    // How far the content is scrolled: 0 at the top (left), negative further on.
    Vec2 contentOffset() const { return {content_->x, content_->y}; }
    // Moves the content, kept within both ends.
    void scrollTo(double x, double y);
    // Gives the touch of `e` (a phase heard by a child) to the view; the child hears "cancelled".
    void takeFocus(const TouchEvent& e);
    void attachContent();  // called once by the factory

private:
    bool onTouch(TouchEvent& e);
    void startDrag(const TouchEvent& e);
    double scrollWidth_;
    bool horizontalScrollDisabled_;
    std::shared_ptr<Group> content_;  // over an unseen surface that takes touches between rows
    bool dragging_ = false;
    double dragX_ = 0, dragY_ = 0, startX_ = 0, startY_ = 0;
};

std::shared_ptr<ScrollView> newScrollView(Group* parent, const ScrollViewOptions& o);

}  // namespace engine
