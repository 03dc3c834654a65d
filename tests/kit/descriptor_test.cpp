// The descriptor modules: frame indices in byte order of the names, shared tables for the run,
// sequences written at run time (last writer wins), sheets built once, and missing files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Assets/Images/Fx/FX-hd.hpp"
#include "Assets/Images/Fx/FX.hpp"
#include "Assets/Images/Games/Cleaning/Cleaning-hd.hpp"
#include "Assets/Images/Games/Cleaning/Cleaning.hpp"
#include "Assets/Images/UI/UI-hd.hpp"
#include "Assets/Images/UI/UI.hpp"
#include "Assets/Interface/GameDialogs-hd.hpp"
#include "Assets/Interface/GameDialogs.hpp"
#include "Assets/Interface/ui-hd.hpp"
#include "Assets/Interface/ui.hpp"
#include "Classes/Graphics/Button.hpp"
#include "engine/Log.hpp"
#include "kit/kit_fixture.hpp"

namespace {

using Assets::SheetDescriptor;

// Tests on this fixture share the run that KitFixture provides. Those in DescriptorRuns and
// DescriptorFiles use plain TEST and build their own KitRun, because they must decide when a run
// starts and ends or which folder it reads.
class DescriptorFixture : public kittest::KitFixture {};

// Builds one sequence for injectSpriteData. The frame numbers are one-based positions in the
// sheet, as getFrameIndex returns them.
engine::SpriteSequence sequence(const char* name, std::vector<int> frames, double time, int loops) {
    engine::SpriteSequence s;
    s.name = name;
    s.frames = std::move(frames);
    s.time = time;
    s.loopCount = loops;
    return s;
}

TEST_F(DescriptorFixture, FrameIndicesFollowTheByteOrderOfTheNames) {
    struct Case {
        // The rows hold the module functions and not their results, so each table is fetched
        // inside the loop, through the same call that the game uses.
        SheetDescriptor& (*module)();
        const char* frame;
        int index;
    };
    // Capitals sort before small letters, so "Completed" is 1 while "btn-play" is 3. Note that
    // "particle-star-small" comes before "particle-star", although the shorter name is a prefix of
    // the longer; sorting these bare names again would swap the two. The -hd rows expect the same
    // indices as their base sheets, so one index serves either size.
    const Case cases[] = {
        {Assets::Images::Fx::FX, "ex1", 1},
        {Assets::Images::Fx::FX, "heart", 8},
        {Assets::Images::Fx::FX, "particle-star-small", 11},
        {Assets::Images::Fx::FX, "particle-star", 12},
        {Assets::Interface::GameDialogs, "Completed", 1},
        {Assets::Interface::GameDialogs, "btn-play", 3},
        {Assets::Interface::GameDialogs, "star-full", 9},
        {Assets::Images::Games::Cleaning::Cleaning, "Unicorn", 1},
        {Assets::Images::Games::Cleaning::Cleaning, "bar-base", 2},
        {Assets::Images::Games::Cleaning::Cleaning, "uacc3", 50},
        {Assets::Interface::ui, "button-back", 1},
        {Assets::Interface::ui, "shadow-panel", 19},
        {Assets::Images::Fx::FX_hd, "particle-star-small", 11},
        {Assets::Interface::GameDialogs_hd, "star-full", 9},
        {Assets::Interface::ui_hd, "shadow-panel", 19},
        {Assets::Images::Games::Cleaning::Cleaning_hd, "uacc3", 50},
    };
    for (const Case& c : cases) {
        SheetDescriptor& d = c.module();
        EXPECT_EQ(d.getFrameIndex(c.frame), c.index) << d.moduleName() << " " << c.frame;
        // Indices count from one and the vector from zero, hence the minus one. A wrong index past
        // the end makes at() throw, which fails the test instead of reading outside the vector.
        const auto* frame = &d.getSheet().frames.at(c.index - 1);
        EXPECT_EQ(frame->name, c.frame);
    }
    // An unknown name gives an empty optional, not zero or an exception.
    EXPECT_EQ(Assets::Images::Fx::FX().getFrameIndex("particle-moon"), std::nullopt);
}

TEST_F(DescriptorFixture, SheetsHaveTheirContentSizesAndFrameCountsAndTwinsTwiceTheSize) {
    struct Case {
        SheetDescriptor& (*base)();
        SheetDescriptor& (*twin)();
        double width, height;
        std::size_t frames;
    };
    // The UI row takes its frame count from the base sheet itself, so there the number serves to
    // compare the twin with its base. The other rows state the count outright.
    const Case cases[] = {
        {Assets::Images::Fx::FX, Assets::Images::Fx::FX_hd, 1020, 183, 12},
        {Assets::Interface::GameDialogs, Assets::Interface::GameDialogs_hd, 360, 502, 9},
        {Assets::Images::Games::Cleaning::Cleaning, Assets::Images::Games::Cleaning::Cleaning_hd, 401, 508, 50},
        {Assets::Interface::ui, Assets::Interface::ui_hd, 293, 512, 19},
        {Assets::Images::UI::UI, Assets::Images::UI::UI_hd, 682, 1003, Assets::Images::UI::UI().getSheet().frames.size()},
    };
    for (const Case& c : cases) {
        const SheetDescriptor& base = c.base();
        const SheetDescriptor& twin = c.twin();
        SCOPED_TRACE(base.moduleName());
        EXPECT_EQ(base.getSheet().contentWidth, c.width);
        EXPECT_EQ(base.getSheet().contentHeight, c.height);
        EXPECT_EQ(base.getSheet().frames.size(), c.frames);
        EXPECT_EQ(twin.getSheet().contentWidth, 2 * c.width);
        EXPECT_EQ(twin.getSheet().contentHeight, 2 * c.height);
        // This one is an ASSERT because the loop below indexes both frame lists with the same i.
        ASSERT_EQ(twin.getSheet().frames.size(), c.frames);
        for (std::size_t i = 0; i < c.frames; ++i) {
            const engine::SheetFrame& f = base.getSheet().frames[i];
            const engine::SheetFrame& t = twin.getSheet().frames[i];
            EXPECT_EQ(t.name, f.name);
            EXPECT_EQ(t.x, 2 * f.x) << f.name;
            // Positions must double exactly, but an untrimmed width may be one unit off: a base
            // width of 45 accepts 89 to 91 in the twin.
            EXPECT_NEAR(t.untrimmedWidth(), 2 * f.untrimmedWidth(), 1) << f.name;
        }
    }
}

TEST_F(DescriptorFixture, UntrimmedSizesOfTheKitsFrames) {
    struct Case {
        SheetDescriptor& (*module)();
        const char* frame;
        double width, height;
    };
    const Case cases[] = {
        {Assets::Images::Fx::FX, "ex1", 75, 74},
        {Assets::Images::Fx::FX, "particle-star-small", 54, 57},
        {Assets::Images::UI::UI, "btn-pause", 45, 45},
        {Assets::Images::UI::UI, "bar-frame", 14, 281},
        {Assets::Images::UI::UI, "card-washing", 174, 174},
        {Assets::Interface::GameDialogs, "star-empty", 85, 79},
        {Assets::Images::Games::Cleaning::Cleaning, "bar-base", 296, 14},
    };
    for (const Case& c : cases) {
        const SheetDescriptor& d = c.module();
        // A name added to the table above must exist in its sheet, since the optional is
        // dereferenced here before at() checks the position.
        const engine::SheetFrame& f = d.getSheet().frames.at(*d.getFrameIndex(c.frame) - 1);
        EXPECT_EQ(f.untrimmedWidth(), c.width) << c.frame;
        EXPECT_EQ(f.untrimmedHeight(), c.height) << c.frame;
    }
}

// Two names may point at the same rectangle of the picture. They must not be merged, or the index
// of one name would stand for the other and a lookup from index to name would lose one of them.
TEST_F(DescriptorFixture, TwoNamesOfOnePackedRegionKeepTheirOwnIndices) {
    const SheetDescriptor& ui = Assets::Images::UI::UI();
    const auto right = ui.getFrameIndex("btn-arr-right"), jump = ui.getFrameIndex("btn-jump-right");
    // Both lookups must succeed before the dereferences below.
    ASSERT_TRUE(right && jump);
    EXPECT_NE(*right, *jump);
    const auto& a = ui.getSheet().frames[*right - 1];
    const auto& b = ui.getSheet().frames[*jump - 1];
    // Tying the four fields compares the whole rectangle at once, so both frames must agree in
    // position and in size.
    EXPECT_EQ(std::tie(a.x, a.y, a.width, a.height), std::tie(b.x, b.y, b.width, b.height));
}

TEST_F(DescriptorFixture, OneSharedTableForTheRunWhereTheLastWrittenSequencesWin) {
    SheetDescriptor& fx = Assets::Images::Fx::FX();
    EXPECT_EQ(&fx, &Assets::Images::Fx::FX());
    // This list is replaced by the next call, not extended: afterwards the table holds one
    // sequence and "explodeOut" is gone. A module that needs several sequences has to pass them
    // together in one call.
    fx.injectSpriteData({sequence("explodeOut", {1, 2, 3, 4, 5, 6, 7}, 500, 0)});
    Assets::Images::Fx::FX().injectSpriteData({sequence("sparkle", {11, 12, 11}, 300, 2)});
    // Read through the reference taken before the second injection, which shows that both calls of
    // FX() wrote to one table.
    const auto* sequences = fx.getSequenceData();
    ASSERT_NE(sequences, nullptr);
    ASSERT_EQ(sequences->size(), 1u);
    EXPECT_EQ((*sequences)[0].name, "sparkle");
    EXPECT_EQ((*sequences)[0].frames, (std::vector<int>{11, 12, 11}));
    EXPECT_EQ((*sequences)[0].loopCount, 2);
    EXPECT_EQ(Assets::Images::Fx::FX_hd().getSequenceData() == sequences, false);  // a twin is a table of its own
}

// Descriptors are shared within a run but must not outlive it. The inner block ends the first run,
// and with it the injected sequence, before the second begins.
TEST(DescriptorRuns, ANewRunLoadsEveryDescriptorAfresh) {
    {
        kittest::KitRun first;
        Assets::Images::Fx::FX().injectSpriteData({sequence("mine", {1}, 100, 1)});
    }
    kittest::KitRun second;
    const auto* sequences = Assets::Images::Fx::FX().getSequenceData();
    // The sheet's own file may or may not bring sequences, so null, an empty list and a different
    // first name all pass; only the leftover "mine" fails.
    EXPECT_TRUE(sequences == nullptr || sequences->empty() || sequences->front().name != "mine");
}

TEST_F(DescriptorFixture, TheSheetOfAPictureIsBuiltOnceAndShared) {
    SheetDescriptor& ui = Assets::Images::UI::UI();
    const auto sheet = ui.imageSheet();
    ASSERT_NE(sheet, nullptr);
    // Asking with no argument and asking with the UI picture must give the same pointer, not
    // merely an equal sheet.
    EXPECT_EQ(sheet, ui.imageSheet(Assets::Images::UI::kUIPicture));
    EXPECT_EQ(sheet->frameCount(), static_cast<int>(ui.getSheet().frames.size()));
    EXPECT_EQ(sheet->picturePath(), "Assets/Images/UI/UI.png");
    // Sharing goes by picture: another module's sheet is a different object.
    EXPECT_NE(Assets::Images::Fx::FX().imageSheet(), sheet);
}

TEST(DescriptorFiles, AMissingDescriptorIsOneLineAndAnEmptySheet) {
    const std::string folder = (std::filesystem::temp_directory_path() / "kit-descriptor-test").string();
    std::filesystem::create_directories(folder + "/Assets/Broken");
    // The temporary stream is destroyed at the end of the statement, which closes the file, so its
    // text is on disk before the run reads it.
    std::ofstream(folder + "/Assets/Broken/Bad.json") << "{ not json";
    // The run reads its resources from this folder instead of the real assets, so
    // "Assets/Nowhere/None" has no file at all and "Assets/Broken/Bad" has one that does not
    // parse.
    kittest::KitRun run({}, folder);
    for (const char* module : {"Assets/Nowhere/None", "Assets/Broken/Bad"}) {
        // A new capture for each module starts its count at zero, so one line is expected in each
        // round.
        engine::LogCapture log;
        SheetDescriptor& d = Assets::descriptor(module, std::string(module) + ".png");
        EXPECT_EQ(log.lines.size(), 1u) << module;
        // Both failures leave a usable descriptor: it is empty, finds no frame and has null
        // sequence data, and nothing is thrown.
        EXPECT_TRUE(d.isEmpty());
        EXPECT_EQ(d.getFrameIndex("anything"), std::nullopt);
        EXPECT_EQ(d.getSequenceData(), nullptr);
        Assets::descriptor(module, std::string(module) + ".png");  // loaded once: no second line
        EXPECT_EQ(log.lines.size(), 1u) << module;
    }
    std::filesystem::remove_all(folder);
}

// A damaged descriptor loads what is right: a wrong type in its sequence data or a frame of
// impossible size skips that sequence or frame, with one line naming the file and the field.
TEST(DescriptorFiles, DamagedEntriesAreSkippedAndTheRestLoads) {
    const std::string folder = (std::filesystem::temp_directory_path() / "kit-descriptor-damaged").string();
    std::filesystem::create_directories(folder + "/Assets/Damaged");
    // Frame a is sound. Frame b has a width that is a valid double but far too large, and c has no
    // height. The index 4000000000 for "z" is beyond a signed 32-bit int, whose largest value is
    // 2147483647. The first sequence has a number for its name and the third a string for its
    // time, so only "ok" should load.
    std::ofstream(folder + "/Assets/Damaged/Sheet.json") << R"({
        "frames": [{"name": "a", "x": 0, "y": 0, "width": 10, "height": 10},
                   {"name": "b", "x": 10, "y": 0, "width": 1e308, "height": 10},
                   {"name": "c", "x": 0, "y": 10, "width": 10, "height": 0}],
        "sheetContentWidth": 40, "sheetContentHeight": 20,
        "frameIndex": {"a": 1, "b": 2, "c": 3, "z": 4000000000},
        "sequenceData": [{"name": 5, "frames": [1]}, {"name": "ok", "frames": [1, 1]},
                         {"name": "wrong", "frames": [1], "time": "slow"}]})";
    kittest::KitRun run({}, folder);
    engine::LogCapture log;
    SheetDescriptor& d = Assets::descriptor("Assets/Damaged/Sheet", "Assets/Damaged/Sheet.png");
    ASSERT_NE(d.getSequenceData(), nullptr);
    ASSERT_EQ(d.getSequenceData()->size(), 1u);
    EXPECT_EQ(d.getSequenceData()->front().name, "ok");
    // The index of "b" stays 2 and does not close up, because later frames would otherwise shift
    // and sequences that refer to them by number would show the wrong picture.
    EXPECT_EQ(d.getFrameIndex("b"), 2) << "a skipped frame keeps its place";
    EXPECT_EQ(d.getFrameIndex("z"), std::nullopt);
    // A copy, taken before imageSheet() adds its own line about the picture, so that the checks
    // below see only what the descriptor's loading said.
    const std::vector<std::string> atLoad = log.lines;
    const auto sheet = d.imageSheet();  // its picture is missing: one more line, of its own
    // The sheet still knows its frames without a picture. Frames 2 and 3 were skipped, so asking
    // for them says no even though their names keep an index.
    EXPECT_TRUE(sheet->hasFrame(1));
    EXPECT_FALSE(sheet->hasFrame(2));
    EXPECT_FALSE(sheet->hasFrame(3));
    log.lines = atLoad;
    for (const char* said : {"frame 2 \"b\" skipped: \"width\"", "frame 3 \"c\" skipped: \"height\"",
                             "frameIndex \"z\" skipped", "sequence 1 skipped: \"name\"",
                             "sequence 3 \"wrong\" skipped: \"time\""})
        EXPECT_TRUE(log.contains(said)) << said;
    for (const auto& line : log.lines) EXPECT_NE(line.find("Assets/Damaged/Sheet.json"), std::string::npos) << line;
    // Two frames, one frameIndex entry and two sequences make five lines; a sixth would mean that
    // something sound was refused or a fault was reported twice.
    EXPECT_EQ(log.lines.size(), 5u) << ::testing::PrintToString(log.lines);
    std::filesystem::remove_all(folder);
}

