#include "engine/Value.hpp"

#include <cmath>
#include <cstdint>

namespace engine {

std::optional<long long> wholeNumberIn(const Value& v, long long lo, long long hi) {
    if (v.is_number_unsigned()) {
        const std::uint64_t n = v.get<std::uint64_t>();
        if (hi < 0 || n > static_cast<std::uint64_t>(hi)) return std::nullopt;
        const auto whole = static_cast<long long>(n);
        return whole >= lo ? std::optional<long long>(whole) : std::nullopt;
    }
    if (v.is_number_integer()) {
        const std::int64_t n = v.get<std::int64_t>();
        return n >= lo && n <= hi ? std::optional<long long>(n) : std::nullopt;
    }
    if (!v.is_number_float()) return std::nullopt;
    const double d = v.get<double>();
    // Compared as doubles first, so that nothing out of range is ever converted (2^63 is not a
    // long long, though it compares equal to the largest one as a double).
    constexpr double kBeyondWhole = 9.2e18;
    if (!(d >= static_cast<double>(lo) && d <= static_cast<double>(hi)) || d != std::floor(d) ||
        std::fabs(d) >= kBeyondWhole)
        return std::nullopt;
    const auto whole = static_cast<long long>(d);
    return whole >= lo && whole <= hi ? std::optional<long long>(whole) : std::nullopt;
}

}  // namespace engine
