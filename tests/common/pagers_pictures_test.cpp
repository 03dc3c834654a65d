// The pager half way through a turn and the carousel at rest, drawn headless into
// build/screenshots/ for people to look at. Checked: the turn shows both pages side by side, and
// the carousel's three places each show a picture.
#include <gtest/gtest.h>

#include "Classes/Util/objectSlider.hpp"
#include "Classes/Util/screenSlider.hpp"
#include "engine/Image.hpp"
#include "engine/Shapes.hpp"
#include "kit/kit_picture_run.hpp"

namespace {

using kittest::Frame;
using kittest::PictureRun;

// Renders the two sliding widgets without a window and checks the pixels of the saved frames. Each
// test opens the renderer first and stops if that fails, then builds its widget, advances the
// virtual clock and shoots a frame. The pager is caught in the middle of a turn and judged by
// brightness, while the carousel is compared with a frame taken before it existed. Places and
// sizes come from the live objects, so the checks follow the layout.
TEST(PagerPictures, HalfWayThroughATurnBothPagesShow) {
    PictureRun run(540, 960);
    ASSERT_TRUE(run.openRenderer()) << "no headless GL ES 3 context (Mesa llvmpipe is expected here)";
    const auto& area = run.rt.content();
    const engine::Color colours[] = {engine::Color::rgb255(250, 200, 60), engine::Color::rgb255(20, 40, 130),
                                     engine::Color::rgb255(90, 200, 110)};
    std::vector<std::shared_ptr<engine::DisplayObject>> pages;
    for (const auto& colour : colours) {
        auto page = engine::newGroup(nullptr);
        engine::newRect(page.get(), 0, 0, area.width, area.height)->setFillColor(colour);
        auto picture = engine::newImageRect(page.get(), "common/Images/scene-info/review.png", 251.25, 189.75);
        // Half of the space left over on each axis centres the picture, since x and y set its top
        // left corner.
        picture->x = (area.width - 251.25) / 2, picture->y = (area.height - 189.75) / 2;
        pages.push_back(page);
    }
    auto pager = Classes::Util::objectSlider::newObjectSlider(nullptr, pages);
    pager->nextImage();
    run.rt.advance(50);
    const Frame frame = run.shoot("pager-mid-slide");
    // Page 2 comes in from the right, so its x is also the line where the two pages meet.
    const double edge = pager->page(2).x;
    // Keeps at least 20 units of each page in view, so that both samples below fall well inside
    // their page.
    ASSERT_GT(edge, 20);
    ASSERT_LT(edge, area.width - 20);
    // Samples the middle of each visible strip near the top edge, away from the centred picture.
    // With a width of 320 and the edge at 100, the points are x = 50 and x = 210.
    EXPECT_GT(frame.brightnessAt(area, edge / 2, 20), frame.brightnessAt(area, (edge + area.width) / 2, 20) + 30)
        << "the yellow page leaves on the left, the dark blue one comes in on the right";
    EXPECT_EQ(frame.placeholderPixels(), 0);
}

TEST(CarouselPictures, TheThreePlacesShowPictures) {
    PictureRun run(540, 960);
    ASSERT_TRUE(run.openRenderer()) << "no headless GL ES 3 context (Mesa llvmpipe is expected here)";
    const auto& area = run.rt.content();
    run.rt.advance(20);
    // Must be taken before the carousel is built, as it is the background the later frame is
    // measured against.
    const Frame bare = run.shoot("carousel-bare");
    std::vector<std::string> paths, names;
    for (const char* n : {"tinyplay-puzzle", "tinyplay-animals", "tinyplay-abc", "tinyplay-numbers", "tinyplay-music"}) {
        paths.push_back(std::string("common/Images/scene-info/appdata/") + n + ".png");
        names.push_back(n);
    }
    auto carousel = Classes::Util::screenSlider::newScreenSlider(nullptr, paths, names);
    // Brings picture 2 to the centre, with 1 and 3 on its sides.
    carousel->nextImage();
    run.rt.advance(500);
    const Frame frame = run.shoot("carousel");
    for (int n : {1, 2, 3}) {
        engine::Bounds b = carousel->image(n).contentBounds();
        // The side pictures may reach past the screen, where there are no pixels to compare: a
        // span from -40 to 80 is cut to 0 to 80.
        b.xMin = std::max(b.xMin, 0.0), b.xMax = std::min(b.xMax, area.width);
        EXPECT_GT(frame.changedShare(bare, area, b), 0.5) << "picture " << n;
    }
    EXPECT_GT(carousel->image(2).contentBounds().xMax - carousel->image(2).contentBounds().xMin,
              carousel->image(3).contentBounds().xMax - carousel->image(3).contentBounds().xMin)
        << "the centre picture is the larger";
    EXPECT_EQ(frame.placeholderPixels(), 0);
}

}  // namespace
