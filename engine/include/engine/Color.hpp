/*
 * A plain value type for tints: four floats, opaque white unless set, built from constants, 0..255
 * integers or hex text.
 */
#pragma once
// Colours as components 0..1.
#include <optional>
#include <string_view>

namespace engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    // Inputs are not clamped: 51 gives 0.2, but 510 gives 2, outside the range.
    static constexpr Color rgb255(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    // "rrggbb" or "rrggbbaa"; nothing for anything else.
    static std::optional<Color> fromHex(std::string_view hex);

    // White leaves the other colour unchanged; two alphas of 0.5 give 0.25.
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

}  // namespace engine
