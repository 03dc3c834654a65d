// Meshes with moving vertices, pictures with moved corners, and concave polygons with a stroke.
#include "ProbeFixture.hpp"
#include "engine/Effects.hpp"
#include "engine/Image.hpp"
#include "engine/Log.hpp"
#include "engine/Shapes.hpp"
#include "engine/Sheet.hpp"
#include "engine/Texture.hpp"
#include "engine/Tween.hpp"

using namespace engine;
using namespace engine::test;

namespace {

// Bends red pictures by moving mesh vertices or picture corners, and fills a concave polygon,
// probing points just inside and outside the edges that result. Vertices and corners are numbers
// behind property names such as "vertex4.x" and "path.x3", so setProperty, getProperty and tweens
// all work on them.
const Rgba kRed{255, 0, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0};

class MeshFixture : public ProbeFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        writeSolidPng(resources.file("red.png"), 8, 8, kRed);
    }
};

// Vertices 2, 4 and 3 form the lower triangle. With vertex 4 at (100, 60) on screen, its edge from
// (60, 20) passes x = 95 at y = 55, so (70, 55) is red; at y = 25 it passes x = 65, so (70, 25)
// stays black.
TEST_F(MeshFixture, MovedVertexStretchesThePictureOverItsTriangles) {
    auto mesh = newMesh(nullptr, "red.png", 40, 40);
    mesh->x = 20, mesh->y = 20;  // vertices 1 (0, 0), 2 (40, 0), 3 (0, 40), 4 (40, 40)
    render();
    expectProbes("at rest", {{40, 40, kRed}, {70, 55, kBlack}});
    EXPECT_TRUE(mesh->setProperty("vertex4.x", 80));
    EXPECT_DOUBLE_EQ(mesh->width(), 80);
    render();
    expectProbes("inside the stretched lower triangle", {{70, 55, kRed}});
    expectProbes("the upper edge stays from vertex 2 to vertex 4", {{70, 25, kBlack}});

    TweenOptions back;
    back.time = 100;
    back.set("vertex4.x", 40);
    runtime->tweens().to(mesh, back);
    runtime->advance(100);
    EXPECT_DOUBLE_EQ(mesh->vertex(4).x, 40);
    render();
    expectProbes("back", {{70, 55, kBlack}});
    double v = 0;
    // An unknown vertex or axis gives false.
    EXPECT_FALSE(mesh->getProperty("vertex5.x", v));
    EXPECT_FALSE(mesh->getProperty("vertex4.z", v));
}

TEST_F(MeshFixture, MeshFromVerticesAndBadIndices) {
    LogCapture log;
    auto tex = loadTexture("red.png");
    // Two texture coordinates for three vertices cost one log line. Index 7 has no vertex, so its
    // triangle is dropped and three of six indices remain. These indices count from 0, while the
    // "vertexN" names count from 1.
    auto mesh = std::make_shared<Mesh>(tex, std::vector<Vec2>{{0, 0}, {40, 0}, {0, 40}}, std::vector<Vec2>{{0, 0}, {1, 0}},
                                       std::vector<int>{0, 1, 2, 0, 1, 7});
    EXPECT_EQ(log.lines.size(), 2u) << "one for the texture coordinates, one for the triangles";
    EXPECT_EQ(mesh->indices().size(), 3u);
    mesh->x = 10, mesh->y = 10;
    runtime->stage().insert(mesh);
    mesh->setVertex(9, 1, 1);
    EXPECT_EQ(log.lines.size(), 3u);
    render();
    expectProbes("the one good triangle", {{15, 15, kRed}, {45, 45, kBlack}});
}

TEST_F(MeshFixture, MovedCornersBendAPictureAndATrimmedFrame) {
    auto img = newImageRect(nullptr, "red.png", 40, 40);
    img->x = 20, img->y = 20;
    double v = -1;
    ASSERT_TRUE(img->getProperty("path.x3", v));
    EXPECT_DOUBLE_EQ(v, 0);
    TweenOptions pull;
    pull.time = 50;
    // The right edge now runs from (60, 20) to (80, 60): x = 79 at y = 58, but 62.5 at y = 25, so
    // 75 is inside near the bottom only.
    pull.set("path.x3", 20);  // the bottom-right corner 20 to the right
    runtime->tweens().to(img, pull);
    runtime->advance(50);
    render();
    expectProbes("near the bottom, the right edge leans out", {{75, 58, kRed}, {30, 30, kRed}});
    expectProbes("near the top it barely moves", {{75, 25, kBlack}});

    // A sheet frame bends its untrimmed box; the packed region follows inside it.
    SheetOptions opts;
    opts.contentWidth = opts.contentHeight = 8;
    SheetFrame f;
    f.width = f.height = 8, f.trimmed = true, f.sourceX = 4, f.sourceWidth = 12, f.sourceHeight = 8;
    opts.frames.push_back(f);
    auto frame = newSheetImage(nullptr, ImageSheet::create("red.png", opts), 1);
    frame->x = 20, frame->y = 100;  // region (24, 100)-(32, 108)
    // Corners 1 and 4 are the top ones. Raising them lifts the box's top from 100 to 92, while x
    // 20 to 24 stays an empty margin.
    frame->setProperty("path.y1", -8);
    frame->setProperty("path.y4", -8);  // the top edge 8 higher
    render();
    expectProbes("the region rises with the top edge", {{28, 95, kRed}, {22, 95, kBlack}});
}

// On screen the point is at (100, 80) and the notch's inner corner at (50, 80). So (30, 80) lies
// within the bounding box but outside the outline, and must stay black.
TEST_F(MeshFixture, ConcavePolygonFillsItsOutlineAndStrokesItsEdges) {
    // An arrow head pointing right, notched at the back.
    auto arrow = newPolygon(nullptr, 20, 40, {0, 0, 80, 40, 0, 80, 30, 40});
    arrow->anchorX = arrow->anchorY = 0;
    arrow->setFillColor(Color{1, 0, 0, 1});
    arrow->strokeWidth = 4;
    arrow->strokeColor = Color{0, 0, 1, 1};
    render();
    expectProbes("the point and a barb", {{70, 80, kRed}, {40, 58, kRed}});
    expectProbes("the notch", {{30, 80, kBlack}});
    expectProbes("the stroke at the notch's inner corner and along the upper edge", {{49, 80, kBlue}, {60, 60, kBlue}});
}

}  // namespace
