// Sheets: descriptors, frame indices, untrimmed sizes and offsets, shared regions, the "-hd"
// picture with the base descriptor, and bad input.
#include <fstream>

#include "ProbeFixture.hpp"
#include "engine/Log.hpp"
#include "engine/Sheet.hpp"
#include "engine/Texture.hpp"
#include "engine/Value.hpp"

using namespace engine;
using namespace engine::test;

namespace {

// A 40 x 20 sheet: "a" red at (0, 0) 10 x 10; "b" green at (10, 0) 10 x 10; "c" blue at
// (20, 0) 8 x 6, trimmed from a 12 x 10 box where it sits at (3, 2); "d" shares b's region.
// The "-hd" twin is the same layout at twice the pixels, in darker colours, so a probe tells
// which picture was drawn.
constexpr const char* kDescriptor = R"({
  "frames": [
    {"name": "a", "x": 0, "y": 0, "width": 10, "height": 10, "sourceX": 0, "sourceY": 0, "sourceWidth": 10, "sourceHeight": 10},
    {"name": "b", "x": 10, "y": 0, "width": 10, "height": 10},
    {"name": "c", "x": 20, "y": 0, "width": 8, "height": 6, "sourceX": 3, "sourceY": 2, "sourceWidth": 12, "sourceHeight": 10},
    {"name": "d", "x": 10, "y": 0, "width": 10, "height": 10}
  ],
  "sheetContentWidth": 40,
  "sheetContentHeight": 20,
  "frameIndex": {"a": 1, "b": 2, "c": 3, "d": 4}
})";

const Rgba kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0};
const Rgba kDarkRed{128, 0, 0}, kDarkGreen{0, 128, 0}, kDarkBlue{0, 0, 128};

// Dividing by the scale turns a pixel into a descriptor unit, so one function paints both
// pictures: pixel (41, 3) at scale 2 is unit (20, 1), blue. The second test relies on the first
// having taken the columns below 10. What no frame covers is transparent, so a probe that strays
// out of a region doesn't find a frame's colour.
Rgba sheetPixel(int x, int y, int scale, bool dark) {
    const int ux = x / scale, uy = y / scale;
    if (uy < 10 && ux < 10) return dark ? kDarkRed : kRed;
    if (uy < 10 && ux < 20) return dark ? kDarkGreen : kGreen;
    if (uy < 6 && ux >= 20 && ux < 28) return dark ? kDarkBlue : kBlue;
    return {255, 255, 255, 0};
}

// The descriptor stays in base units whether or not the twin is written. Each stream is a
// temporary, closed at the end of its statement, so the file is complete before a test loads it.
void writeSheet(const TempFolder& folder, bool withTwin) {
    writePng(folder.file("sheets/s.png"), 40, 20, [](int x, int y) { return sheetPixel(x, y, 1, false); });
    if (withTwin) writePng(folder.file("sheets/s-hd.png"), 80, 40, [](int x, int y) { return sheetPixel(x, y, 2, true); });
    std::ofstream(folder.file("sheets/s.json")) << kDescriptor;
}

class SheetFixture : public ProbeFixture {
protected:
    // Needs writeSheet first. If the descriptor fails to load, the expectation reports it and an
    // empty object stands in, so the optional is not read while empty.
    std::shared_ptr<ImageSheet> loadSheet() {
        const auto json = loadDescriptorJson("sheets/s.json");
        EXPECT_TRUE(json.has_value());
        return ImageSheet::create("sheets/s.png", sheetOptionsFromJson(json.value_or(Value::object())));
    }
};

