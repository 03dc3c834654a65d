/*
 * Does the pixel work of the window tests on pictures held as rows of 8-bit RGB without padding.
 * loadPng() brings a file into that one layout, so cropping, scaling and comparing need not look
 * at formats. compare() reduces two pictures to a mean and a share, against which callers set
 * their own limits.
 */
#include "picture.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace windowtest {

double Picture::meanLevel() const {
    double sum = 0;
    for (std::uint8_t v : rgb) sum += v;
    return rgb.empty() ? 0 : sum / static_cast<double>(rgb.size());
}

// Copies whole row slices without clipping, so the rectangle has to lie inside the picture.
Picture Picture::crop(const Rect& r) const {
    Picture out{r.width, r.height, {}};
    out.rgb.reserve(static_cast<std::size_t>(r.width) * r.height * 3);
    for (int y = r.y; y < r.y + r.height; ++y) out.rgb.insert(out.rgb.end(), at(r.x, y), at(r.x, y) + r.width * 3);
    return out;
}

Picture Picture::resized(int w, int h) const {
    Picture out{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 3)};
    const double sx = static_cast<double>(width) / w, sy = static_cast<double>(height) / h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Averages the source pixels that a target pixel touches. From 5 columns to 2, sx is
            // 2.5: target 0 takes columns 0 to 2 and target 1 takes 2 to 4, so column 2 counts in
            // both.
            const int x0 = static_cast<int>(x * sx), x1 = std::max(x0 + 1, static_cast<int>(std::ceil((x + 1) * sx)));
            const int y0 = static_cast<int>(y * sy), y1 = std::max(y0 + 1, static_cast<int>(std::ceil((y + 1) * sy)));
            double sum[3] = {0, 0, 0};
            int n = 0;
            for (int v = y0; v < std::min(y1, height); ++v)
                for (int u = x0; u < std::min(x1, width); ++u, ++n)
                    for (int c = 0; c < 3; ++c) sum[c] += at(u, v)[c];
            for (int c = 0; c < 3; ++c)
                out.rgb[(static_cast<std::size_t>(y) * w + x) * 3 + c] = static_cast<std::uint8_t>(std::lround(sum[c] / std::max(n, 1)));
        }
    return out;
}

std::optional<Picture> loadPng(const std::string& path) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return std::nullopt;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(raw);
    if (!s) return std::nullopt;
    Picture p{s->w, s->h, std::vector<std::uint8_t>(static_cast<std::size_t>(s->w) * s->h * 3)};
    // Copied row by row because the surface's pitch may be larger than three bytes per pixel.
    for (int y = 0; y < s->h; ++y)
        std::copy_n(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch, s->w * 3, &p.rgb[static_cast<std::size_t>(y) * s->w * 3]);
    SDL_FreeSurface(s);
    return p;
}

bool savePng(const Picture& p, const std::string& path) {
    // The surface uses these bytes in place and wants them writable, so the copy must live until
    // the surface is freed.
    std::vector<std::uint8_t> copy = p.rgb;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), p.width, p.height, 24, p.width * 3, SDL_PIXELFORMAT_RGB24);
    const bool ok = s && IMG_SavePNG(s, path.c_str()) == 0;
    if (s) SDL_FreeSurface(s);
    return ok;
}

std::string Difference::text() const {
    char buf[96];
    std::snprintf(buf, sizeof buf, "mean difference %.2f levels, %.2f%% of the pixels off", meanLevels, offShare * 100);
    return buf;
}

Difference compare(const Picture& a, const Picture& b, int tolerance, std::optional<Rect> ignore) {
    Difference d;
    if (a.width != b.width || a.height != b.height) {
        // Pictures of different sizes get the worst values, so they fail a limit below those
        // instead of being read out of bounds.
        d.meanLevels = 255, d.offShare = 1;
        return d;
    }
    double sum = 0;
    long off = 0, counted = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            if (ignore && ignore->contains(x, y)) continue;
            int worst = 0;
            for (int c = 0; c < 3; ++c) {
                const int diff = std::abs(a.at(x, y)[c] - b.at(x, y)[c]);
                sum += diff;
                worst = std::max(worst, diff);
            }
            // The worst channel decides: with tolerance 48, differences of 10, 60 and 0 make the
            // pixel off and add 70 to the sum.
            off += worst > tolerance;
            ++counted;
        }
    // With no pixel counted, as when the ignored box covers everything, this avoids dividing by
    // zero.
    if (counted == 0) return d;
    d.meanLevels = sum / (3.0 * counted);
    d.offShare = static_cast<double>(off) / counted;
    return d;
}

}  // namespace windowtest
