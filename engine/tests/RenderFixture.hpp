#pragma once
// Fixtures for drawing tests: a temporary resource folder with pictures written on demand, a
// runtime over it, and a headless renderer whose frame can be probed pixel by pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Display.hpp"
#include "engine/Render.hpp"
#include "TempFolder.hpp"
#include "engine/Runtime.hpp"

namespace engine::test {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Rgba&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
// Every channel within `tolerance` of the expected one (alpha ignored: the screen is opaque).
inline ::testing::AssertionResult near(const Rgba& actual, const Rgba& expected, int tolerance) {
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel " << actual << ", expected " << expected << " within " << tolerance;
}

// Writes a PNG of w x h pixels, straight alpha, coloured by `at(x, y)`.
void writePng(const std::string& path, int w, int h, const std::function<Rgba(int, int)>& at);
inline void writeSolidPng(const std::string& path, int w, int h, Rgba c) {
    writePng(path, w, h, [c](int, int) { return c; });
}

// A runtime over a temporary resource folder, with the content area equal to the screen and
// the default anchor top-left (restored afterwards).
class RuntimeFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A new runtime with another screen or content area (drops the renderer first).
    void makeRuntime(int pixelWidth, int pixelHeight, double contentWidth, double contentHeight);

    TempFolder resources;
    std::unique_ptr<engine::Runtime> runtime;
    engine::Vec2 savedAnchor{};
};

// The same with a headless renderer. No GL context is a failure: this machine has Mesa.
class RenderFixture : public RuntimeFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    void makeRenderer(int pixelWidth, int pixelHeight, int samples = 0);
    // Draws the stage and keeps the frame for probes.
    void render();
    Rgba pixel(int x, int y) const;
    // How many pixels of the frame are within `tolerance` of `c`.
    int countNear(Rgba c, int tolerance) const;

    std::unique_ptr<engine::Renderer> renderer;
    std::vector<std::uint8_t> frame;
    int width = 0, height = 0;
};

}  // namespace engine::test