// Frame numbers start at 1, which leaves 0 free to mean that a name is not in the sheet.
TEST_F(SheetFixture, DescriptorGivesIndicesAndUntrimmedSizes) {
    writeSheet(resources, false);
    auto sheet = loadSheet();
    ASSERT_EQ(sheet->frameCount(), 4);
    EXPECT_EQ(sheet->frameIndex("c"), 3);
    EXPECT_EQ(sheet->frameIndex("d"), 4);
    EXPECT_EQ(sheet->frameIndex("missing"), 0);
    struct Case {
        const char* name;
        double w, h;
        bool trimmed;
    };
    // Frame "a" counts as trimmed although its source box equals its region: giving the source
    // fields sets the flag, not a difference in size. Frame "b" gives none, so its region serves
    // as its size.
    const Case cases[] = {{"a", 10, 10, true}, {"b", 10, 10, false}, {"c", 12, 10, true}, {"d", 10, 10, false}};
    for (const auto& c : cases) {
        auto img = newSheetImage(nullptr, sheet, sheet->frameIndex(c.name));
        EXPECT_DOUBLE_EQ(img->width(), c.w) << c.name;
        EXPECT_DOUBLE_EQ(img->height(), c.h) << c.name;
        EXPECT_EQ(sheet->frame(img->frameIndex())->trimmed, c.trimmed) << c.name;
    }
}

TEST_F(SheetFixture, TrimmedFrameDrawsItsRegionAtItsOffsetInsideTheUntrimmedBox) {
    writeSheet(resources, false);
    auto sheet = loadSheet();
    auto c = newSheetImage(nullptr, sheet, sheet->frameIndex("c"));
    c->x = 10, c->y = 10;  // box (10, 10)-(22, 20); the blue region (13, 12)-(21, 18)
    auto centred = newSheetImage(nullptr, sheet, sheet->frameIndex("c"));
    centred->anchorX = centred->anchorY = 0.5;  // anchors refer to the untrimmed box
    centred->x = 66, centred->y = 15;           // box (60, 10)-(72, 20)
    render();
    // The black probes lie inside the 12 x 10 box but in its margins: x = 12 is left of the
    // region's 13, y = 19 below its 18, and y = 11 above its 12.
    expectProbes("top-left anchor", {{14, 13, kBlue}, {20, 17, kBlue}, {11, 11, kBlack}, {12, 15, kBlack}, {17, 19, kBlack}, {21, 11, kBlack}});
    // From the box's corner at (60, 10) the offset (3, 2) puts the region at (63, 12)-(71, 18).
    expectProbes("centre anchor", {{64, 13, kBlue}, {70, 17, kBlue}, {61, 15, kBlack}, {66, 11, kBlack}});
}

TEST_F(SheetFixture, FramesSharingARegionShowTheSamePicture) {
    writeSheet(resources, false);
    auto sheet = loadSheet();
    auto b = newSheetImage(nullptr, sheet, sheet->frameIndex("b"));
    auto d = newSheetImage(nullptr, sheet, sheet->frameIndex("d"));
    b->x = 10, b->y = 10;
    d->x = 40, d->y = 10;
    render();
    // Offsets 1, 5 and 9 each way give nine points across the frame. The colour check comes with
    // the comparison because two undrawn areas would also be equal.
    for (int dy = 1; dy < 10; dy += 4)
        for (int dx = 1; dx < 10; dx += 4) {
            EXPECT_TRUE(near(pixel(10 + dx, 10 + dy), kGreen, 8));
            EXPECT_EQ(pixel(10 + dx, 10 + dy), pixel(40 + dx, 10 + dy));
        }
}

TEST_F(SheetFixture, SharpScreenDrawsTheHdPictureWithTheBaseDescriptorAtBaseSizes) {
    writeSheet(resources, true);
    // The runtime and renderer are replaced before the sheet is loaded, so the picture is chosen
    // for two pixels a unit.
    makeRuntime(240, 320, 120, 160);  // two pixels a unit
    makeRenderer(240, 320);
    auto sheet = loadSheet();
    // The twin is 80 pixels wide, yet the widths below stay 12 and 10, because sizes come from the
    // descriptor's units and not from the loaded picture's pixels.
    EXPECT_TRUE(sheet->texture()->isHd());
    EXPECT_EQ(sheet->texture()->pixelWidth(), 80);
    auto c = newSheetImage(nullptr, sheet, sheet->frameIndex("c"));
    c->x = 10, c->y = 10;
    auto a = newSheetImage(nullptr, sheet, sheet->frameIndex("a"));
    a->x = 40, a->y = 10;
    EXPECT_DOUBLE_EQ(c->width(), 12);
    EXPECT_DOUBLE_EQ(a->width(), 10);
    render();
    // Units double into pixels: c's region (13, 12)-(21, 18) is pixels (26, 24)-(42, 36).
    expectProbes("trimmed", {{28, 26, kDarkBlue}, {40, 34, kDarkBlue}, {24, 30, kBlack}, {34, 38, kBlack}});
    expectProbes("untrimmed", {{82, 22, kDarkRed}, {98, 38, kDarkRed}, {101, 30, kBlack}});
}

