#pragma once
// A run of the kit as the app sets it up on a screen of a given pixel size, with a headless
// renderer that draws only when a picture is taken (into build/screenshots/), and what a
// picture test reads from the pixels drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AppContext.hpp"
#include "Assets/SheetDescriptor.hpp"
#include "Classes/Graphics/Background.hpp"
#include "Classes/utils.hpp"
#include "config.hpp"
#include "engine/Render.hpp"
#include "kit/kit_sound.hpp"

namespace kittest {

namespace fs = std::filesystem;

// A picture as drawn: RGBA rows, top row first.
struct Frame {
    std::vector<std::uint8_t> rgba;
    int width = 0;
    // Mean of red, green and blue (0..255) at a point given in content units.
    double brightnessAt(const engine::ContentArea& area, double x, double y) const {
        const auto px = static_cast<std::size_t>(x * area.scale), py = static_cast<std::size_t>(y * area.scale);
        const std::uint8_t* p = &rgba[(py * static_cast<std::size_t>(width) + px) * 4];
        return (p[0] + p[1] + p[2]) / 3.0;
    }
    // The same at a screen pixel.
    double brightnessAtPixel(int px, int py) const {
        const std::uint8_t* p = pixel(px, py);
        return (p[0] + p[1] + p[2]) / 3.0;
    }
    // Contrast ratio (1..21) of white against the screen pixel, by relative luminance.
    double contrastWithWhiteAt(int px, int py) const {
        const std::uint8_t* p = pixel(px, py);
        auto linear = [](std::uint8_t v) {
            const double c = v / 255.0;
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        const double luminance = 0.2126 * linear(p[0]) + 0.7152 * linear(p[1]) + 0.0722 * linear(p[2]);
        return 1.05 / (luminance + 0.05);
    }

    // The share of pixels inside a box (content units) that differ clearly from `other`.
    double changedShare(const Frame& other, const engine::ContentArea& area, const engine::Bounds& box) const {
        const int height = static_cast<int>(rgba.size() / 4 / static_cast<std::size_t>(width));
        const int x0 = std::max(0, static_cast<int>(box.xMin * area.scale));
        const int x1 = std::min(width - 1, static_cast<int>(box.xMax * area.scale));
        const int y0 = std::max(0, static_cast<int>(box.yMin * area.scale));
        const int y1 = std::min(height - 1, static_cast<int>(box.yMax * area.scale));
        int changed = 0, all = 0;
        for (int py = y0; py <= y1; ++py)
            for (int px = x0; px <= x1; ++px, ++all) {
                const std::uint8_t* a = pixel(px, py);
                const std::uint8_t* b = other.pixel(px, py);
                const int d = std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
                if (d > kClearDifference) ++changed;
            }
        return all > 0 ? static_cast<double>(changed) / all : 0;
    }
    // Pixels of the magenta of the missing-picture placeholder.
    int placeholderPixels() const {
        int n = 0;
        for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
            if (rgba[i] > 240 && rgba[i + 1] < 16 && rgba[i + 2] > 240) ++n;
        return n;
    }

private:
    static constexpr int kClearDifference = 24;
    const std::uint8_t* pixel(int px, int py) const {
        return &rgba[(static_cast<std::size_t>(py) * static_cast<std::size_t>(width) + static_cast<std::size_t>(px)) * 4];
    }
};

// One run of the kit as the app sets it up on a screen of that pixel size.
class PictureRun {
public:
    PictureRun(int w, int h) : rt(config(w, h)) {
        resetCtx(rt);
        runConfiguration(rt);
        engine::setDefaultAnchor(0, 0);
        Assets::resetDescriptors();
        ctx().utils = std::make_shared<Classes::utils>(rt.system());
        sound = std::make_unique<kittest::KitSound>(rt);
    }
    ~PictureRun() {
        if (renderer_) renderer_->shutdown();
        renderer_.reset();
        sound.reset();
        clearCtx();
        Assets::resetDescriptors();
        engine::setDefaultAnchor(anchor_.x, anchor_.y);
    }
    static std::string folder() {
        const fs::path f = fs::path(SYSTEM_TEST_DIR) / ".." / "build" / "screenshots";
        fs::create_directories(f);
        return fs::weakly_canonical(f).string();
    }
    // A game background where the game scenes draw theirs.
    void drawGameBackground() {
        for (const char* path : {"Assets/Images/Games/CandyCatch/Background.png", "Assets/Images/MainMenu/background.png"}) {
            if (Classes::utils::fileExists(path)) {
                Classes::Graphics::Background::construct(path);
                return;
            }
        }
    }

    // A headless renderer that draws only when asked, so that the frames between pictures cost
    // nothing; false when there is no GL here.
    bool openRenderer() {
        engine::RendererOptions o;
        o.pixelWidth = rt.system().pixelWidth;
        o.pixelHeight = rt.system().pixelHeight;
        o.headless = true;
        renderer_ = engine::Renderer::create(rt, o);
        return renderer_ != nullptr;
    }
    // Draws the stage as it is now into build/screenshots/<name>.png; gives what was drawn.
    Frame shoot(const std::string& name) {
        const std::string path = folder() + "/" + name + ".png";
        EXPECT_TRUE(renderer_->renderOnce() && renderer_->screenshot(path)) << path;
        return {renderer_->readPixels(), rt.system().pixelWidth};
    }

    engine::Runtime rt;
    std::unique_ptr<kittest::KitSound> sound;

private:
    std::unique_ptr<engine::Renderer> renderer_;
    static engine::RuntimeConfig config(int w, int h) {
        engine::RuntimeConfig c;
        c.pixelWidth = w;
        c.pixelHeight = h;
        c.seed = 5;
        return c;
    }
    engine::Vec2 anchor_ = engine::defaultAnchor();
};

}  // namespace kittest
