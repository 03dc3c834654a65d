/*
 * Lays slides out around one centre and turns between them by tweening their x. One Pager per run
 * holds the state; newSlideView() fills it anew, and drags, arrows and jumps all work on it. A
 * drag shifts the current slide and its neighbours directly, and its release goes to
 * turnForward(), turnBackward() or snapBack(), which start the glides. A turn ends in repark(),
 * which parks the neighbours and, through setSlideNumber(), updates dots and arrows and dispatches
 * onSlide. Because views share this state, handlers first check that their view is still the
 * current one.
 */
#include "common/comp_slideView_info.hpp"

#include <cmath>

#include "common/comp_grownups_press.hpp"
#include "common/comp_run_state.hpp"
#include "engine/Image.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"
#include "engine/Value.hpp"
#include "engine/Tween.hpp"

namespace common::comp_slideView_info {
namespace {

namespace press = comp_grownups_press;
using Object = std::shared_ptr<engine::DisplayObject>;

constexpr const char* kPreviousPicture = "common/Images/parents/prev.png";
constexpr const char* kNextPicture = "common/Images/parents/next.png";
constexpr const char* kDotPicture = "common/Images/parents/pg-inactive.png";
constexpr const char* kActiveDotPicture = "common/Images/parents/pg-active.png";
const engine::Color kArrowTint{0.5f, 1, 1, 1};
constexpr double kBackgroundAlpha = 0.01;  // all but invisible, and still touched
constexpr double kRowBelowCentre = 280;
constexpr double kJumpOffset = 20;  // a jumped-to slide waits this far left of the centre

// What one view needs between its calls.
struct Pager {
    // Weak, so the module does not keep the view alive; once the view is gone, announce() sends
    // nothing and currentIndex() gives 0.
    std::weak_ptr<SlideView> view;
    std::vector<Object> slides;
    std::vector<engine::TweenHandle> slideTweens;  // each slide's latest tween
    // Counts from 1, unlike the vectors; slide(), glide() and isTweening() subtract the 1.
    int index = 1;
    double W = 0;
    Object background, previous, next;
    std::vector<Object> activeDots, inactiveDots;
    engine::ListenerId backgroundListener = 0, previousListener = 0, nextListener = 0;
    bool dragging = false;
    // startPos stays where the drag began and decides whether the page turns; prevPos follows the
    // finger and gives the step of each move.
    double startPos = 0, prevPos = 0, dragDistance = 0;
    engine::TweenHandle tween, prevTween;
};

// The flag sits outside the Pager because newSlideView() replaces the Pager whole.
struct ModuleState {
    bool busy = false;  // a quick jump is settling
    Pager pager;
};

ModuleState& stateOfThisRun() { return comp_run_state::ofThisRun<ModuleState>(); }

Pager& pager() { return stateOfThisRun().pager; }

int count(const Pager& p) { return static_cast<int>(p.slides.size()); }
// Does not check n; where n may run past either end, callers ask exists() first.
engine::DisplayObject& slide(const Pager& p, int n) { return *p.slides[static_cast<std::size_t>(n - 1)]; }
bool exists(const Pager& p, int n) { return n >= 1 && n <= count(p); }

// Places of a slide of width w.
double centreX(const Pager& p, double w) { return p.W / 2 - w / 2; }
// With W = w = 1024 the centre is x = 0, the right park 1044 and the left park -1044: one slide
// and the gap of 20 to either side.
double rightPark(const Pager& p, double w) { return 1.5 * p.W + kGap - w / 2; }
double leftPark(const Pager& p, double w) { return -(p.W / 2 + kGap + w / 2); }

bool isTweening(const Pager& p, int n) {
    const auto& t = p.slideTweens[static_cast<std::size_t>(n - 1)];
    // A slide that has never glided has an empty handle and counts as still.
    return t && t->isActive();
}

// Moves slide n to x in 400 ms with an exponential ease-out; the tween becomes `tween`.
void glide(Pager& p, int n, double x, std::function<void()> onEnd = nullptr) {
    engine::TweenOptions o;
    o.time = kSlideMs;
    o.easing = engine::easing::outExpo;
    o.set("x", x);
    o.onComplete = onEnd;
    o.onCancel = onEnd;  // a settle cut short (the view removed) must not leave the flag set
    // The handle is kept twice: p.tween, the newest glide of any slide, is the one a drag cancels,
    // and the slide's own entry tells repark() to leave a moving slide alone.
    p.tween = engine::rt().tweens().to(p.slides[static_cast<std::size_t>(n - 1)], o);
    p.slideTweens[static_cast<std::size_t>(n - 1)] = p.tween;
}

void announce(const Pager& p, int index) {
    if (auto v = p.view.lock()) v->dispatchEvent("onSlide", {{"index", index}});
}

// Puts the neighbours of the current slide at their parks at once. A neighbour already gliding
// there (the slide a turn just left) keeps its glide, which ends at the same place.
void repark(Pager& p) {
    const int n = p.index;
    if (exists(p, n + 1) && !isTweening(p, n + 1)) slide(p, n + 1).x = rightPark(p, slide(p, n + 1).width());
    if (exists(p, n - 1) && !isTweening(p, n - 1)) slide(p, n - 1).x = leftPark(p, slide(p, n - 1).width());
    // This also announces the page, so a caller of repark() must have set the index already and
    // need not dispatch onSlide itself.
    setSlideNumber();
}

// Handed to the glides of snapBack(): the first of them to end or be cancelled lifts the flag.
void clearBusy() { stateOfThisRun().busy = false; }

// Serves a drag that turned no page, and quickJumpTo(), whose slide glides the last 20 units to
// the centre. The neighbours' parks are worked out from the current slide's width, which fits
// slides of equal width.
void snapBack(Pager& p) {
    const int n = p.index;
    const double w = slide(p, n).width();
    glide(p, n, centreX(p, w), clearBusy);
    if (exists(p, n - 1)) glide(p, n - 1, leftPark(p, w), clearBusy);
    if (exists(p, n + 1)) glide(p, n + 1, rightPark(p, w), clearBusy);
}

void turnForward(Pager& p) {
    // The end is checked here because the next arrow calls this without a check of its own.
    if (p.index >= count(p)) return;
    const double w = slide(p, p.index).width();
    glide(p, p.index, leftPark(p, w));
    glide(p, p.index + 1, centreX(p, w));
    // The index moves before repark(), which works around the new current slide. Going from 2 to
    // 3, slide 4 is put at the right park at once, while slide 2 keeps its glide to the left.
    ++p.index;
    repark(p);
}

void turnBackward(Pager& p) {
    if (p.index <= 1) return;
    const double w = slide(p, p.index).width();
    glide(p, p.index, rightPark(p, w));
    glide(p, p.index - 1, centreX(p, w));
    --p.index;
    repark(p);
}

// Slides before n to the left, after n to their right parks, n 20 units left of the centre.
void placeForJump(Pager& p, int n) {
    for (int i = 1; i <= count(p); ++i) {
        engine::DisplayObject& s = slide(p, i);
        const double w = s.width();
        // With W = w = 1024 this is -1024, 20 short of the left park; the repark() or snapBack()
        // that follows brings the direct neighbour to the park itself.
        if (i < n) s.x = -p.W / 2 - w / 2;
        else if (i > n) s.x = rightPark(p, w);
        else s.x = p.W / 2 - kJumpOffset - w / 2;
    }
    p.index = n;
}

void moveDragged(Pager& p, double dx) {
    // The neighbours move along, so the gap between slides holds while the next page comes into
    // sight.
    for (int n : {p.index - 1, p.index, p.index + 1})
        if (exists(p, n)) slide(p, n).x += dx;
}

void endDrag(Pager& p, const engine::TouchEvent& e) {
    p.dragDistance = e.x - p.startPos;
    // A drag from x = 500 to 455 gives -45 and turns forward. Exactly -40 is not enough and snaps
    // back, and so does a longer drag when there is no slide on that side.
    if (p.dragDistance < -kTurnDistance && p.index < count(p)) {
        turnForward(p);
        press::playInterfaceSound("swipe");
    } else if (p.dragDistance > kTurnDistance && p.index > 1) {
        turnBackward(p);
        press::playInterfaceSound("swipe");
    } else {
        snapBack(p);
    }
    if (e.phase == engine::TouchPhase::Cancelled) snapBack(p);
    engine::rt().input().setFocus(nullptr, e.id);
    p.dragging = false;
}

// The background's drag. It takes no focus: moves and the release reach it only over it.
bool onBackgroundTouch(const SlideView* view, engine::TouchEvent& e) {
    Pager& p = pager();
    if (p.view.lock().get() != view) return true;  // an older view's background
    switch (e.phase) {
        case engine::TouchPhase::Began:
            p.dragging = true;
            p.startPos = p.prevPos = e.x;
            break;
        case engine::TouchPhase::Moved:
            // A finger that came down elsewhere and slid onto the background has no start position
            // here, so its moves are ignored.
            if (!p.dragging) break;
            // Stops the newest glide, which would otherwise go on setting x against the finger. If
            // it came from snapBack(), the cancel lifts the busy flag too.
            if (p.tween) engine::rt().tweens().cancel(p.tween);
            // Moves by the step since the last event: a finger going from 500 to 510 to 515 shifts
            // the slides by 10 and then by 5.
            moveDragged(p, e.x - p.prevPos);
            p.prevPos = e.x;
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled:
            if (p.dragging) endDrag(p, e);
            break;
    }
    return true;
}

Object picture(engine::Group& parent, const std::string& path, double size, double x, double y) {
    auto img = engine::newImageRect(&parent, path, size, size);
    img->anchorX = img->anchorY = 0;
    img->x = x, img->y = y;
    return img;
}

engine::ListenerId addArrow(const SlideView* view, Object& arrow, void (*turn)(Pager&)) {
    press::PressOptions o;
    o.tint = kArrowTint;
    o.onTap = [view, turn] {
        // The Pager is fetched at the tap and not captured, so the check below sees the view that
        // is current by then.
        Pager& p = pager();
        if (p.view.lock().get() != view) return;  // an older view's arrow
        press::playInterfaceSound("swipe");
        turn(p);
    };
    return press::makePressable(*arrow, o);
}

void buildBackground(SlideView& view, Pager& p, const std::string& image, double top, double bottom) {
    if (!image.empty()) {
        auto img = engine::newImage(&view, image);
        p.background = img;
    } else {
        auto rect = engine::newRect(&view, 0, 0, p.W, engine::rt().content().height - top - bottom);
        rect->setFillColor(engine::Color{0, 0, 0, static_cast<float>(kBackgroundAlpha)});
        p.background = rect;
    }
    p.background->name = "slide-background";
    p.background->anchorX = p.background->anchorY = 0;
    p.background->x = p.background->y = 0;
}

void buildNavigation(SlideView& view, Pager& p, const Options& options) {
    auto row = engine::newGroup(&view);
    if (options.shownav) {
        p.previous = picture(*row, kPreviousPicture, kArrowSize, -20, -10);
        p.previous->name = "slide-previous";
        // Hidden from the start because the view opens on slide 1, which has nothing before it.
        p.previous->isVisible = false;
    }
    double lastDot = 0;
    for (int i = 1; i <= count(p); ++i) {
        // Dots stand 19 apart. With three slides they are at 39, 58 and 77, and the next arrow
        // follows at 77 + 15 + 20 = 112.
        lastDot = 20 + 19.0 * i;
        p.inactiveDots.push_back(picture(*row, kDotPicture, kDotSize, lastDot, 0));
        // The active picture lies over the inactive one at the same place, so its alpha alone
        // switches the dot.
        p.activeDots.push_back(picture(*row, kActiveDotPicture, kDotSize, lastDot, 0));
        p.activeDots.back()->setAlpha(0);
    }
    if (options.shownav) {
        p.next = picture(*row, kNextPicture, kArrowSize, lastDot + kDotSize + 20, -10);
        p.next->name = "slide-next";
    }
    // The row is placed by the background's own size, so a background image of another size moves
    // the dots and arrows with it.
    row->x = p.background->width() / 2 - row->width() / 2 + 20;
    row->y = p.background->height() / 2 + kRowBelowCentre;
    // front() needs at least one dot; newSlideView() calls this only when there are slides.
    p.activeDots.front()->setAlpha(1);
    if (p.previous) p.previousListener = addArrow(&view, p.previous, turnBackward);
    if (p.next) p.nextListener = addArrow(&view, p.next, turnForward);
}

// Whether `view` is the module's view; a view made before the newest one does nothing.
bool isCurrent(const SlideView* view) {
    if (pager().view.lock().get() == view) return true;
    engine::logLine("slide view: a view used after a newer one was made does nothing");
    return false;
}

}  // namespace

std::shared_ptr<SlideView> newSlideView(std::vector<Object> slides, Options options, const std::string& backgroundImage,
                                        double top, double bottom) {
    ModuleState& state = stateOfThisRun();
    // Everything of the previous view goes here, its dots, handles and drag included, so nothing
    // below starts from old values.
    state.pager = Pager{};
    Pager& p = state.pager;
    auto view = std::make_shared<SlideView>();
    p.view = view;
    p.W = engine::rt().content().width;
    p.slides = std::move(slides);
    // Must be as long as the slides, because isTweening() and glide() index both with the same
    // number.
    p.slideTweens.resize(p.slides.size());
    // Inserted before the slides, so the background lies beneath them.
    buildBackground(*view, p, backgroundImage, top, bottom);
    for (int i = 1; i <= count(p); ++i) {
        engine::DisplayObject& s = slide(p, i);
        view->insert(p.slides[static_cast<std::size_t>(i - 1)]);
        // The slides after the first all start at the right park, one upon another, and a turn
        // glides the next one in from there.
        s.x = i == 1 ? centreX(p, s.width()) : rightPark(p, s.width());
    }
    if (options.showpage && count(p) > 0) buildNavigation(*view, p, options);
    p.index = 1;
    view->x = 0;
    view->y = top;
    // A raw pointer is enough for the handlers: they only compare it with the current view and
    // never follow it.
    const SlideView* made = view.get();
    p.backgroundListener =
        engine::addTouchListener(*p.background, [made](engine::TouchEvent& e) { return onBackgroundTouch(made, e); });
    return view;
}

void SlideView::jumpToImage(int n) {
    if (!isCurrent(this)) return;
    Pager& p = pager();
    if (!exists(p, n)) return;
    placeForJump(p, n);
    // Starts no glide for slide n; it sets the neighbours and announces the page.
    repark(p);
}

bool SlideView::quickJumpTo(int n) {
    if (!isCurrent(this)) return false;
    ModuleState& state = stateOfThisRun();
    Pager& p = state.pager;
    if (state.busy || !exists(p, n)) return false;
    // Set before snapBack(), as the glides started there are what clears it again.
    state.busy = true;
    placeForJump(p, n);
    snapBack(p);
    // Announces directly and not through setSlideNumber(), which would also change the dots and
    // arrows.
    announce(p, n);
    return true;
}

void SlideView::cleanUp() {
    if (!isCurrent(this)) return;
    Pager& p = pager();
    if (p.background) p.background->removeEventListener(p.backgroundListener);
    if (p.previous) p.previous->removeEventListener(p.previousListener);
    if (p.next) p.next->removeEventListener(p.nextListener);
}

void setSlideNumber() {
    Pager& p = pager();
    // i counts from 0 and the index from 1: at index 3 the dot with i = 2 gets alpha 1 and the
    // others 0.
    for (std::size_t i = 0; i < p.activeDots.size(); ++i) p.activeDots[i]->setAlpha(static_cast<int>(i) + 1 == p.index ? 1 : 0);
    if (p.next) p.next->isVisible = p.index != count(p);
    if (p.previous) p.previous->isVisible = p.index != 1;
    announce(p, p.index);
}

void cancelTween() {
    Pager& p = pager();
    if (p.prevTween) engine::rt().tweens().cancel(p.prevTween);
    // Works one call behind: the first call only keeps glide A, and the second cancels A and keeps
    // whichever glide is newest by then.
    p.prevTween = p.tween;
}

int currentIndex() {
    const Pager& p = pager();
    // A fresh Pager already has index 1, so the view pointer and not the index tells whether there
    // is a view.
    return p.view.expired() ? 0 : p.index;
}

bool isBusy() { return stateOfThisRun().busy; }

Parts parts() {
    const Pager& p = pager();
    return {p.background, p.previous, p.next, p.activeDots, p.inactiveDots};
}

}  // namespace common::comp_slideView_info