TEST_F(SheetFixture, StretchedFrameScalesItsOffsetWithIt) {
    writeSheet(resources, false);
    auto sheet = loadSheet();
    auto c = newSheetImage(nullptr, sheet, sheet->frameIndex("c"));
    c->x = 10, c->y = 10;
    // The factor of 2 applies to the left margin as well: 3 becomes 6 and the region's width 8
    // becomes 16. With an unscaled margin the blue would begin at 13 and the probe at 14 would
    // find it.
    c->setWidth(24);  // twice as wide: the region (16, 12)-(32, 18)
    render();
    expectProbes("stretched", {{17, 15, kBlue}, {30, 15, kBlue}, {14, 15, kBlack}, {33, 15, kBlack}});
}

// The sheet has four frames, so 9 has nothing to show. The image is still created, with the
// placeholder's 16 x 16 size, and the log names the number that was asked for.
TEST_F(SheetFixture, FrameOutOfRangeLogsOnceAndDrawsAPlaceholder) {
    writeSheet(resources, false);
    auto sheet = loadSheet();
    LogCapture log;
    auto img = newSheetImage(nullptr, sheet, 9);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.contains("frame 9"));
    EXPECT_DOUBLE_EQ(img->width(), 16);
    EXPECT_DOUBLE_EQ(img->height(), 16);
    // Numbers start at 1, so asking for frame 0 gives a null pointer, which callers have to check
    // before reading a field.
    EXPECT_EQ(sheet->frame(0), nullptr);
    img->x = 10, img->y = 10;
    render();
    EXPECT_TRUE(near(pixel(12, 12), {255, 0, 255}, 8)) << "the magenta of the placeholder";
    EXPECT_EQ(log.lines.size(), 2u) << "drawing adds no lines";
}

// A missing file, text that is not complete JSON and a path that leaves the resource folder each
// give an empty optional and one log line. Readable JSON with wrong contents goes further:
// sheetOptionsFromJson returns what it could use.
TEST_F(SheetFixture, BadDescriptorsLogOneLineAndKeepWhatTheyCan) {
    LogCapture log;
    EXPECT_FALSE(loadDescriptorJson("sheets/none.json").has_value());
    // An output stream does not create folders, so "sheets" has to exist before broken.json can be
    // written.
    std::filesystem::create_directories(resources.file("sheets"));
    std::ofstream(resources.file("sheets/broken.json")) << "{\"frames\": [";
    EXPECT_FALSE(loadDescriptorJson("sheets/broken.json").has_value());
    EXPECT_FALSE(loadDescriptorJson("../escape.json").has_value());
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_TRUE(log.contains("none.json"));
    EXPECT_TRUE(log.contains("broken.json"));
    EXPECT_TRUE(log.contains("escape.json"));

    // A frame with a bad field keeps its place, so later indices stay right.
    const Value partly = Value::parse(R"({"frames": [
        {"name": "p", "x": "left", "y": 0, "width": 5, "height": 5},
        {"name": "q", "x": 5, "y": 0, "width": 5, "height": 5}],
        "sheetContentWidth": 10, "sheetContentHeight": 5})");
    // Clearing the captured lines makes the next count cover sheetOptionsFromJson alone.
    log.lines.clear();
    const SheetOptions opts = sheetOptionsFromJson(partly);
    ASSERT_EQ(opts.frames.size(), 2u);
    // The vector counts from 0 and the sheet from 1: the unusable entry stays at [0], so "q" is
    // still frame 2 of the sheet.
    EXPECT_FALSE(opts.frames[0].usable);
    EXPECT_EQ(opts.frames[1].name, "q");
    EXPECT_DOUBLE_EQ(opts.frames[1].x, 5);
    EXPECT_TRUE(opts.frames[1].usable);
    EXPECT_EQ(log.lines.size(), 1u);

    log.lines.clear();
    // An array where an object is expected gives no frames and one line.
    EXPECT_TRUE(sheetOptionsFromJson(Value::array()).frames.empty());
    EXPECT_EQ(log.lines.size(), 1u);
}

