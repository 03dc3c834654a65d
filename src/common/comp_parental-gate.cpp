/*
 * Builds a multiplication question out of display objects and turns the touches on it into one of
 * two events on the gate. construct() places the gate, builds its parts, pushes the back-key entry
 * and asks the first question. From there answer() either dispatches onComplete or goes through
 * markWrong() and two chained waits back to nextQuestion(), with busy_ holding further answers off
 * meanwhile. Callbacks that need the gate hold it weakly, so one that comes late does nothing once
 * the gate is gone.
 */
#include "common/comp_parental-gate.hpp"

#include <algorithm>

#include "AppContext.hpp"
#include "Classes/utils.hpp"
#include "engine/EasingTweens.hpp"
#include "engine/Image.hpp"
#include "engine/Input.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"
#include "engine/Text.hpp"

namespace common::comp_parental_gate {
namespace {

constexpr double kDimAlpha = 0.75;
constexpr double kPanelW = 538, kPanelH = 366, kPanelAboveMiddle = 50;
constexpr double kCloseSize = 42, kCloseRight = 10, kCloseDown = 30;
constexpr double kQuestionRight = 40, kQuestionDown = 50;
constexpr double kRowLeft = 228, kRowDown = 120, kButtonW = 92, kButtonH = 60, kButtonGap = 12;
constexpr double kMarkSize = 44;
constexpr double kPanelScale = 1.2, kPanelShiftX = -160, kPanelShiftY = -20;
constexpr double kTextSize = 56;
constexpr const char* kFont = "arial";
const engine::Color kTextGrey = engine::Color::rgb255(64, 64, 64);
// Both factors come from this range, so the products run from 16 to 81.
constexpr int kLeast = 4, kMost = 9;

std::string file(const char* name) { return std::string(kFolder) + name; }

int draw(int lo, int hi) { return static_cast<int>(engine::rt().random().range(lo, hi)); }

std::shared_ptr<engine::Text> addNumberText(engine::Group& parent, double x, double y) {
    engine::TextOptions o;
    o.font = kFont;
    o.fontSize = kTextSize;
    auto t = engine::newText(&parent, o, x, y);
    t->anchorX = t->anchorY = 0.5;
    t->setFillColor(kTextGrey);
    return t;
}

}  // namespace

Question drawQuestion() {
    Question q;
    q.a = draw(kLeast, kMost);
    // The lower bound is the first factor, which keeps a <= b: with a = 7, b is at least 7.
    q.b = draw(q.a, kMost);
    q.answers = {q.right()};
    // A product already in the list is dropped and drawn again, since equal products can come from
    // different factors: 4 x 9 and 6 x 6 both give 36, which may stand on one button only.
    while (q.answers.size() < 4) {
        const int x = draw(kLeast, kMost);
        const int product = x * draw(x, kMost);
        if (std::find(q.answers.begin(), q.answers.end(), product) == q.answers.end()) q.answers.push_back(product);
    }
    // The right product went in first; without the shuffle it would stand on the first button
    // every time.
    Classes::utils::tableShuffle(q.answers);
    return q;
}

std::shared_ptr<Gate> construct(engine::Group* parent) {
    engine::Runtime& rt = engine::rt();
    auto gate = std::make_shared<Gate>();
    engine::placeNew(gate, parent);
    gate->build(rt.content().width, rt.content().height);
    const std::weak_ptr<Gate> weak = gate;
    if (hasCtx() && ctx().backbutton)
        gate->backEntry_ = ctx().backbutton->push([weak] {
            if (auto g = weak.lock()) g->cancelNow();
        });
    // This seeds the run's generator and has to come before nextQuestion(), whose draws depend on
    // it.
    rt.random().seed(static_cast<std::uint64_t>(rt.clock().wallSeconds()));
    // Comes after build(), because showQuestion() writes into the text and the answer buttons made
    // there.
    gate->nextQuestion();
    return gate;
}

void Gate::build(double W, double H) {
    auto dim = engine::newRect(this, 0, 0, W, H);
    dim->anchorX = dim->anchorY = 0;
    dim->setFillColor(engine::Color::black());
    dim->setAlpha(kDimAlpha);
    dim->name = "gate-dim";
    dim_ = dim;
    // Weak, because the listeners sit on the gate's own children: a shared pointer in them would
    // keep the gate alive through itself.
    std::weak_ptr<Gate> weak = std::static_pointer_cast<Gate>(self());
    dimTouch_ = engine::addTouchListener(*dim_, [weak](engine::TouchEvent& e) {
        // Only the end of a touch counts, so a finger put down on the dim layer cancels nothing
        // until it lifts.
        if (e.phase != engine::TouchPhase::Ended) return false;
        if (auto g = weak.lock()) g->turnBack(kDimWaitMs);
        return true;
    });

    panel_ = engine::newGroup(this);
    const double cx = W / 2, cy = H / 2 - kPanelAboveMiddle;
    picture_ = engine::newImageRect(panel_.get(), file("parent_lock.png"), kPanelW, kPanelH);
    picture_->x = cx, picture_->y = cy;
    picture_->anchorX = picture_->anchorY = 0.5;
    picture_->name = "gate-panel";
    // The picture takes touches and taps for itself, so a press on the panel between the buttons
    // does not go on to the dim layer beneath and cancel the gate.
    engine::addTouchListener(*picture_, [](engine::TouchEvent&) { return true; });
    engine::addTapListener(*picture_, [](engine::TapEvent&) { return true; });

    close_ = engine::newImageRect(panel_.get(), file("pl_close.png"), kCloseSize, kCloseSize);
    close_->anchorX = close_->anchorY = 0.5;
    // Offsets run from the panel's centre: with W = 1024 and H = 768 the centre is (512, 334) and
    // the button sits at (791, 181), before the panel group is scaled and shifted.
    close_->x = cx + kPanelW / 2 + kCloseRight;
    close_->y = cy - kPanelH / 2 + kCloseDown;
    close_->name = "gate-close";
    closeTouch_ = engine::addTouchListener(*close_, [weak](engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Ended)
            if (auto g = weak.lock()) g->turnBack(kCloseWaitMs);
        return true;
    });
    closeTap_ = engine::addTapListener(*close_, [](engine::TapEvent&) { return true; });

