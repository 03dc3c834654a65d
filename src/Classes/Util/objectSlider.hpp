#pragma once
// The full-screen pager: full-width pages side by side, the current one in view. A finger drags
// the current page and its neighbours one to one; on release a swipe of more than 60 units
// turns to the neighbour with a 400 ms slide (exponential ease-out), a "swipe" and a call of
// the owner's page callback, and anything shorter springs back.
//
// A turn past either end (nextImage on the last page, prevImage on the first) addresses a page
// that is not there: it does nothing and logs one line.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Display.hpp"
#include "engine/Input.hpp"
#include "engine/Tween.hpp"

namespace Classes::Util::objectSlider {

inline constexpr double kSwipeDistance = 60;  // a swipe must be longer than this
inline constexpr double kSlideMs = 400;

using PageCallback = std::function<void(int page)>;

class ObjectSlider : public engine::Group {
public:
    // Turns to the next page; silent when `silent`.
    void nextImage(bool silent = false);
    // Turns to the previous page, always with the sound.
    void prevImage();
    // Slides the pages back to rest around the current page.
    void cancelMove();
    // Parks the neighbours of page n beside it at once (a sliding page keeps sliding), then
    // calls the page callback with n.
    void initImage(int n);
    // Shows page n at once.
    void jumpToImage(int n);
    // Cancels the tween kept at the last call and keeps the newest page-change tween.
    void cancelTween();
    // Stops listening for touches.
    void cleanUp();

    int screensNum() const { return screensNum_; }
    int count() const { return static_cast<int>(screens_.size()); }
    engine::DisplayObject& page(int n) const { return *screens_[static_cast<std::size_t>(n - 1)]; }
    // Whether page n carries the mark of a touch that began on the pager.
    bool isFocus(int n) const { return focusPage_ == n; }

    void start(std::vector<std::shared_ptr<engine::DisplayObject>> screens, PageCallback onPage);

private:
    bool onTouch(engine::TouchEvent& e);
    bool exists(int n) const { return n >= 1 && n <= count(); }
    void slide(int n, double toX);
    bool isSliding(int n) const;
    void turn(int step);

    std::vector<std::shared_ptr<engine::DisplayObject>> screens_;
    std::vector<engine::TweenHandle> slides_;  // each page's latest slide
    PageCallback onPage_;
    int screensNum_ = 1;
    int focusPage_ = 0;  // the page marked by the touch, 0 for none
    double W_ = 0, startPos_ = 0, prevPos_ = 0;
    engine::TweenHandle tween_, prevTween_;
    engine::ListenerId listener_ = 0;
};

// A pager over `screens` (inserted into it in order), at the top-left of the screen. `onPage`
// may be empty.
std::shared_ptr<ObjectSlider> newObjectSlider(engine::Group* parent, std::vector<std::shared_ptr<engine::DisplayObject>> screens,
                                              PageCallback onPage = {});

}  // namespace Classes::Util::objectSlider