// Each wrong field of a frame skips that frame with one line naming the file, the frame and
// the field: it keeps its place, draws as the placeholder at the placeholder's size, and no
// infinite or empty size reaches anything that measures it.
TEST_F(SheetFixture, DamagedFramesAreSkippedWithOneLineEach) {
    // The 40 x 20 size sets the limits for the cases: x 35 plus width 10 reaches 45, and y 15 plus
    // height 10 reaches 25, both past the edge. A source box 50 wide is refused too, as wider than
    // the picture.
    writePng(resources.file("w.png"), 40, 20, [](int, int) { return kRed; });
    struct Case {
        const char* fields;
        const char* named;
    };
    const Case cases[] = {
        {R"("x": "0", "y": 0, "width": 10, "height": 10)", "\"x\" is \"0\""},
        {R"("x": 0, "y": 0, "width": 1e308, "height": 10)", "\"width\" is 1e+308"},
        {R"("x": 0, "y": 0, "width": 10, "height": 0)", "\"height\" is 0"},
        {R"("x": 0, "y": 0, "width": -4, "height": 10)", "\"width\" is -4"},
        {R"("x": -1, "y": 0, "width": 10, "height": 10)", "\"x\" is -1"},
        {R"("x": 0, "y": 0, "height": 10)", "\"width\" is missing"},
        {R"("x": 0, "y": 0, "width": 10, "height": [10])", "\"height\" is [10]"},
        {R"("x": 35, "y": 0, "width": 10, "height": 10)", "past the picture's width 40"},
        {R"("x": 0, "y": 15, "width": 10, "height": 10)", "past the picture's height 20"},
        {R"("x": 0, "y": 0, "width": 10, "height": 10, "sourceWidth": 1e308, "sourceHeight": 10)", "\"sourceWidth\""},
        {R"("x": 0, "y": 0, "width": 10, "height": 10, "sourceWidth": 50, "sourceHeight": 10)", "wider than the picture"},
        {R"("x": 0, "y": 0, "width": 10, "height": 10, "sourceWidth": 10)", "\"sourceHeight\" is missing"},
        {R"("x": 0, "y": 0, "width": 10, "height": 10, "sourceX": "1", "sourceWidth": 12, "sourceHeight": 10)", "\"sourceX\""},
        {R"("name": 5, "x": 0, "y": 0, "width": 10, "height": 10)", "\"name\" is 5"},
    };
    // Each case runs with the content size declared and again without it. In the second round the
    // picture's own 40 x 20 has to give the same limits and the same messages.
    for (const bool declaredSize : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.fields) + (declaredSize ? "" : ", the picture's own size"));
            // The damaged record is always the second, after a good one, so the log must say
            // "frame 2" and frame 1 must survive. The name "bad" is added unless the case brings
            // its own "name", which would otherwise appear twice in the object.
            const std::string text = std::string(R"({"frames": [{"name": "good", "x": 0, "y": 0, "width": 10, "height": 10},)") +
                                     "{" + (std::string(c.fields).find("\"name\"") == std::string::npos ? R"("name": "bad", )" : "") +
                                     c.fields + "}]" + (declaredSize ? R"(, "sheetContentWidth": 40, "sheetContentHeight": 20)" : "") + "}";
            const Value json = Value::parse(text);
            // A fresh capture per case starts the count at zero, so the one line expected belongs
            // to this case.
            LogCapture log;
            auto sheet = ImageSheet::create("w.png", sheetOptionsFromJson(json, "sheets/w.json"));
            ASSERT_EQ(sheet->frameCount(), 2);
            EXPECT_TRUE(sheet->hasFrame(1));
            EXPECT_FALSE(sheet->hasFrame(2)) << "skipped";
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_TRUE(log.contains("sheets/w.json: frame 2")) << log.lines[0];
            EXPECT_TRUE(log.contains(c.named)) << log.lines[0];
            // Unlike a number past the end of the sheet, a skipped frame adds no line when an
            // image is made from it. Its placeholder size is finite and not zero, whatever the
            // descriptor held.
            auto img = newSheetImage(nullptr, sheet, 2);
            EXPECT_DOUBLE_EQ(img->width(), 16) << "the placeholder's size";
            EXPECT_DOUBLE_EQ(img->height(), 16);
            EXPECT_EQ(log.lines.size(), 1u) << "a skipped frame is told once, at load";
            img->removeSelf();
        }
    }
    // A content size that is not a size gives way to the picture's.
    LogCapture log;
    // 1e308 is a finite number but no possible width. The picture's 40 replaces it, the log names
    // the field, and the frame itself stays usable.
    const Value huge = Value::parse(R"({"frames": [{"x": 0, "y": 0, "width": 10, "height": 10}], "sheetContentWidth": 1e308,
                                        "sheetContentHeight": 20})");
    auto sheet = ImageSheet::create("w.png", sheetOptionsFromJson(huge, "sheets/w.json"));
    EXPECT_DOUBLE_EQ(sheet->options().contentWidth, 40);
    EXPECT_TRUE(sheet->hasFrame(1));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.contains("sheets/w.json: \"sheetContentWidth\" is 1e+308"));
}

