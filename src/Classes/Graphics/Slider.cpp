/*
 * Keeps three things in step: the row's x, the current page with its dot and arrows, and, in peek
 * mode, the place and scale of the neighbouring contents. Drags, arrow taps and dot taps all end
 * in jumpToSlide, which starts the row tween and updates the rest at once. construct checks the
 * options, then build makes pages, dots and arrows in that order, since the arrows are children of
 * the dots row and the first jumpToSlide needs them all. Pages count from 1 in calls, from 0 in
 * the vectors. The row tween's and touch-end callbacks hold the slider weakly, as they may outlive
 * it.
 */
#include "Classes/Graphics/Slider.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "AppContext.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"

namespace Classes::Graphics::Slider {
namespace {

constexpr double kArrowScale = 1.5;
// The scale a neighbour is tweened to, whatever its content's own scale; the stored "os" brings
// that one back.
constexpr double kPeekScale = 0.8;

double screenWidth() { return engine::rt().content().width; }
double screenHeight() { return engine::rt().content().height; }

// A clear rectangle that still takes touches, so a finger anywhere on a page reaches the row.
void addTouchCatcher(engine::Group& into, double cx, double cy) {
    auto r = engine::newRect(&into, cx, cy, screenWidth(), screenHeight());
    r->anchorX = r->anchorY = 0.5;
    r->setFillColor(engine::Color{1, 1, 1, 0});
    r->isHitTestable = true;
}

std::shared_ptr<Button::SheetButton> frameButton(const char* frame, engine::Group* parent) {
    Button::Options o;
    o.on = o.off = frame;
    o.parent = parent;
    return Button::constructFromSheet(o);
}

// Marks a touch that begins here; true for the phases of the marked touch only, so that a
// touch begun elsewhere (a drag of the row) goes on to the row beneath.
bool ownsTouch(engine::TouchMark& mark, const engine::TouchEvent& e) {
    // The mark set at Began is what later phases are compared with, so a finger that slides onto a
    // dot or an arrow gets false here.
    if (e.phase == engine::TouchPhase::Began) mark.set(engine::rt().input(), e);
    return mark.isOf(e);
}

// Moves a page's content to a place and scale, replacing whatever tween it had.
void tweenContent(engine::Group& content, double x, double y, double scale, double time, engine::Easing curve) {
    engine::TweenManager& tweens = engine::rt().tweens();
    // Without this, two quick page turns would leave two tweens writing the same x, y and scale.
    tweens.cancel(&content);
    engine::TweenOptions o;
    o.time = time;
    o.easing = curve;
    o.set("x", x).set("y", y).set("xScale", scale).set("yScale", scale);
    tweens.to(content.self(), std::move(o));
}

}  // namespace

// The visibility of the two pictures is the dot's whole state, and isActive reads it back, so both
// are switched together.
void Dot::activate() {
    active->isVisible = true;
    inactive->isVisible = false;
}

void Dot::deactivate() {
    active->isVisible = false;
    inactive->isVisible = true;
}

// Checked against the dots themselves, so it gives null until buildDots has run.
Dot* Slider::dot(int page) const {
    return page >= 1 && page <= static_cast<int>(dots_.size()) ? dots_[page - 1].get() : nullptr;
}

engine::Group* Slider::content(int page) const {
    return page >= 1 && page <= pageCount() ? contents_[page - 1].get() : nullptr;
}

void Slider::build() {
    addTouchCatcher(*this, screenWidth() / 2, screenHeight() / 2);
    row_ = engine::newGroup(this);
    row_->name = "slider-row";
    row_->y = opts_.slideTopPadding;
    buildPages();
    engine::addTouchListener(*row_, [this](engine::TouchEvent& e) {
        onRowTouch(e);
        return true;
    });
    buildDots();
    placeArrows();
    dots_.front()->activate();
    jumpToSlide(1);
}

void Slider::buildPages() {
    const double w = screenWidth(), h = screenHeight();
    for (std::size_t i = 0; i < contents_.size(); ++i) {
        auto page = engine::newGroup(row_.get());
        page->name = "slider-page-" + std::to_string(i + 1);
        // Pages stand side by side: on a screen 1024 wide, page 3 lies at x = 2048, and
        // jumpToSlide shows it by moving the row to -2048.
        page->x = w * static_cast<double>(i);
        // Inserted before the content, so that it lies beneath and does not cover it.
        addTouchCatcher(*page, w / 2, h / 2);
        page->insert(contents_[i]);
        centreContent(*contents_[i]);
    }
}

// A page's content centred on the screen, as the row's pages have it; kept on the content for
// peek mode, which moves it about and back.
void Slider::centreContent(engine::Group& content, std::optional<double> y) {
    const double w = screenWidth(), h = screenHeight();
    content.x = (w - content.width() * content.xScale) * 0.5;
    content.y = y.value_or((h - content.height() * content.yScale) * 0.5);
    content.data()["ox"] = content.x;
    content.data()["oy"] = content.y;
    content.data()["os"] = content.xScale;
}

// Works in the slider's frame, hence row_->y is added for the clamp and taken off again for the
// page's own y. With the row at 0, a screen 768 high and limits 100 and 700, content 800 high
// shrinks by 0.75 to 600; centred it would start at 84, so it moves to 100. Needs top below bottom
// in value; the shrink comes first so that the clamp's upper limit does not fall under its lower
// one.
void Slider::fitPagesBetween(double top, double bottom) {
    for (const auto& c : contents_) {
        engine::Group& content = *c;
        const double shrink = std::min(1.0, (bottom - top) / (content.height() * content.yScale));
        content.xScale *= shrink;
        content.yScale *= shrink;
        const double height = content.height() * content.yScale;
        const double centred = row_->y + (screenHeight() - height) * 0.5;
        centreContent(content, std::clamp(centred, top, bottom - height) - row_->y);
    }
}

double Slider::dotsTop() const { return dotsRow_->y + dotsRow_->localBounds().yMin * dotsRow_->yScale; }

void Slider::buildDots() {
    dotsRow_ = engine::newGroup(this);
    dotsRow_->name = "slider-dots";
    for (int i = 1; i <= pageCount(); ++i) {
        auto dot = std::make_shared<Dot>();
        dotsRow_->insert(dot);
        dot->name = "slider-dot-" + std::to_string(i);
        dot->active = frameButton("pg-active", dot.get());
        dot->active->y = -1.5;
        dot->active->isVisible = false;
        dot->inactive = frameButton("pg-inactive", dot.get());
        // Measured once the pictures are in, as an empty group has no width. Dots 20 wide with a
        // gap of 10 stand at 0, 30 and 60.
        dot->x = (i - 1) * (dot->width() + opts_.pagination_padding);
        dotListeners_.push_back(engine::addTouchListener(*dot, [this, i](engine::TouchEvent& e) {
            return onDotTouch(i, e);
        }));
        dots_.push_back(std::move(dot));
    }
    dotMarks_.resize(dots_.size());
    // Centred before placeArrows adds the arrows to this row; afterwards its width would count
    // them too and the dots would sit off centre.
    dotsRow_->x = (screenWidth() - dotsRow_->width()) * 0.5;
    dotsRow_->y = screenHeight() - 2 * dotsRow_->height() - 15;
}

void Slider::placeArrows() {
    const double w = screenWidth();
    prev_ = frameButton("pg-prev", dotsRow_.get());
    next_ = frameButton("pg-next", dotsRow_.get());
    prev_->name = "slider-prev";
    next_->name = "slider-next";
    for (auto* arrow : {prev_.get(), next_.get()}) arrow->xScale = arrow->yScale = kArrowScale;
    // Both layouts are in the dots row's frame. In peek mode the right arrow follows the number of
    // pages (170 for five); otherwise the arrows' distance follows the screen's width.
    if (opts_.showNext) {
        prev_->x = -prev_->width();
        prev_->y = 0.25 * prev_->height();
        next_->x = 34.0 * pageCount();
        next_->y = 0.25 * next_->height();
        dotsRow_->x += 20;
    } else {
        prev_->x = -0.25 * w;
        prev_->y = -0.25 * prev_->height();
        next_->x = 0.25 * w + 30;
        next_->y = -0.25 * next_->height();
    }
    // An arrow turns the page when a touch that began on it ends on it.
    prev_->setTouch([this](engine::TouchEvent& e) {
        // Returning false lets a drag that merely passes over the arrow carry on to the row.
        if (!ownsTouch(prevMark_, e)) return false;
        if (e.phase == engine::TouchPhase::Ended) prevSlide();
        return true;
    });
    next_->setTouch([this](engine::TouchEvent& e) {
        if (!ownsTouch(nextMark_, e)) return false;
        if (e.phase == engine::TouchPhase::Ended) nextSlide();
        return true;
    });
}

void Slider::jumpToSlide(int page, std::optional<double> time) {
    if (page < 1 || page > pageCount()) {
        engine::logLine("Slider: no page " + std::to_string(page) + " of " + std::to_string(pageCount()) +
                        "; staying within the row");
        // Needs at least one page, which construct ensures.
        page = std::clamp(page, 1, pageCount());
    }
    const double t = time.value_or(opts_.slideTime);
    engine::TweenManager& tweens = engine::rt().tweens();
    // Must rise before the cancel: the old tween's onCancel then finds a newer number and leaves
    // the row where it is, so the new tween starts from there without a jump.
    const int turn = ++rowTurns_;  // the tween replaced below is not cancelled from outside
    if (rowTween_) tweens.cancel(rowTween_);
    engine::TweenOptions o;
    o.time = t;
    o.easing = engine::easing::outExpo;
    o.set("x", -screenWidth() * (page - 1));
    // Someone else cancelling every tween (a scene's hide) must not leave the row between
    // pages; a drag that stops the tween takes the row over itself.
    o.onCancel = [me = weakSelf<Slider>(), turn, page] {
        const auto s = me.lock();
        if (s && !s->isRemoved() && !s->dragging_ && s->rowTurns_ == turn) s->row_->x = -screenWidth() * (page - 1);
    };
    rowTween_ = tweens.to(row_, std::move(o));

    // Set now, not at the tween's end, so a second tap during the turn counts on from the page
    // being turned to.
    current_ = page;
    for (auto& d : dots_) d->deactivate();
    dots_[page - 1]->activate();
    showArrowsFor(page);
    if (opts_.showNext) peekAround(page, t);
}

void Slider::showArrowsFor(int page) {
    prev_->isVisible = true;
    next_->isVisible = true;
    if (page == 1)
        prev_->isVisible = false;
    else if (page == pageCount())
        next_->isVisible = false;
}

// Moves just the page and its direct neighbours. Targets come from the stored resting place, not
// from where the content is now, so repeated turns don't add up. Neighbours take half the time:
// 250 ms for a turn of 500.
void Slider::peekAround(int page, double time) {
    const double w = screenWidth();
    const auto origin = [](const engine::Group& c, const char* key) { return c.data().value(key, 0.0); };
    if (page < pageCount()) {
        // The vector starts at 0, so contents_[page] is the next page and contents_[page - 2] the
        // previous one: for page 2 of 3, indices 2 and 0.
        engine::Group& c = *contents_[page];
        tweenContent(c, origin(c, "ox") - 0.25 * w, origin(c, "oy") + 0.25 * c.height(), kPeekScale, time * 0.5,
                     engine::easing::outCirc);
    }
    if (page > 1) {
        engine::Group& c = *contents_[page - 2];
        tweenContent(c, origin(c, "ox") + 0.45 * w, origin(c, "oy") + 0.25 * c.height(), kPeekScale, time * 0.5,
                     engine::easing::outCirc);
    }
    engine::Group& c = *contents_[page - 1];
    tweenContent(c, origin(c, "ox"), origin(c, "oy"), c.data().value("os", 1.0), time, engine::easing::outExpo);
    // The neighbours are pulled over this page's area, so its group must be drawn above theirs.
    if (c.parent()) c.parent()->toFront();
}

void Slider::turnTo(int page) {
    current_ = page;
    jumpToSlide(current_, opts_.slideTime);
    Sound::play("swipe");
}

// On the last page this turns to the same page again, which brings back a row dragged past its
// end; prevSlide does the same at the first.
void Slider::nextSlide() { turnTo(std::min(current_ + 1, pageCount())); }

void Slider::prevSlide() { turnTo(std::max(current_ - 1, 1)); }

// The row follows one touch at a time. Its end is heard wherever the finger is lifted (over the
// dots, the header, off the screen), so the row never stays between two pages.
void Slider::onRowTouch(const engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Began && !dragging_) beginDrag(e);
    if (e.phase != engine::TouchPhase::Moved || !dragging_ || e.id != dragId_) return;
    // Adds the step since the last event instead of placing the row from startX_, so a row caught
    // between two pages goes on from where it is.
    row_->x += e.x - previousX_;
    previousX_ = e.x;
    // Only a drag to the left stops a page tween that is still running.
    if (startX_ - e.x > opts_.sensitivity && rowTween_) engine::rt().tweens().cancel(rowTween_);
}

