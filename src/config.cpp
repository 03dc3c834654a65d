#include "config.hpp"

#include <algorithm>
#include <string>

#include "engine/Log.hpp"
#include "engine/Runtime.hpp"

namespace {

constexpr double kHdThreshold = 1.1;
constexpr const char* kBannerFolder = "common/Images/scene-info/appdata/";

// The promoted apps: picture file and package id. Settings, not logic.
constexpr struct { const char* picture; const char* apk; } kPromotedApps[] = {
    {"tinyplay-puzzle.png", "org.tinyplay.puzzle"},
    {"tinyplay-colouring.png", "org.tinyplay.colouring"},
    {"tinyplay-animals.png", "org.tinyplay.animals"},
    {"tinyplay-abc.png", "org.tinyplay.abc"},
    {"tinyplay-numbers.png", "org.tinyplay.numbers"},
    {"tinyplay-shapes.png", "org.tinyplay.shapes"},
    {"tinyplay-music.png", "org.tinyplay.music"},
    {"tinyplay-dress-up.png", "org.tinyplay.dressup"},
    {"tinyplay-cars.png", "org.tinyplay.cars"},
    {"tinyplay-bath-time.png", "org.tinyplay.bathtime"},
    {"tinyplay-memory.png", "org.tinyplay.memory"},
};

// ceil(a / b) for positive whole numbers.
long ceilDiv(long a, long b) { return (a + b - 1) / b; }

}  // namespace

ScreenConfig computeScreenConfig(int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0) {
        engine::logLine("config: screen size " + std::to_string(pixelWidth) + "x" + std::to_string(pixelHeight) +
                        " is not a size; using 540x960");
        pixelWidth = 540, pixelHeight = 960;
    }
    ScreenConfig c;
    // A screen wider than a tenth of its height still needs a ratio to divide by.
    c.ratioTenths = std::max(1, static_cast<int>(10L * pixelHeight / pixelWidth));
    c.aspectRatio = c.ratioTenths / 10.0;
    const long vHundredths = c.ratioTenths == 13 ? 185 : 95;
    c.v = vHundredths / 100.0;
    c.aspect = c.ratioTenths > 15 ? "wi" : "sq";

    // 512*v, or ceil(384*v / ratio) = ceil(384*vH / (10*t)) in whole numbers.
    c.declaredWidth = c.ratioTenths > 15 ? 512 * vHundredths / 100.0
                                         : static_cast<double>(ceilDiv(384 * vHundredths, 10L * c.ratioTenths));
    // 384*v, or ceil(512*v*ratio) = ceil(512*vH*t / 1000).
    c.declaredHeight = c.ratioTenths < 15 ? 384 * vHundredths / 100.0
                                          : static_cast<double>(ceilDiv(512 * vHundredths * c.ratioTenths, 1000));
    c.bannerSlotHeight = c.ratioTenths >= 17 ? 115 : 70;
    return c;
}

const std::vector<AppBanner>& appBannerRows() {
    static const std::vector<AppBanner> rows = [] {
        std::vector<AppBanner> r;
        for (const auto& app : kPromotedApps) r.push_back({std::string(kBannerFolder) + app.picture, app.apk});
        return r;
    }();
    return rows;
}

ScreenConfig runConfiguration(engine::Runtime& rt) {
    const ScreenConfig c = computeScreenConfig(rt.system().pixelWidth, rt.system().pixelHeight);
    AppContext& g = ctx();
    g.aspectRatio = c.aspectRatio;
    g.globalScale = c.globalScale;
    g.aspect = c.aspect;
    rt.setContentArea(c.declaredWidth, c.declaredHeight);
    rt.hdThreshold = kHdThreshold;
    g.app_banners = appBannerRows();
    return c;
}
