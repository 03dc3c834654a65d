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

// Below 1.5, v = 1.85 * ratio / 1.3 (1.85 itself at 1.3), so that the declared width is the 4:3
// tablet's on every such screen: ceil(384 * v / ratio) = ceil(384 * 1.85 / 1.3) = 547, and the
// height 384 * v grows with the ratio. Whole numbers of hundredths and tenths keep 1.3 exact.
void setTabletWidthArea(ScreenConfig& c) {
    const int t = c.ratioTenths;
    c.v = 185.0 * t / 1300.0;
    c.declaredWidth = static_cast<double>(ceilDiv(384 * 185, 130));
    c.declaredHeight = 384.0 * 185 * t / 1300.0;
}

// From 1.5 on, v = 0.95: 512 * v wide above 1.5 (ceil(384 * v / 1.5) at 1.5 itself), and
// ceil(512 * v * ratio) high.
void setPhoneArea(ScreenConfig& c) {
    const long vHundredths = 95, t = c.ratioTenths;
    c.v = vHundredths / 100.0;
    c.declaredWidth = t > 15 ? 512 * vHundredths / 100.0 : static_cast<double>(ceilDiv(384 * vHundredths, 10L * t));
    c.declaredHeight = static_cast<double>(ceilDiv(512 * vHundredths * t, 1000));
}

}  // namespace

bool isTabletWidth(double aspectRatio) { return aspectRatio < 1.5; }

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
    c.aspect = c.ratioTenths > 15 ? "wi" : "sq";
    if (isTabletWidth(c.aspectRatio))
        setTabletWidthArea(c);
    else
        setPhoneArea(c);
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