void Slider::beginDrag(const engine::TouchEvent& e) {
    startX_ = previousX_ = e.x;
    // Until endDrag clears this, a second finger can neither start a drag nor move the row.
    dragging_ = true;
    dragId_ = e.id;
    engine::rt().input().whenTouchEnds(e.id, [me = weakSelf<Slider>()](const engine::TouchEvent& last) {
        if (const auto slider = me.lock(); slider && !slider->isRemoved()) slider->endDrag(last);
    });
}

void Slider::endDrag(const engine::TouchEvent& e) {
    // Judged by the finger's total travel, not the row's. With a sensitivity of 40, from 500 to
    // 455 is -45 and turns to the next page; from 500 to 460 is exactly -40 and settles back on
    // the current one.
    const double d = e.x - startX_;
    if (d < -opts_.sensitivity) {
        nextSlide();
        Sound::play("swipe");
    } else if (d > opts_.sensitivity) {
        prevSlide();
        Sound::play("swipe");
    } else {
        jumpToSlide(current_);
    }
    if (e.phase == engine::TouchPhase::Cancelled) jumpToSlide(current_);
    engine::rt().input().setFocus(nullptr, e.id);
    dragging_ = false;
}

bool Slider::onDotTouch(int page, const engine::TouchEvent& e) {
    if (!ownsTouch(dotMarks_[page - 1], e)) return false;
    if (e.phase != engine::TouchPhase::Ended) return true;
    // Half a slideTime for each page of distance, at most one whole: with 500, a neighbour takes
    // 250 ms, two or more pages 500, and the current page's own dot 0.
    const double t = std::min(std::abs(current_ - page) * opts_.slideTime * 0.5, opts_.slideTime);
    dots_[page - 1]->activate();
    jumpToSlide(page, t);
    Sound::play("swipe");
    return true;
}

