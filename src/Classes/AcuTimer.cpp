/*
 * Counts game time from frame callbacks and writes it on a plate as minutes and seconds. While
 * listening, each frame adds its weighted length to a running total, which the getters read.
 * Stopping or pausing removes the listener; start forgets the last frame's time, while resume
 * keeps it and subtracts the pause instead.
 */
#include "Classes/AcuTimer.hpp"

#include <algorithm>
#include <cmath>

#include "Classes/Timer.hpp"
#include "engine/Runtime.hpp"

namespace Classes::AcuTimer {

std::string secondsToMinutes(double seconds) { return Timer::secondsToMinutes(seconds); }

void Clock::frame(double nowMs) {
    if (previousFrame_) lastFrameMs_ = nowMs - *previousFrame_;
    previousFrame_ = nowMs;
    const double rate = engine::rt().frameRate().fps();
    // At 30 fps a 40 ms frame adds 20 ms. The floor at zero keeps a pause longer than the counted
    // time from making the total negative.
    accumulated_ = std::max(0.0, accumulated_ + (lastFrameMs_ - pauseMs_) * rate / 60);
    pauseMs_ = 0;
    Timer::showOnPlate(*digits, secondsToMinutes(std::floor(accumulated_ / 1000)));
}

void Clock::listen() {
    if (frames_) return;
    // The listener holds the clock weakly, so it does not keep the clock alive.
    frames_ = engine::rt().addFrameListener([weak = weakSelf<Clock>()](double nowMs) {
        if (const auto c = weak.lock(); c && !c->isRemoved()) c->frame(nowMs);
    });
}

void Clock::unlisten() {
    if (frames_) engine::rt().removeFrameListener(frames_);
    frames_ = 0;
}

void Clock::start() {
    if (running_) return;
    previousFrame_.reset();  // the time since a stop is not counted
    lastFrameMs_ = 0;
    listen();
    running_ = true;
}

void Clock::pause() {
    pausedAt_ = engine::rt().now();
    unlisten();
}

void Clock::resume() {
    // The next frame's length is measured from before the pause, so the pause is taken off there:
    // frames at 1000 and 5020 around a 4000 ms pause count as 20 ms.
    pauseMs_ = engine::rt().now() - pausedAt_;
    listen();
}

void Clock::stop() {
    unlisten();
    running_ = false;
}

void Clock::stopWithoutUpdate() {
    unlisten();
    lastFrameMs_ = accumulated_ = pauseMs_ = 0;
}

double Clock::get_time() const { return std::floor(accumulated_ / 1000); }
double Clock::get_timeflat() const { return accumulated_ / 1000; }
double Clock::get_actualtimeflat() const { return accumulated_; }

void Clock::reset() { lastFrameMs_ = accumulated_ = pauseMs_ = 0; }

void Clock::clean() { unlisten(); }

std::shared_ptr<Clock> construct(std::optional<double>) {
    auto c = std::make_shared<Clock>();
    engine::placeNew(c, nullptr);
    c->digits = Timer::buildPlate(*c, "Roboto-Regular.ttf");
    return c;
}

}  // namespace Classes::AcuTimer
