#pragma once
// Milliseconds since start and the wall clock. In tests both are simulated and only move by
// advance(); in the app the frame loop advances them by the fixed step.
#include <cstdint>

namespace engine {

class Clock {
public:
    static constexpr double kFrameMs = 1000.0 / 60.0;

    // Milliseconds since the app started.
    double now() const { return nowMs_; }
    // Whole seconds of the wall clock (seconds since 1970).
    std::int64_t wallSeconds() const { return wallStartSeconds_ + static_cast<std::int64_t>(nowMs_ / 1000.0); }
    void setWallStart(std::int64_t seconds) { wallStartSeconds_ = seconds; }
    void advance(double ms) { nowMs_ += ms; }
    // For readers that follow the clock without holding it (input's tap timing).
    const double* nowSource() const { return &nowMs_; }

private:
    double nowMs_ = 0;
    std::int64_t wallStartSeconds_ = 1'700'000'000;
};

}  // namespace engine