double Slider::getMinHeight() const { return contents_.front()->contentBounds().yMin; }

double Slider::getMaxHeight() const { return contents_.front()->contentBounds().yMax; }

void Slider::cleanUp() {
    // Listener i belongs to dot i, as buildDots adds both in the same pass. Clearing the list lets
    // a second call skip the dots.
    for (std::size_t i = 0; i < dotListeners_.size(); ++i) dots_[i]->removeEventListener(dotListeners_[i]);
    dotListeners_.clear();
    prev_->clean();
    next_->clean();
}

std::shared_ptr<Slider> construct(std::optional<Options> options) {
    if (!options || options->images.empty()) {
        engine::logLine("invalid slider config");
        return nullptr;
    }
    // One null page refuses the whole slider, as the methods use the contents unchecked. Callers
    // must be ready for a null result.
    for (const auto& content : options->images)
        if (!content) {
            engine::logLine("invalid slider config");
            return nullptr;
        }
    auto slider = std::make_shared<Slider>();
    engine::placeNew(slider, nullptr);
    slider->opts_ = std::move(*options);
    // Read from opts_, since the options passed in have just been moved from.
    slider->contents_ = slider->opts_.images;
    // Comes after a shared_ptr owns the slider, because jumpToSlide takes a weak reference to it,
    // and after contents_ is filled, because pages and dots are made from its size.
    slider->build();
    return slider;
}

}  // namespace Classes::Graphics::Slider
