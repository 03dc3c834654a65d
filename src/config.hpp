#pragma once
// The configuration step: measures the screen and fixes the portrait content area before any
// display object exists. Ratios are kept in whole tenths so that 1.3 and 1.7 compare exactly.
#include <string>
#include <vector>

#include "AppContext.hpp"

namespace engine { class Runtime; }

struct ScreenConfig {
    int ratioTenths = 0;     // floor(10 * h / w)
    double aspectRatio = 0;  // ratioTenths / 10
    double v = 0.95;
    double globalScale = 1.25;
    std::string aspect;      // "wi" above 1.5, else "sq"
    double declaredWidth = 0, declaredHeight = 0;
    double bannerSlotHeight = 70;  // 115 from 1.7 up
};

// A screen whose declared width is the 4:3 tablet's 547 units: every ratio below 1.5 (1.0 to
// 1.4 as well as 1.3). Layouts that take other numbers on the tablet ask this, never whether the
// ratio is exactly 1.3.
bool isTabletWidth(double aspectRatio);

// The values for a screen of this pixel size (portrait: h is the long side).
ScreenConfig computeScreenConfig(int pixelWidth, int pixelHeight);

// The rows of the more-apps page.
const std::vector<AppBanner>& appBannerRows();

// Runs the step on rt's screen: publishes aspectRatio, globalScale, aspect and app_banners in
// ctx(), declares the content area (letter-box, top-left) and the "-hd" threshold.
ScreenConfig runConfiguration(engine::Runtime& rt);
