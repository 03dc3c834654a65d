#pragma once
// What a picture recipe draws on: a cairo context whose unit is one content unit, the box to
// draw into, and a random source seeded from the frame's name so that every run draws the
// same picture.
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "Manifest.hpp"

namespace assetgen {

struct Color {
    double r = 0, g = 0, b = 0, a = 1;

    static Color hex(uint32_t rgb, double alpha = 1) {
        return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
    }
    Color mix(const Color& o, double t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
    Color lighter(double t) const { return mix({1, 1, 1, a}, t); }
    // Darker and a little toward plum: outlines stay soft instead of going black.
    Color darker(double t) const { return mix({0.22, 0.12, 0.30, a}, t); }
    Color alpha(double na) const { return {r, g, b, na}; }
};

struct Box {
    double x = 0, y = 0, w = 0, h = 0;

    double cx() const { return x + w / 2; }
    double cy() const { return y + h / 2; }
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    double minSide() const { return std::min(w, h); }
    Box inset(double d) const { return inset(d, d); }
    Box inset(double dx, double dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
    // A part of this box given in fractions of it: sub(0.5, 0, 0.5, 1) is the right half.
    Box sub(double fx, double fy, double fw, double fh) const { return {x + w * fx, y + h * fy, w * fw, h * fh}; }
    // The largest box of aspect w:h centred in this one.
    Box fit(double aw, double ah) const {
        double s = std::min(w / aw, h / ah);
        return {cx() - aw * s / 2, cy() - ah * s / 2, aw * s, ah * s};
    }
    Box square() const { return fit(1, 1); }
    static Box around(double cx, double cy, double w, double h) { return {cx - w / 2, cy - h / 2, w, h}; }
};

// A drawing's own coordinates: a design space of w x h (say 100 x 100) fitted, centred and
// uniformly scaled into a box, optionally mirrored left to right. Characters are drawn once
// in their design space and then placed anywhere at any size.
struct Space {
    Space(Box target, double w, double h, bool mirror = false)
        : box(target.fit(w, h)), k(box.w / w), designW(w), mirrored(mirror) {}

    double X(double x) const { return mirrored ? box.x + (designW - x) * k : box.x + x * k; }
    double Y(double y) const { return box.y + y * k; }
    double S(double v) const { return v * k; }
    // A box given in design units (mirrored as a whole when the space is).
    Box at(double x, double y, double w, double h) const {
        return {mirrored ? X(x + w) : X(x), Y(y), S(w), S(h)};
    }
    Box box;
    double k;
    double designW;
    bool mirrored;
};

// A small, fast generator with a fixed algorithm (splitmix64), so pictures do not change
// with the standard library.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}
    uint64_t next() {
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    double uniform() { return (next() >> 11) * (1.0 / 9007199254740992.0); }
    double uniform(double a, double b) { return a + (b - a) * uniform(); }
    int range(int a, int b) { return a + static_cast<int>(next() % static_cast<uint64_t>(b - a + 1)); }

private:
    uint64_t state_;
};

uint64_t hashText(const std::string& s);

class Canvas {
public:
    Canvas(cairo_t* cr, Box box, Size full, std::string name, double scale)
        : cr_(cr), box_(box), full_(full), name_(std::move(name)), scale_(scale), random_(hashText(name_)) {}

    cairo_t* cr() const { return cr_; }
    // Where the art goes, in units: the packed region inside the untrimmed box.
    const Box& box() const { return box_; }
    // The untrimmed box, from (0, 0).
    Size full() const { return full_; }
    const std::string& name() const { return name_; }
    // Pixels per unit: 1 for the base picture, 2 for the "-hd" twin.
    double scale() const { return scale_; }
    Random& random() { return random_; }

private:
    cairo_t* cr_;
    Box box_;
    Size full_;
    std::string name_;
    double scale_;
    Random random_;
};

// Saves the cairo state for a scope.
class Saved {
public:
    explicit Saved(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
    ~Saved() { cairo_restore(cr_); }
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

private:
    cairo_t* cr_;
};

inline void setColor(cairo_t* cr, const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

}  // namespace assetgen
