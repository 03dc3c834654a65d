// The sack's front picture against its body, drawn headless at three screens (the base picture
// and its double-resolution twin): where the walls' fixtures are, the picture's rim and outer
// sides are, within a few units. A picture of the fixtures drawn over the sack, enlarged, is
// written to build/screenshots/candy-sack-overlay-WxH.png for people to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "Classes/Games/CandyCatch/CandyCatch.hpp"
#include "Classes/Games/CandyCatch/SackPhysics.hpp"
#include "engine/Physics.hpp"
#include "engine/Render.hpp"
#include "engine/Shapes.hpp"
#include "games/game_fixture.hpp"

namespace {

namespace fs = std::filesystem;
using Classes::Games::CandyCatch::CandyCatch;
using Classes::Games::CandyCatch::Sack;

std::string screenshotFolder() {
    const fs::path f = fs::path(SYSTEM_TEST_DIR) / ".." / "build" / "screenshots";
    fs::create_directories(f);
    return fs::weakly_canonical(f).string();
}

// Which content points the front picture paints: the frame drawn with and without it differ.
class Painted {
public:
    Painted(std::vector<std::uint8_t> with, std::vector<std::uint8_t> without, int width, double scale)
        : with_(std::move(with)), without_(std::move(without)), width_(width), scale_(scale) {}
    bool at(double x, double y) const {
        const auto px = static_cast<long>(std::lround(x * scale_)), py = static_cast<long>(std::lround(y * scale_));
        const long height = static_cast<long>(with_.size()) / 4 / width_;
        if (px < 0 || py < 0 || px >= width_ || py >= height) return false;
        const std::size_t i = (static_cast<std::size_t>(py) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(px)) * 4;
        int diff = 0;
        for (int k = 0; k < 3; ++k) diff += std::abs(int(with_[i + k]) - int(without_[i + k]));
        return diff > 60;
    }

private:
    std::vector<std::uint8_t> with_, without_;
    long width_;
    double scale_;
};

class SackPictureFixture : public ::testing::TestWithParam<gametest::Screen> {
protected:
    SackPictureFixture() : run(GetParam()) {
        run.enter("Scenes.Games.CandyCatch");
        run.advance(100);
    }
    Sack& sack() { return *dynamic_cast<CandyCatch*>(run.gameScene()->game())->sack(); }
    std::string sizeText() const { return std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height); }

    bool inBody(double x, double y) {
        for (const auto& o : engine::physics(run.rt).objectsAt(x, y))
            if (o.get() == sack().front.get()) return true;
        return false;
    }
    Painted painted() {
        auto* renderer = run.rt.service<engine::Renderer>();
        renderer->renderOnce();
        auto with = renderer->readPixels();
        sack().front->isVisible = false;
        renderer->renderOnce();
        auto without = renderer->readPixels();
        sack().front->isVisible = true;
        return {std::move(with), std::move(without), GetParam().width, run.rt.content().scale};
    }
    // The first point from `from` towards `to` (in steps of half a unit) where `hit` holds.
    template <class Hit>
    static std::optional<double> first(double from, double to, Hit hit) {
        const double step = from < to ? 0.5 : -0.5;
        for (double v = from; step > 0 ? v <= to : v >= to; v += step)
            if (hit(v)) return v;
        return std::nullopt;
    }

    // Draws the fixtures' outlines (red) and the opening (blue) over the sack, which is enlarged
    // around its centre; the chain is hidden.
    void writeOverlay() {
        auto& s = sack();
        dynamic_cast<CandyCatch*>(run.gameScene()->game())->currentRope()->isVisible = false;
        const double cx = s.front->x, cy = s.front->y + s.front->height() * Sack::kScale / 2;
        engine::physics(run.rt).pause();
        const auto body = Classes::Games::CandyCatch::SackPhysics::physicsData(0.75);
        for (const auto& fixture : *body.body("sack-front")) {
            std::vector<engine::Vec2> points;
            for (std::size_t i = 0; i + 1 < fixture.shape.size(); i += 2)
                points.push_back({cx + fixture.shape[i], cy + fixture.shape[i + 1]});
            points.push_back(points.front());
            auto line = engine::newLine(&s, points[0].x, points[0].y, points[1].x, points[1].y,
                                        std::vector<engine::Vec2>(points.begin() + 2, points.end()));
            line->strokeWidth = 0.6;
            line->setStrokeColor(engine::Color::rgb255(255, 0, 0));
        }
        s.strip->setAlpha(0.5);
        s.opening->isVisible = true;
        s.opening->setFillColor(engine::Color::rgb255(0, 0, 0, 0));
        s.opening->strokeWidth = 0.6;
        s.opening->setStrokeColor(engine::Color::rgb255(0, 80, 255));
        const double zoom = 2.5, W = run.rt.content().width, H = run.rt.content().height;
        s.xScale = s.yScale = zoom;
        s.x = W / 2 - zoom * cx;
        s.y = H / 2 - zoom * cy;
        const std::string path = screenshotFolder() + "/candy-sack-overlay-" + sizeText() + ".png";
        EXPECT_TRUE(run.driver.screenshot(path)) << path;
    }