    questionText_ = addNumberText(*panel_, cx + kQuestionRight, cy + kQuestionDown);
    questionText_->name = "gate-question";
    buildAnswers(*panel_, cx - kRowLeft, cy + kRowDown);

    // Scale and shift go on the whole group, after its children were placed in unscaled units, so
    // the layout numbers above keep their proportions to each other.
    panel_->xScale = panel_->yScale = kPanelScale;
    panel_->x += kPanelShiftX;
    panel_->y += kPanelShiftY;
}

void Gate::buildAnswers(engine::Group& panel, double rowX, double rowY) {
    std::weak_ptr<Gate> weak = std::static_pointer_cast<Gate>(self());
    for (std::size_t i = 0; i < 4; ++i) {
        Answer a;
        a.button = engine::newGroup(&panel);
        // The row starts one step of 92 + 12 = 104 past rowX. With rowX = cx - 228 the buttons
        // stand at cx - 124, cx - 20, cx + 84 and cx + 188.
        a.button->x = rowX + static_cast<double>(i + 1) * (kButtonW + kButtonGap);
        a.button->y = rowY;
        a.button->name = "gate-answer-" + std::to_string(i + 1);
        auto plate = engine::newImageRect(a.button.get(), file("answer-button.png"), kButtonW, kButtonH);
        plate->anchorX = plate->anchorY = 0.5;
        a.number = addNumberText(*a.button, 0, 0);
        // The mark sits on the plate's top right corner, where it does not hide the number.
        a.mark = engine::newImageRect(a.button.get(), file("button_error.png"), kMarkSize, kMarkSize);
        a.mark->anchorX = a.mark->anchorY = 0.5;
        a.mark->x = kButtonW / 2 - 6, a.mark->y = -kButtonH / 2 + 6;
        a.mark->isVisible = false;
        a.mark->setAlpha(0);
        a.mark->name = "gate-mark-" + std::to_string(i + 1);
        // The captured i is also the button's place in answers_, as one entry is pushed per pass;
        // answer() relies on that match.
        a.touch = engine::addTouchListener(*a.button, [weak, i](engine::TouchEvent& e) {
            if (e.phase != engine::TouchPhase::Ended) return false;
            if (auto g = weak.lock()) g->answer(i);
            return true;
        });
        answers_.push_back(std::move(a));
    }
}

