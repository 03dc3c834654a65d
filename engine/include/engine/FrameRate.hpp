#pragma once
// The frames per second the app is reaching: the mean wall time of the recent frames, turned
// into a rate and capped at 60, the rate of the fixed step. The real-time loop notes each
// frame's wall time; a headless run notes nothing and reads 60. A test fixes the reading.
#include <array>
#include <cstddef>
#include <optional>

namespace engine {

class FrameRate {
public:
    static constexpr double kCap = 60;
    static constexpr std::size_t kWindow = 30;  // frames in the mean: half a second at full speed

    // The wall time one frame took, in ms; a time of 0 or less is not a measure and is dropped.
    void noteFrame(double wallMs);
    // Frames per second, above 0 and at most 60; 60 until a frame has been noted.
    double fps() const;
    // A fixed reading (tests): fps() gives `rate` (capped at 60) until cleared with nullopt.
    void setFixed(std::optional<double> rate) { fixed_ = rate; }

private:
    std::array<double, kWindow> samples_{};
    std::size_t count_ = 0, next_ = 0;
    double sum_ = 0;
    std::optional<double> fixed_;
};

}  // namespace engine
