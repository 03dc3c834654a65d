/*
 * Counts ticks up from zero and shows the starting length less that count. build lays out the
 * clock, initialize starts a repeating timer, and onTick rewrites the text until the length is
 * reached; pause, resume and clean act on the timer's handle. setProgress stands apart: it scales
 * a picture held in a variable that the clocks share.
 */
#include "Classes/Common/Timer.hpp"

#include <cmath>

#include "Assets/Images/UI/UI.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/utils.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"

namespace Classes::Common::Timer {

// Weak, so it doesn't keep the picture alive; once the picture is gone, setProgress takes its
// logging branch.
std::weak_ptr<engine::DisplayObject> progress;

namespace {

// Appending rather than prefixing: GCC 12 warns falsely on "0" + std::string.
std::string leadingZero(const std::string& text) {
    std::string out = "0";
    out += text;
    return out;
}

std::string twoDigits(double seconds) {
    const std::string text = utils::numberText(seconds);
    return seconds <= 9 ? leadingZero(text) : text;
}

}  // namespace

std::string Countdown::adjustFormat(double seconds) {
    if (seconds >= 60) {
        // For 125 the minutes are 2 and the rest is 125 - 120 = 5, giving "02:05".
        const double minutes = std::floor(seconds / 60);
        return leadingZero(utils::numberText(minutes)) + ":" + twoDigits(seconds - 60 * minutes);
    }
    return "00:" + twoDigits(seconds);
}

void Countdown::setProgress(double f) {
    if (const auto picture = progress.lock())
        picture->yScale = f;
    else
        engine::logLine("Timer.setProgress: there is no progress picture to scale");
}

void Countdown::pause() {
    if (tick_) engine::rt().timers().pause(tick_);
}

void Countdown::resume() {
    if (tick_) engine::rt().timers().resume(tick_);
}

void Countdown::clean() {
    if (tick_) engine::rt().timers().cancel(tick_);
}

void Countdown::initialize() {
    // A timer with an owner runs only while the owner lives, and goes when it is removed.
    tick_ = engine::rt().timers().performWithDelay(1000, [this](engine::TimerEvent&) { onTick(); }, 0, self());
}

void Countdown::onTick() {
    ++elapsed_;
    text_->setText(adjustFormat(length_ - elapsed_));
    // An exact match, so the length must be a positive whole number: with 3 the text shows 2, 1, 0
    // and the third tick completes.
    if (elapsed_ != length_) return;
    const auto keep = self();  // a listener may remove the clock
    // Copied before the dispatch, so that the cancel below still hits this timer if a listener
    // calls initialize and tick_ changes.
    const engine::TimerHandle tick = tick_;
    dispatchEvent("onTimerComplete");
    engine::rt().timers().cancel(tick);
}

void Countdown::build(double seconds) {
    length_ = seconds;
    auto plate = Assets::Images::UI::UI().image(this, "timer");
    KitParts::setScale(*plate, 1.25);
    plate_ = plate;

    Graphics::Text::Style style = KitParts::hudTextStyle("ffffff", 0.5, 0, false);
    auto text = Graphics::Text::renderWithStyle(adjustFormat(seconds), 15 * KitParts::globalScale(), style);
    insert(text);
    text->x = plate->x + text->width() * 0.5 + 10;
    text->y = 11;
    text_ = std::move(text);
}

std::shared_ptr<Countdown> construct(double seconds) {
    auto countdown = std::make_shared<Countdown>();
    engine::placeNew(countdown, nullptr);
    countdown->build(seconds);
    return countdown;
}

}  // namespace Classes::Common::Timer
