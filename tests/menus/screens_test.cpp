// The landing and every menu page on the screens the app meets, from square (600x600) to tall
// phones: nothing runs off the screen, nothing overlaps the header, the dots or another card,
// and the picture shows each of them (its place looks different once it is hidden). The pictures,
// and one of candy catch, are written to screen-pictures/<W>x<H>/ next to the test binary for
// people to look at.
#include <filesystem>
#include <set>

#include "Classes/Menues/MainMenu.hpp"
#include "Scenes/scene-landing.hpp"
#include "engine/Render.hpp"
#include "menus_fixture.hpp"

namespace {

using namespace menustest;

struct Screen { int w, h; };

std::string sizeName(const Screen& s) { return std::to_string(s.w) + "x" + std::to_string(s.h); }
// How the test runner names a case's screen.
void PrintTo(const Screen& s, std::ostream* os) { *os << sizeName(s); }

// A named box on the screen that the picture must show.
struct Part {
    std::string name;
    engine::DisplayObject* object;
    engine::Bounds box() const { return object->contentBounds(); }
};

bool overlap(const engine::Bounds& a, const engine::Bounds& b) {
    constexpr double kSlack = 0.5;  // touching edges are no overlap
    return a.xMin + kSlack < b.xMax && b.xMin + kSlack < a.xMax && a.yMin + kSlack < b.yMax && b.yMin + kSlack < a.yMax;
}

class ScreensFixture : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        app_ = std::make_unique<AppStart>(data_.path(), StartOptions{GetParam().w, GetParam().h, "device", std::nullopt});
        folder_ = std::filesystem::current_path() / "screen-pictures" / sizeName(GetParam());
        std::filesystem::create_directories(folder_);
    }
    AppStart& app() { return *app_; }

    // Drawing is slow at tablet sizes, so the renderer comes only for the pictures.
    engine::Renderer* renderer() {
        if (!app().driver.attachRenderer()) return nullptr;
        return app().rt().service<engine::Renderer>();
    }

    std::vector<Part> headerParts() {
        std::vector<Part> parts;
        for (const char* name : {"header-Info", "header-Rate", "header-MoreApps"})
            parts.push_back({name, app().driver.findObject(name)});
        return parts;
    }

    void expectOnScreen(const std::vector<Part>& parts) {
        const double W = app().W(), H = app().H();
        for (const Part& p : parts) {
            const engine::Bounds b = p.box();
            EXPECT_TRUE(b.xMin >= -1e-6 && b.xMax <= W + 1e-6 && b.yMin >= -1e-6 && b.yMax <= H + 1e-6)
                << p.name << " runs off the screen: " << b.xMin << ".." << b.xMax << " x " << b.yMin << ".." << b.yMax;
        }
    }

    void expectApart(const std::vector<Part>& parts) {
        for (std::size_t i = 0; i < parts.size(); ++i)
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(overlap(parts[i].box(), parts[j].box())) << parts[i].name << " overlaps " << parts[j].name;
    }

    // Writes the picture, then checks it is no blank frame and shows every part: the pixels of
    // a part's box change when that part is hidden.
    void expectPictureShows(const std::string& picture, const std::vector<Part>& parts) {
        if (!renderer()) GTEST_SKIP() << "no GL here";
        engine::Renderer& renderer = *this->renderer();
        ASSERT_TRUE(renderer.renderOnce());
        ASSERT_TRUE(renderer.screenshot((folder_ / (picture + ".png")).string()));
        const std::vector<std::uint8_t> shown = renderer.readPixels();
        EXPECT_GE(distinctColours(shown), 64u) << picture << " is a blank picture";
        for (const Part& p : parts) p.object->isVisible = false;
        ASSERT_TRUE(renderer.renderOnce());
        const std::vector<std::uint8_t> hidden = renderer.readPixels();
        for (const Part& p : parts) p.object->isVisible = true;
        // Drawing is deterministic: a part that draws nothing leaves its box exactly as it was.
        for (const Part& p : parts)
            EXPECT_GT(meanDifference(shown, hidden, p.box()), 1) << p.name << " does not show in " << picture;
    }

    void writePicture(const std::string& picture) {
        if (!renderer()) GTEST_SKIP() << "no GL here";
        engine::Renderer& renderer = *this->renderer();
        ASSERT_TRUE(renderer.renderOnce());
        EXPECT_GE(distinctColours(renderer.readPixels()), 64u) << picture << " is a blank picture";
        ASSERT_TRUE(renderer.screenshot((folder_ / (picture + ".png")).string()));
    }