void Gate::showQuestion() {
    questionText_->setText(std::to_string(question_.a) + " x " + std::to_string(question_.b) + " =");
    for (std::size_t i = 0; i < answers_.size(); ++i) {
        answers_[i].value = question_.answers[i];
        answers_[i].number->setText(std::to_string(answers_[i].value));
        // Takes back what markWrong() showed, so the new question starts unmarked and the next
        // fade starts from alpha 0.
        answers_[i].mark->isVisible = false;
        answers_[i].mark->setAlpha(0);
    }
}

void Gate::nextQuestion() {
    // The flag is released only here, with the next question, so touches during the fade and the
    // wait after it have no effect.
    busy_ = false;
    question_ = drawQuestion();
    showQuestion();
}

void Gate::answer(std::size_t index) {
    if (busy_ || index >= answers_.size()) return;
    // Compares values and not positions, so nobody has to remember where the shuffle put the right
    // product.
    if (answers_[index].value != question_.right()) return markWrong(index);
    // With the answer listeners gone, a further touch on a button cannot send onComplete again.
    for (auto& a : answers_) a.button->removeEventListener(a.touch);
    if (hasCtx() && ctx().backbutton) ctx().backbutton->popIfTop(backEntry_);
    dispatchEvent("onComplete");
}

void Gate::markWrong(std::size_t index) {
    busy_ = true;
    auto& mark = answers_[index].mark;
    // The mark becomes visible at alpha 0 and the tween raises it. The 200 ms fade and the 400 ms
    // wait chained to it put the next question 600 ms after the wrong answer.
    mark->isVisible = true;
    engine::TweenOptions fade;
    fade.time = kMarkMs;
    fade.set("alpha", 1);
    std::weak_ptr<Gate> weak = std::static_pointer_cast<Gate>(self());
    fade.onComplete = [weak] {
        if (auto g = weak.lock()) g->after(kNextQuestionMs, [weak] {
                if (auto again = weak.lock()) again->nextQuestion();
            });
    };
    engine::easingTweens(engine::rt()).to(mark, fade);
}

// The back-key entry comes off at the end of the wait, just before the event, so a handler of
// onCancel no longer finds it on top of the stack.
void Gate::turnBack(double waitMs) {
    std::weak_ptr<Gate> weak = std::static_pointer_cast<Gate>(self());
    after(waitMs, [weak] {
        auto g = weak.lock();
        if (!g) return;
        if (hasCtx() && ctx().backbutton) ctx().backbutton->popIfTop(g->backEntry_);
        g->dispatchEvent("onCancel");
    });
}

// The back key: the stack takes the entry off itself.
void Gate::cancelNow() { dispatchEvent("onCancel"); }

// A tween that changes no property serves as a timer: it runs out its time on the gate and then
// calls fn.
void Gate::after(double ms, std::function<void()> fn) {
    engine::TweenOptions wait;
    wait.time = ms;
    wait.onComplete = std::move(fn);
    engine::easingTweens(engine::rt()).to(self(), wait);
}

void Gate::clear() {
    if (dim_) dim_->removeEventListener(dimTouch_);
    if (close_) {
        close_->removeEventListener(closeTouch_);
        close_->removeEventListener(closeTap_);
    }
    // The answer buttons are not listed, as they leave with the panel group that holds them. The
    // casts give the list a single element type.
    for (auto* obj : {dim_.get(), picture_.get(), close_.get(), static_cast<engine::DisplayObject*>(questionText_.get()),
                      static_cast<engine::DisplayObject*>(panel_.get())})
        if (obj) obj->removeSelf();
    answers_.clear();
    // Null pointers make a second clear() skip every step above.
    dim_ = picture_ = close_ = nullptr;
    questionText_ = nullptr;
    panel_ = nullptr;
}

}  // namespace common::comp_parental_gate
