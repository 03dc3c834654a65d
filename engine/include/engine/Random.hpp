#pragma once
// The one app-wide random generator; seedable, so every run can be repeated.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { this->seed(seed); }
    void seed(std::uint64_t s) { engine_.seed(s); }

    // A real number in [0, 1).
    double unit();
    // A whole number from lo to hi, both included; bounds that are not whole numbers are
    // first cut toward zero (1.5..2.5 draws 1 or 2; -2.5 counts as -2). lo > hi swaps them.
    long long range(double lo, double hi);
    // A whole number from 1 to n.
    long long range(double n) { return range(1, n); }

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
