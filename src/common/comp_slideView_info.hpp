#pragma once
// The slide view: a horizontal pager that shows one of its slides at a time and turns to a
// neighbour when a finger drags it more than 40 units sideways, when an arrow is tapped, or
// when the caller jumps. With `showpage` it shows a row of page dots beneath the slides, with
// `shownav` (only together with dots) a previous and a next arrow around them. Every page
// change dispatches "onSlide" on the view with the field "index" (1-based).
//
// Its state belongs to the module: there is one view at a time, and making a view sets the
// state up afresh, apart from the busy flag of the quick jump, which lasts the run. A view made
// before the newest one does nothing any more (one log line). The module's state goes with the
// runtime, so every run (and every test) starts with none.
#include <memory>
#include <string>
#include <vector>

#include "engine/Display.hpp"

namespace common::comp_slideView_info {

inline constexpr double kGap = 20;           // between neighbouring slides
inline constexpr double kTurnDistance = 40;  // a drag further than this turns the page
inline constexpr double kSlideMs = 400;
inline constexpr double kArrowSize = 37.125;
inline constexpr double kDotSize = 15;

struct Options {
    bool shownav = false;
    bool showpage = false;
};

class SlideView : public engine::Group {
public:
    // Shows slide n at once and announces it; it stays 20 units left of the centre until a
    // drag, turn or snap moves it.
    void jumpToImage(int n);
    // Shows slide n with a 400 ms settle and announces it; false, doing nothing, while an earlier
    // quick jump is settling. Leaves the dots and arrows as they were.
    bool quickJumpTo(int n);
    // Takes the touch listeners of the background and the arrows away.
    void cleanUp();
};

// A view of `slides` (at least one; each as wide as the content area, in the more-apps page)
// for the caller to insert: `backgroundImage` (optional) is its touch surface, else an all but
// invisible rectangle W x (H - top - bottom); the view sits at y = top.
std::shared_ptr<SlideView> newSlideView(std::vector<std::shared_ptr<engine::DisplayObject>> slides, Options options,
                                        const std::string& backgroundImage = "", double top = 0, double bottom = 0);

// Brings the dots and arrows in line with the current index and dispatches "onSlide".
void setSlideNumber();
// Cancels the tween kept at its previous call and keeps the newest slide tween instead.
void cancelTween();

// For tests: the current index (0 with no view) and the quick jump's busy flag.
int currentIndex();
bool isBusy();
// The view's parts, for tests and tours: the background, the arrows (null without nav) and the
// active dots (empty without dots).
struct Parts {
    std::shared_ptr<engine::DisplayObject> background, previous, next;
    std::vector<std::shared_ptr<engine::DisplayObject>> activeDots, inactiveDots;
};
Parts parts();

}  // namespace common::comp_slideView_info
