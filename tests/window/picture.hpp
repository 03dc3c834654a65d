#pragma once
// Pictures as the real-window test sees them: RGB rows read from a PNG or from the X server,
// compared with a tolerance, whole or scaled into a letter-box.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace windowtest {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;  // top row first

    const std::uint8_t* at(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
    bool empty() const { return rgb.empty(); }
    // The mean of every channel of every pixel (0 is black).
    double meanLevel() const;
    // The part inside `r` (which must lie within the picture).
    Picture crop(const Rect& r) const;
    // Shrunk (or grown) to w x h by averaging the source pixels each target pixel covers.
    Picture resized(int w, int h) const;
};

std::optional<Picture> loadPng(const std::string& path);
bool savePng(const Picture& p, const std::string& path);

// How far one picture is from another of the same size.
struct Difference {
    double meanLevels = 0;    // mean absolute difference per channel
    double offShare = 0;      // share of pixels with a channel off by more than the tolerance
    std::string text() const;
};
// Pixels inside `ignore` (when given) are left out.
Difference compare(const Picture& a, const Picture& b, int tolerance, std::optional<Rect> ignore = std::nullopt);

}  // namespace windowtest
