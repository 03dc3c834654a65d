#pragma once
// The medal kit's counting-up clock that adds game time frame by frame: each frame's wall
// length weighted by the frame rate against 60, pauses left out. The same plate as
// Classes::Timer, in Roboto Regular. A start after stop leaves the stopped interval out.
#include <memory>
#include <optional>
#include <string>

#include "Classes/TextUtils.hpp"
#include "engine/Display.hpp"
#include "engine/Events.hpp"

namespace Classes::AcuTimer {

std::string secondsToMinutes(double seconds);

class Clock : public engine::Group {
public:
    std::shared_ptr<TextUtils::Label> digits;

    void start();
    void pause();
    // Callers pair it with a pause: without one the count drops to zero.
    void resume();
    void stop();
    void stopWithoutUpdate();
    void updateWithValue(double) {}
    double get_time() const;           // whole seconds
    double get_timeflat() const;       // seconds with fractions
    double get_actualtimeflat() const;  // game ms
    void reset();
    void clean();
    bool isRunning() const { return running_; }

private:
    void frame(double nowMs);
    void listen();
    void unlisten();

    bool running_ = false;
    double accumulated_ = 0, lastFrameMs_ = 0, pausedAt_ = 0, pauseMs_ = 0;
    std::optional<double> previousFrame_;
    engine::ListenerId frames_ = 0;
};

// The argument has no effect.
std::shared_ptr<Clock> construct(std::optional<double> ignored = std::nullopt);

}  // namespace Classes::AcuTimer
