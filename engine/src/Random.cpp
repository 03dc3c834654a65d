/*
 * Draws uniform numbers from the engine's raw output; range() builds on unit(), so a call to
 * either takes one engine value.
 */
#include "engine/Random.hpp"

#include <cmath>
#include <utility>

namespace engine {

double Random::unit() {
    // 53 random bits -> [0, 1)
    return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
}

long long Random::range(double lo, double hi) {
    auto a = static_cast<long long>(std::trunc(lo));
    auto b = static_cast<long long>(std::trunc(hi));
    if (a > b) std::swap(a, b);
    // Both ends count: range(1, 6) has a span of 6 and gives 1 to 6.
    const auto span = static_cast<unsigned long long>(b - a) + 1ULL;
    return a + static_cast<long long>(static_cast<unsigned long long>(unit() * static_cast<double>(span)) % span);
}

}  // namespace engine
