/*
 * Turns wall time into game time and shows it on a plate of digits. start() sets the zero point
 * and a repeating tick; each tick runs update(), which takes a frame-rate sample, weights the
 * elapsed seconds and redraws. The reading methods get_time and get_timeflat go through update()
 * too, so a read also adds a sample and can end a countdown. pause(), stop() and resume() work by
 * freezing or shifting the stored times, so elapsed() needs no record of the pauses.
 */
#include "Classes/Timer.hpp"

#include <cmath>
#include <cstdio>

#include "Classes/Sound/SoundControl.hpp"
#include "Classes/_____OLD___Games/LegacySettings.hpp"
#include "engine/Image.hpp"
#include "engine/Runtime.hpp"

namespace Classes::Timer {
namespace {

constexpr double kTickMs = 50;
// Indexed by step_ - 1: green at the start, then blue, then red.
const TextUtils::Colour kSteps[] = {{0, 255 / 255.0, 93 / 255.0}, {0, 170 / 255.0, 1}, {1, 64 / 255.0, 25 / 255.0}};

double now() { return engine::rt().now(); }

}  // namespace

std::string secondsToMinutes(double seconds) {
    // Minutes wrap at 60, so hours are lost: 3661 s reads "1:01".
    const long long m = static_cast<long long>(std::floor(seconds / 60)) % 60;
    const long long s = static_cast<long long>(std::floor(seconds)) % 60;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld", m, s);
    return std::string(buf + 1);
}

std::shared_ptr<TextUtils::Label> buildPlate(engine::Group& clock, const std::string& font) {
    auto plate = engine::newImageRect(&clock, "Assets/Images/UI/Timer.png", 85, 43);
    plate->anchorX = plate->anchorY = 0;
    auto digits = TextUtils::create_label("0:00", 42, kSteps[0], true, font);
    clock.insert(digits);
    digits->x = 6;
    showOnPlate(*digits, "0:00");
    return digits;
}

void showOnPlate(TextUtils::Label& digits, const std::string& text) {
    // The digits start at x = 6 and keep the same margin on the right, which leaves 73; a text 100
    // wide gets xScale 0.73.
    constexpr double kWindow = 85 - 2 * 6;
    digits.update(text);
    const double w = digits.text->width();
    digits.xScale = w > kWindow ? kWindow / w : 1;
}

double Clock::elapsed() const { return started_ ? (frozen_ ? lastReading_ : now()) - startAt_ : 0; }

void Clock::showSeconds(double seconds) { showOnPlate(*digits, secondsToMinutes(seconds)); }

double Clock::update() {
    fpsSum_ += engine::rt().frameRate().fps();
    ++fpsCount_;
    // A mean of 30 fps gives f = 0.5, so 10 s of wall time count as 5 s of game time.
    const double f = ignoreFPS ? 1 : fpsSum_ / fpsCount_ / 60;
    if (started_ && !frozen_ && !ended_) lastReading_ = now();
    const double k = std::floor(elapsed() / 1000) * f;
    if (!limit_) {
        started_ ? showSeconds(std::floor(k)) : showOnPlate(*digits, "0:00");
        return f;
    }
    const double limitSeconds = *limit_ / 1000;
    if (!started_) return showSeconds(limitSeconds), f;
    if (ended_) return showOnPlate(*digits, "0:00"), f;
    // Strictly greater: with f = 1 and a 60 s limit the plate reads 0:00 during second 60, and the
    // clock ends at 61 s.
    if (k > limitSeconds) {
        // Set before the event goes out: a listener that reads the clock re-enters update(), which
        // must take the early return above instead of sending the event again.
        ended_ = true;
        engine::Event done(kFinishedEvent);
        dispatchEvent(done);
        stopWithoutUpdate();
        showOnPlate(*digits, "0:00");
        return f;
    }
    const double left = limitSeconds - k;
    // std::max keeps the step from falling back when the mean frame rate shifts and `left` grows
    // again.
    if (left <= 30) step_ = std::max(step_, 2);
    if (left <= 10) {
        step_ = 3;
        if (!warned_) warned_ = true, Sound::play("timer10s");
    }
    digits->updateColor(kSteps[step_ - 1]);
    showSeconds(left);
    return f;
}

void Clock::start() {
    // A paused clock still counts as running, so only resume() continues it; after stop() a start
    // takes a new zero point.
    if (running_) return;
    if (tick_) engine::rt().timers().cancel(tick_);
    tick_ = engine::rt().timers().performWithDelay(kTickMs, [this](engine::TimerEvent&) { update(); }, 0, self());
    startAt_ = lastReading_ = now();
    running_ = started_ = true;
    frozen_ = false;
}

void Clock::pause() {
    if (started_ && !frozen_) lastReading_ = now();
    frozen_ = started_;
    if (tick_) engine::rt().timers().pause(tick_);
    update();
}

void Clock::resume() {
    if (!started_) return;
    // Moves the zero point past the pause: started at 1000, paused at 4000 and resumed at 9000
    // gives 6000, so elapsed() is still 3000.
    startAt_ = now() - (lastReading_ - startAt_);
    frozen_ = false;
    if (tick_) engine::rt().timers().resume(tick_);
}

void Clock::stop() {
    // The reading must be taken before frozen_ is set, since update() then shows the frozen time.
    // Unlike pause(), this clears running_.
    if (started_ && !frozen_) lastReading_ = now();
    frozen_ = started_;
    if (tick_) engine::rt().timers().pause(tick_);
    update();
    running_ = false;
}

void Clock::stopWithoutUpdate() {
    if (tick_) engine::rt().timers().pause(tick_);
}

void Clock::updateWithValue(double ms) { showSeconds(std::floor(ms / 1000)); }

double Clock::get_time() {
    const double f = update();
    // 12345 ms at f = 1 becomes 123 tenths, then 12.3.
    return std::floor(elapsed() * f / 100) / 10;
}

double Clock::get_timeflat() {
    const double f = update();
    return std::floor(elapsed() * f);
}

double Clock::get_actualtimeflat() const { return started_ ? std::floor(lastReading_ - startAt_) : 0; }

void Clock::clean() {
    if (tick_) engine::rt().timers().cancel(tick_);
    tick_ = nullptr;
}

std::shared_ptr<Clock> construct(std::optional<double> limitMs) {
    auto c = std::make_shared<Clock>();
    engine::placeNew(c, nullptr);
    c->limit_ = limitMs;
    Sound::prepare({{"timer10s", "Assets/Sounds/timer.mp3"}});
    c->digits = buildPlate(*c, old_games::settings().GLOBAL_CONFIG->fonts.Digital);
    // Needs the digits in place; before start it shows the limit, 90000 ms as "1:30".
    c->update();
    return c;
}

}  // namespace Classes::Timer