// The frame list may sit one level down, under "sheet". No content size is given, so the 30-pixel
// picture sets it and one unit is one pixel: the region from 10 to 20 is the green third.
TEST_F(SheetFixture, DescriptorUnderASheetRecordAndMissingContentSize) {
    writePng(resources.file("g.png"), 30, 10, [](int x, int) { return x < 10 ? kRed : x < 20 ? kGreen : kBlue; });
    const Value nested = Value::parse(R"({"sheet": {"frames": [{"name": "mid", "x": 10, "y": 0, "width": 10, "height": 10}]}})");
    auto sheet = ImageSheet::create("g.png", sheetOptionsFromJson(nested));
    EXPECT_DOUBLE_EQ(sheet->options().contentWidth, 30) << "the picture's own size serves";
    // The returned handle is dropped at once; the image stays on the stage and is drawn there.
    newSheetImage(nullptr, sheet, 1)->x = 10;
    render();
    EXPECT_TRUE(near(pixel(15, 5), kGreen, 8));
}

// Two 10-unit cells fit across 20, so frame 2 starts at x = 10 and frame 3 begins the second row
// at (0, 10), which is blue. The count of 3 leaves out the fourth, black cell.
TEST_F(SheetFixture, GridSheetCutsRowByRow) {
    writePng(resources.file("grid.png"), 20, 20, [](int x, int y) { return x < 10 ? (y < 10 ? kRed : kBlue) : (y < 10 ? kGreen : kBlack); });
    auto sheet = ImageSheet::grid("grid.png", 10, 10, 3);
    ASSERT_EQ(sheet->frameCount(), 3);
    EXPECT_DOUBLE_EQ(sheet->frame(2)->x, 10);
    EXPECT_DOUBLE_EQ(sheet->frame(3)->y, 10);
    auto third = newSheetImage(nullptr, sheet, 3);
    third->x = 50, third->y = 50;
    render();
    EXPECT_TRUE(near(pixel(55, 55), kBlue, 8));
}

}  // namespace