private:
    static std::size_t distinctColours(const std::vector<std::uint8_t>& rgba) {
        std::set<std::uint32_t> colours;
        for (std::size_t i = 0; i + 3 < rgba.size(); i += 4 * 97)
            colours.insert(rgba[i] << 16 | rgba[i + 1] << 8 | rgba[i + 2]);
        return colours.size();
    }

    // Mean difference per channel (0..255) between two frames over a box in content units.
    double meanDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
                          const engine::Bounds& box) {
        const int w = GetParam().w, h = GetParam().h;
        const double scale = app().rt().content().scale;
        const auto pixel = [scale](double units, int size) {
            return std::clamp(static_cast<int>(units * scale), 0, size);
        };
        const int x0 = pixel(box.xMin, w), x1 = pixel(box.xMax, w), y0 = pixel(box.yMin, h), y1 = pixel(box.yMax, h);
        double sum = 0;
        long count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                for (int c = 0; c < 3; ++c, ++count) {
                    const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 4 + c;
                    sum += std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i]));
                }
        return count ? sum / count : 0;
    }

    TempFolder data_;
    std::unique_ptr<AppStart> app_;
    std::filesystem::path folder_;
};

TEST_P(ScreensFixture, TheLandingFitsUnderTheHeader) {
    app().driver.advance(300);
    auto& landing = *static_cast<Scenes::scene_landing::LandingScene*>(app().scenes().find(kLanding));
    const std::vector<Part> header = headerParts();
    const Part hero{"landing-hero", landing.hero()}, play{"landing-play", landing.playButton()};
    const Part unicorn{"landing-unicorn", app().driver.findObject("landing-unicorn")};
    expectOnScreen(header);
    expectOnScreen({hero});
    expectApart(header);
    EXPECT_GE(hero.box().yMin, header[0].box().yMin - 1e-6) << "the unicorn reaches over the header";
    for (const Part& button : header) EXPECT_FALSE(overlap(play.box(), button.box())) << "play under " << button.name;
    std::vector<Part> shown = header;
    shown.push_back(play);
    expectPictureShows("landing", shown);
    expectPictureShows("landing-unicorn", {unicorn});
}

TEST_P(ScreensFixture, EveryMenuPageFitsBetweenTheHeaderAndTheDots) {
    app().tapAndSettle("landing-play", 600);
    auto* menu = static_cast<Classes::Menues::MainMenu::MenuGroup*>(app().driver.findObject("main-menu"));
    ASSERT_NE(menu, nullptr);
    auto& slider = *menu->slider;
    for (int page = 1; page <= slider.pageCount(); ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        slider.jumpToSlide(page, 0);
        app().driver.advance(20);
        std::vector<Part> parts = headerParts();
        for (int row = (page - 1) * 4 + 1; row <= page * 4; ++row)
            parts.push_back({menu->card(row)->name, menu->card(row)});
        for (int dot = 1; dot <= slider.pageCount(); ++dot)
            parts.push_back({"slider-dot-" + std::to_string(dot), slider.dot(dot)});
        for (auto* arrow : {slider.prevArrow(), slider.nextArrow()})
            if (arrow->isVisible) parts.push_back({arrow->name, arrow});
        expectOnScreen(parts);
        expectApart(parts);
        expectPictureShows("menu-page-" + std::to_string(page), parts);
    }
}

// Candy catch's own layout is its game's; here it is only pictured, for people to look at.
TEST_P(ScreensFixture, CandyCatchIsPictured) {
    app().tapAndSettle("landing-play", 600);
    app().slider()->jumpToSlide(1, 0);
    app().driver.advance(20);
    app().tapAndSettle("card-candy", 1500);
    ASSERT_EQ(app().current(), "Scenes.Games.CandyCatch");
    writePicture("candy-catch");
}

INSTANTIATE_TEST_SUITE_P(AppScreens, ScreensFixture,
                         ::testing::Values(Screen{1668, 2388}, Screen{600, 600}, Screen{1000, 1100}, Screen{1000, 1200},
                                           Screen{768, 1024}, Screen{640, 960}, Screen{540, 960}, Screen{360, 780}),
                         [](const ::testing::TestParamInfo<Screen>& info) { return "Screen" + sizeName(info.param); });

}  // namespace
