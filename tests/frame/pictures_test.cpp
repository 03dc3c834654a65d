// Pictures of the frame at two screens, drawn headless and written next to the test binary
// for people to look at ("frame-pictures/"); a few pixels are checked: the banner inside the
// slot's strip above the scenes, and the interstitial over everything.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "Classes/Ads.hpp"
#include "adsplugin/AdsPlugin.hpp"
#include "engine/Driver.hpp"
#include "frame_fixture.hpp"

namespace {

using frametest::AppRun;
using frametest::TempFolder;

// Starts the app, draws it without a window and reads single pixels back from saved screenshots to
// prove what lies on top of what. One run passes through three states in a fixed order: the
// landing, the banner, the interstitial. The landing picture also supplies the reference colour
// for the scene below the strip, so it has to be taken before the banner is shown.
struct Rgb { int r, g, b; };

// The colour of the picture at a point given in content units.
std::optional<Rgb> pixelAt(const std::string& png, const engine::ContentArea& area, double x, double y) {
    SDL_Surface* raw = IMG_Load(png.c_str());
    if (!raw) return std::nullopt;
    // RGBA32 puts the bytes in memory as red, green, blue, alpha on every platform, so the first
    // three can be read directly whatever format the file had.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return std::nullopt;
    // The scale is pixels per content unit, and the product is cut to a whole pixel. Callers must
    // keep the point inside the picture: at 360x780 the scale is 0.74, so 2 units become pixel 1.
    const int px = static_cast<int>(x * area.scale), py = static_cast<int>(y * area.scale);
    // Rows are found by pitch, the real row length in bytes, which may be longer than width * 4.
    const auto* p = static_cast<const Uint8*>(s->pixels) + py * s->pitch + px * 4;
    const Rgb c{p[0], p[1], p[2]};
    SDL_FreeSurface(s);
    return c;
}

void expectNear(std::optional<Rgb> got, Rgb want, const char* what) {
    // A fatal assertion leaves only this helper, not the calling test; it keeps an unreadable
    // picture from being dereferenced below. Each channel may differ by 8.
    ASSERT_TRUE(got) << what;
    EXPECT_NEAR(got->r, want.r, 8) << what;
    EXPECT_NEAR(got->g, want.g, 8) << what;
    EXPECT_NEAR(got->b, want.b, 8) << what;
}

class PicturesFixture : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(PicturesFixture, BannerInTheSlotAndInterstitialOverEverything) {
    const auto [w, h] = GetParam();
    frametest::TestResources res;
    TempFolder data;
    AppRun run(data.path(), res.folder.path(), {w, h, "device"});
    run.start();
    engine::Driver driver(run.rt);
    ASSERT_TRUE(driver.attachRenderer()) << "no headless GL ES 3 context (Mesa llvmpipe is expected here)";
    const auto folder = std::filesystem::current_path() / "frame-pictures";
    std::filesystem::create_directories(folder);
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    const auto& area = run.rt.content();
    // In content units, like the points below: 2 and strip / 2 fall inside the slot, strip + 10
    // falls in the scene.
    const double strip = ctx().ads->getHeight();

    const std::string landing = (folder / ("landing-" + size + ".png")).string();
    driver.advance(100);
    ASSERT_TRUE(driver.screenshot(landing));
    // The landing draws whatever this folder holds for its pictures; the slot's grey is not it.
    const auto atStart = pixelAt(landing, area, 2, 2);
    ASSERT_TRUE(atStart);
    EXPECT_FALSE(atStart->r == 200 && atStart->g == 200 && atStart->b == 200) << "the scene covers the slot at start";
    const auto sceneBelowStrip = pixelAt(landing, area, area.width / 2, strip + 10);
    // Fatal because the value is dereferenced later as the expected colour.
    ASSERT_TRUE(sceneBelowStrip);

    ctx().ads->showAds();
    driver.advance(100);
    const std::string banner = (folder / ("banner-" + size + ".png")).string();
    ASSERT_TRUE(driver.screenshot(banner));
    expectNear(pixelAt(banner, area, area.width / 2, 2), {200, 200, 200}, "slot above the scene");
    expectNear(pixelAt(banner, area, 30, strip / 2), {255, 213, 79}, "banner inside the strip");
    expectNear(pixelAt(banner, area, area.width / 2, strip + 10), *sceneBelowStrip, "scene below the strip");

    ctx().ads->loadInterstitial();
    // Past the 3000 ms that the plugin's quickest source needs after its request.
    driver.advance(3100);
    ctx().ads->showInterstitial();
    driver.advance(100);
    const std::string interstitial = (folder / ("interstitial-" + size + ".png")).string();
    ASSERT_TRUE(driver.screenshot(interstitial));
    expectNear(pixelAt(interstitial, area, 2, 2), {24, 32, 64}, "over the slot");
    // Two units in from the corner, because the full width and height would point one past the
    // last pixel.
    expectNear(pixelAt(interstitial, area, area.width - 2, area.height - 2), {24, 32, 64}, "to the far corner");
}

// One screen for each slot height: 1024 / 768 counts as 1.3 with a slot of 70, and 780 / 360 as
// 2.1 with 115.
INSTANTIATE_TEST_SUITE_P(Screens, PicturesFixture, ::testing::Values(std::pair{768, 1024}, std::pair{360, 780}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // size is joined with an x.
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
