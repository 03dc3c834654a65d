/*
 * Turns 6 or 8 hex digits, in either case, into channels from 0 to 1; other input gives nullopt.
 */
#include "engine/Color.hpp"

namespace engine {
namespace {
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<Color> Color::fromHex(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // With 6 digits the fourth part stays 1.
    float parts[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = hexDigit(hex[i]), lo = hexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // "80" gives (8 * 16 + 0) / 255, about 0.502.
        parts[i / 2] = (hi * 16 + lo) / 255.f;
    }
    return Color{parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace engine
