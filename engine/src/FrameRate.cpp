/*
 * Turns frame durations in milliseconds into a rate averaged over the last kWindow samples, with a
 * running sum kept beside a ring of them.
 */
#include "engine/FrameRate.hpp"

#include <algorithm>

namespace engine {

void FrameRate::noteFrame(double wallMs) {
    // Written as a negation so that NaN, which would spoil the sum for good, is refused too.
    if (!(wallMs > 0)) return;
    if (count_ == kWindow) sum_ -= samples_[next_];
    else ++count_;
    samples_[next_] = wallMs;
    sum_ += wallMs;
    next_ = (next_ + 1) % kWindow;
}

double FrameRate::fps() const {
    if (fixed_) return std::clamp(*fixed_, 1e-9, kCap);
    if (count_ == 0) return kCap;
    return std::min(kCap, 1000.0 * static_cast<double>(count_) / sum_);
}

}  // namespace engine
