/*
 * Keeps a row of full-width pages and moves them by their x alone. Touches and the public turning
 * calls meet in turn(), which starts two slides, moves screensNum_ on and ends in initImage() and
 * the owner's callback. Pages are numbered from 1 while the vectors count from 0, hence the n - 1
 * at each lookup. start() has to run first, since it sets the width and gives slides_ one entry
 * per page.
 */
#include "Classes/Util/objectSlider.hpp"

#include "AppContext.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"

namespace Classes::Util::objectSlider {
namespace {

void playSwipe() {
    if (hasCtx() && ctx().sound_controls) ctx().sound_controls->play_effect("swipe");
}

}  // namespace

void ObjectSlider::start(std::vector<std::shared_ptr<engine::DisplayObject>> screens, PageCallback onPage) {
    W_ = engine::rt().content().width;
    screens_ = std::move(screens);
    slides_.resize(screens_.size());
    onPage_ = std::move(onPage);
    // Page i + 1 rests at i widths: with a width of 320 the pages stand at 0, 320 and 640, so only
    // page 1 is in view.
    for (std::size_t i = 0; i < screens_.size(); ++i) {
        insert(screens_[i]);
        screens_[i]->x = static_cast<double>(i) * W_;
    }
    listener_ = engine::addTouchListener(*this, [this](engine::TouchEvent& e) { return onTouch(e); });
}

bool ObjectSlider::isSliding(int n) const {
    const auto& t = slides_[static_cast<std::size_t>(n - 1)];
    // The handle is empty until the page's first slide, so it is tested before use.
    return t && t->isActive();
}

void ObjectSlider::slide(int n, double toX) {
    engine::TweenOptions o;
    o.time = kSlideMs;
    o.easing = engine::easing::outExpo;
    o.set("x", toX);
    auto& kept = slides_[static_cast<std::size_t>(n - 1)];
    kept = engine::rt().tweens().to(screens_[static_cast<std::size_t>(n - 1)], o);
    tween_ = kept;
}

bool ObjectSlider::onTouch(engine::TouchEvent& e) {
    engine::Input& input = engine::rt().input();
    if (e.phase == engine::TouchPhase::Began) {
        // Remembers which page the finger came down on. If a call turns the pager during the
        // touch, screensNum_ no longer matches and the rest of the touch moves nothing.
        focusPage_ = screensNum_;
        startPos_ = prevPos_ = e.x;
        input.setFocus(this, e.id);
        return true;
    }
    if (focusPage_ == 0) return true;  // not a touch that began here
    if (e.phase == engine::TouchPhase::Moved) {
        if (focusPage_ != screensNum_) return true;
        if (tween_) engine::rt().tweens().cancel(tween_);
        // The step since the last event, not since the start, because it is added to x each time.
        const double d = e.x - prevPos_;
        prevPos_ = e.x;
        for (int n : {screensNum_ - 1, screensNum_, screensNum_ + 1})
            if (exists(n)) page(n).x += d;
        return true;
    }
    if (focusPage_ == screensNum_) {
        const double dist = e.x - startPos_;
        // From 200 to 130 is -70 and turns on; from 200 to 140 is exactly -60 and springs back.
        // The page checks send a swipe past either end to cancelMove() rather than to the logged
        // refusal.
        if (dist < -kSwipeDistance && screensNum_ < count()) nextImage();
        else if (dist > kSwipeDistance && screensNum_ > 1) prevImage();
        else cancelMove();
        if (e.phase == engine::TouchPhase::Cancelled) cancelMove();
    }
    input.setFocus(nullptr, e.id);
    focusPage_ = 0;
    return true;
}

void ObjectSlider::turn(int step) {
    const int from = screensNum_, to = screensNum_ + step;
    // Both slides start before initImage() runs, so that it finds the page being left in motion
    // and does not park it at once. The callback therefore comes while the pages are still moving.
    slide(from, -step * W_);
    slide(to, 0);
    screensNum_ = to;
    initImage(to);
}

void ObjectSlider::nextImage(bool silent) {
    if (screensNum_ >= count()) {
        engine::logLine("objectSlider: no page after page " + std::to_string(screensNum_) + "; not turned");
        return;
    }
    if (!silent) playSwipe();
    turn(1);
}

void ObjectSlider::prevImage() {
    if (screensNum_ <= 1) {
        engine::logLine("objectSlider: no page before page 1; not turned");
        return;
    }
    playSwipe();
    turn(-1);
}

void ObjectSlider::cancelMove() {
    slide(screensNum_, 0);
    if (exists(screensNum_ - 1)) slide(screensNum_ - 1, -W_);
    if (exists(screensNum_ + 1)) slide(screensNum_ + 1, W_);
}

void ObjectSlider::initImage(int n) {
    if (exists(n + 1) && !isSliding(n + 1)) page(n + 1).x = W_;
    if (exists(n - 1) && !isSliding(n - 1)) page(n - 1).x = -W_;
    if (onPage_) onPage_(n);
}

void ObjectSlider::jumpToImage(int n) {
    if (!exists(n)) {
        engine::logLine("objectSlider: no page " + std::to_string(n) + " to jump to");
        return;
    }
    for (int i = 1; i <= count(); ++i) {
        // A slide left running would pull its page away from the place set on the next line.
        engine::rt().tweens().cancel(screens_[static_cast<std::size_t>(i - 1)].get());
        // For n = 2 of 4 pages and a width of 320 this gives -320, 0, 320, 320.
        page(i).x = i < n ? -W_ : i > n ? W_ : 0;
    }
    screensNum_ = n;
    initImage(n);
}

void ObjectSlider::cancelTween() {
    if (prevTween_) engine::rt().tweens().cancel(prevTween_);
    prevTween_ = tween_;
}

void ObjectSlider::cleanUp() {
    if (listener_) removeEventListener(listener_);
    listener_ = 0;
}

std::shared_ptr<ObjectSlider> newObjectSlider(engine::Group* parent, std::vector<std::shared_ptr<engine::DisplayObject>> screens,
                                              PageCallback onPage) {
    auto s = std::make_shared<ObjectSlider>();
    engine::placeNew(s, parent);
    s->start(std::move(screens), std::move(onPage));
    return s;
}

}  // namespace Classes::Util::objectSlider