    gametest::GameRun run;
};

// Where an edge lies along a line of samples (a column or a row), from the sack's origin (the
// front picture's top centre); nothing where it has none.
struct Profile {
    explicit Profile(double start) : from(start) {}
    double from, step = 0.5;  // where the first sample lies, and the distance between them
    std::vector<std::optional<double>> edges;
};

// True when the picture's edge lies within `tolerance` of the body's (measured across the edge)
// at every sample where the body's edge runs across the line of samples rather than along it:
// where a wall's top turns into its side, the side is compared by rows instead.
::testing::AssertionResult follows(const Profile& body, const Profile& picture, double tolerance) {
    const auto& b = body.edges;
    const long n = static_cast<long>(b.size()), span = static_cast<long>(1 / body.step);  // one unit each way
    int compared = 0;
    for (long i = span; i + span < n; ++i) {
        if (!b[i] || !b[i - span] || !b[i + span]) continue;
        const double slope = (*b[i + span] - *b[i - span]) / 2;
        if (std::fabs(slope) > 2) continue;
        ++compared;
        const auto& p = picture.edges[i];
        if (!p || std::fabs(*p - *b[i]) / std::sqrt(1 + slope * slope) > tolerance)
            return ::testing::AssertionFailure() << "on the line at " << body.from + i * body.step << " the body's edge is at "
                                                 << *b[i] << " and the picture's at " << (p ? std::to_string(*p) : "none");
    }
    if (compared < 20) return ::testing::AssertionFailure() << "only " << compared << " samples compared";
    return ::testing::AssertionSuccess();
}

TEST_P(SackPictureFixture, TheRimAndTheWallsAreWhereTheBodyIs) {
    if (!run.driver.attachRenderer()) GTEST_SKIP() << "no GL here";
    auto& s = sack();
    const Painted picture = painted();
    const double cx = s.front->x, cy = s.front->y, top = cy - 10, stripTop = s.strip->contentBounds().yMin;
    const double left = cx - 90, right = cx + 90;
    const auto fromTop = [cy](std::optional<double> y) { return y ? std::optional(*y - cy) : std::nullopt; };
    const auto fromCentre = [cx](std::optional<double> x) { return x ? std::optional(*x - cx) : std::nullopt; };

    // The top edge of each column over the walls (from above the picture down to the strip),
    // of the body and of the picture.
    Profile bodyTops{left - cx}, pictureTops{left - cx};
    for (double x = left; x <= right; x += bodyTops.step) {
        const auto body = first(top, stripTop, [&](double y) { return inBody(x, y); });
        bodyTops.edges.push_back(fromTop(body));
        pictureTops.edges.push_back(body ? fromTop(first(top, stripTop, [&](double y) { return picture.at(x, y); })) : std::nullopt);
    }
    // The outer edges of each row from below the rim down to the strip.
    const double rim = *first(top, stripTop, [&](double y) { return inBody(cx - 80, y) || inBody(cx + 80, y); });
    Profile bodyLefts{rim + 8 - cy}, pictureLefts{rim + 8 - cy}, bodyRights{rim + 8 - cy}, pictureRights{rim + 8 - cy};
    for (double y = rim + 8; y < stripTop; y += bodyLefts.step) {
        bodyLefts.edges.push_back(fromCentre(first(left, cx, [&](double x) { return inBody(x, y); })));
        pictureLefts.edges.push_back(fromCentre(first(left, cx, [&](double x) { return picture.at(x, y); })));
        bodyRights.edges.push_back(fromCentre(first(right, cx, [&](double x) { return inBody(x, y); })));
        pictureRights.edges.push_back(fromCentre(first(right, cx, [&](double x) { return picture.at(x, y); })));
    }
    writeOverlay();

    // Three units (the outline's width and its anti-aliasing) and a pixel.
    const double tolerance = 3 + 1 / run.rt.content().scale;
    EXPECT_TRUE(follows(bodyTops, pictureTops, tolerance)) << "the walls' tops";
    EXPECT_TRUE(follows(bodyLefts, pictureLefts, tolerance)) << "the left side";
    EXPECT_TRUE(follows(bodyRights, pictureRights, tolerance)) << "the right side";
}

// 540x960 and 768x1024 show the double-resolution picture, 360x640 the base one.
INSTANTIATE_TEST_SUITE_P(Screens, SackPictureFixture,
                         ::testing::Values(gametest::Screen{540, 960}, gametest::Screen{768, 1024}, gametest::Screen{360, 640}),
                         [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

}  // namespace