// Each missing resource is said once: a missing descriptor by its loader, not again by every
// button drawn from it; a frame the sheet lacks once, however often it is asked for.
TEST(DescriptorFiles, EachMissingResourceIsSaidOnce) {
    const std::string folder = (std::filesystem::temp_directory_path() / "kit-descriptor-missing").string();
    std::filesystem::create_directories(folder);
    {
        // Nine requests, three names in three rounds, must leave a single line about the
        // descriptor. The block then closes this run, so that the next one loads the file written
        // below instead of keeping the empty sheet.
        kittest::KitRun run({}, folder);
        engine::LogCapture log;
        for (int i = 0; i < 3; ++i)
            for (const char* frame : {"btn-play", "btn-info", "pg-active"}) Classes::Graphics::Button::getImage(frame);
        ASSERT_EQ(log.lines.size(), 1u) << ::testing::PrintToString(log.lines);
        EXPECT_TRUE(log.contains("UI.json"));
    }
    std::filesystem::create_directories(folder + "/Assets/Images/UI");
    // This sheet has "btn-play" but not "btn-info", and its picture does not exist, which gives
    // one fault of each kind to count.
    std::ofstream(folder + "/Assets/Images/UI/UI.json") << R"({"frames": [{"name": "btn-play", "x": 0, "y": 0,
        "width": 10, "height": 10}], "sheetContentWidth": 10, "sheetContentHeight": 10})";
    kittest::KitRun run({}, folder);
    engine::LogCapture log;
    for (int i = 0; i < 3; ++i)
        for (const char* frame : {"btn-play", "btn-info"}) Classes::Graphics::Button::getImage(frame);
    // Six requests are made here, and three of them ask for the absent frame.
    ASSERT_EQ(log.lines.size(), 2u) << ::testing::PrintToString(log.lines);  // the picture, and the frame once
    EXPECT_TRUE(log.contains("has no frame \"btn-info\""));
    std::filesystem::remove_all(folder);
}

// Only an ending on the last part of the path is exchanged for .json. A path with no ending gets
// it appended, and the dot in the folder "a.b" is left alone.
TEST(DescriptorFiles, TheDescriptorLiesBesideItsPicture) {
    const std::pair<const char*, const char*> cases[] = {
        {"Assets/Images/Fx/FX.png", "Assets/Images/Fx/FX.json"},
        {"Assets/Images/Fx/FX-hd.png", "Assets/Images/Fx/FX-hd.json"},
        {"Assets/Interface/ui", "Assets/Interface/ui.json"},
        {"Assets/a.b/sheet", "Assets/a.b/sheet.json"},
    };
    for (const auto& [picture, json] : cases) EXPECT_EQ(SheetDescriptor::descriptorPathFor(picture), json);
}

}  // namespace
