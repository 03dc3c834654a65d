#pragma once
// A row of full-screen pages shown one at a time: the finger drags the row sideways and a
// release far enough to either side turns to the next or previous page; a row of page dots with
// two arrows below the pages shows where the child is and jumps on a tap.
#include <memory>
#include <optional>
#include <vector>

#include "Classes/Graphics/Button.hpp"
#include "engine/Display.hpp"
#include "engine/Input.hpp"
#include "engine/Tween.hpp"

namespace Classes::Graphics::Slider {

struct Options {
    std::vector<std::shared_ptr<engine::Group>> images;  // page contents, in page order
    double sensitivity = 40;        // drag distance a release must exceed to turn the page
    double slideTime = 500;         // ms of a page tween
    double pagination_padding = 10; // gap between two dots
    double slideTopPadding = 0;     // y of the page row
    bool showNext = false;          // peek mode: the neighbours show shrunken beside the page
};

// One page dot: the active picture (hidden at first) under the inactive one.
class Dot : public engine::Group {
public:
    std::shared_ptr<Button::SheetButton> active, inactive;
    void activate();
    void deactivate();
    bool isActive() const { return active && active->isVisible; }
};

class Slider : public engine::Group {
public:
    // Turns to page i (1-based) over `time` ms (slideTime when absent).
    void jumpToSlide(int page, std::optional<double> time = std::nullopt);
    // The next or previous page (kept within the row), with the paging sound.
    void nextSlide();
    void prevSlide();
    // The top and the bottom of the first page's content on screen.
    double getMinHeight() const;
    double getMaxHeight() const;
    // Takes the dots' and the arrows' touch listeners away; the row keeps its drag.
    void cleanUp();
    // Keeps every page between two heights of the slider's frame: a page too tall for the room
    // shrinks to fit it, and a page that would cross either line moves inside. A page that is
    // already clear of both stays as it is.
    void fitPagesBetween(double top, double bottom);
    // The top of the dots row with its arrows, in the slider's frame.
    double dotsTop() const;

    int currentPage() const { return current_; }
    // The row is on its way to a page (a page tween runs).
    bool isTurning() const { return rowTween_ && rowTween_->isActive(); }
    int pageCount() const { return static_cast<int>(contents_.size()); }
    const Options& options() const { return opts_; }
    engine::Group* row() const { return row_.get(); }
    engine::Group* dotsRow() const { return dotsRow_.get(); }
    Dot* dot(int page) const;  // 1-based; null out of range
    Button::SheetButton* prevArrow() const { return prev_.get(); }
    Button::SheetButton* nextArrow() const { return next_.get(); }
    engine::Group* content(int page) const;  // 1-based; null out of range

private:
    friend std::shared_ptr<Slider> construct(std::optional<Options> options);
    void build();
    void buildPages();
    void centreContent(engine::Group& content, std::optional<double> y = std::nullopt);
    void buildDots();
    void placeArrows();
    void showArrowsFor(int page);
    void peekAround(int page, double time);
    void onRowTouch(const engine::TouchEvent& e);
    bool onDotTouch(int page, const engine::TouchEvent& e);
    void beginDrag(const engine::TouchEvent& e);
    void endDrag(const engine::TouchEvent& e);
    void turnTo(int page);

    Options opts_;
    std::vector<std::shared_ptr<engine::Group>> contents_;
    std::shared_ptr<engine::Group> row_, dotsRow_;
    std::vector<std::shared_ptr<Dot>> dots_;
    std::vector<engine::TouchMark> dotMarks_;
    std::shared_ptr<Button::SheetButton> prev_, next_;
    engine::TouchMark prevMark_, nextMark_;
    std::vector<engine::ListenerId> dotListeners_;
    engine::TweenHandle rowTween_;
    int rowTurns_ = 0;  // counts the row's page tweens
    int current_ = 1;
    bool dragging_ = false;
    int dragId_ = 0;  // the touch the row follows
    double startX_ = 0, previousX_ = 0;
};

// The slider group; without options (or with no pages) one log line and nothing.
std::shared_ptr<Slider> construct(std::optional<Options> options);

}  // namespace Classes::Graphics::Slider
