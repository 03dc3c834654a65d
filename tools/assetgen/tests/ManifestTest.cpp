// The manifests: the byte-order rule, the shared sheets' known frames, and every kind of bad
// input reported with its file, line and reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Manifest.hpp"
#include "Support.hpp"

namespace assetgen {
namespace {

using test::inputErrorOf;

// The folder of the real manifests, set by the build. The SharedSheets tests read it, so adding,
// removing or resizing a listed asset can require new expected values here.
const std::filesystem::path kAssets = ASSETS_SOURCE_DIR;

// Returns a reference into the set, so the set must outlive it. An unknown module throws with its
// name, which makes the failing test say which sheet is absent.
const SheetManifest& sheetOf(const AssetSet& set, const std::string& module) {
    for (const auto& s : set.sheets)
        if (s.module == module) return s;
    throw std::runtime_error("no sheet " + module);
}

TEST(FrameOrder, FollowsTheByteOrderOfNamesWithPngAppended) {
    struct Case {
        const char* a;
        const char* b;
        bool aFirst;
    };
    // The comparison acts on names with ".png" added: "blow-p1" and "blow" first differ where '-'
    // (0x2D) meets '.' (0x2E), so the longer name comes first, the reverse of comparing the bare
    // names. Digits and letters sort after '.', and capitals before small letters. Equal names
    // give false, so the order is strict.
    const Case cases[] = {
        {"Completed", "btn-play", true},               // capitals first
        {"Unicorn", "bar-base", true},
        {"particle-star-small", "particle-star", true},  // '-' sorts before '.'
        {"blow-p1", "blow", true},
        {"leaf-009", "leaf", true},
        {"star-full", "star", true},
        {"foam1", "foam9", true},
        {"end-screen-panel", "endPanel", true},
        {"stain8", "stain1", false},
        {"same", "same", false},
    };
    for (const auto& c : cases) EXPECT_EQ(framePrecedes(c.a, c.b), c.aFirst) << c.a << " / " << c.b;
}

TEST(SharedSheets, EveryManifestListsItsFramesInByteOrder) {
    AssetSet set = loadAssets(kAssets);
    // Without this an empty set would pass, since the loops below would check nothing.
    ASSERT_FALSE(set.sheets.empty());
    for (const auto& s : set.sheets)
        for (size_t i = 1; i < s.frames.size(); ++i)
            EXPECT_TRUE(framePrecedes(s.frames[i - 1].name, s.frames[i].name))
                << s.file << ": " << s.frames[i - 1].name << " before " << s.frames[i].name;
}

TEST(SharedSheets, KnownIndicesAndSizes) {
    AssetSet set = loadAssets(kAssets);
    struct Case {
        const char* module;
        const char* frame;
        int index;
        Size size;
    };
    // Indices count from 1 in manifest order. "particle-star-small" at 11 and "particle-star" at
    // 12 show the byte-order rule at work. Inserting a frame shifts the index of every frame after
    // it.
    const Case cases[] = {
        {"Assets/Images/Fx/FX", "ex1", 1, {75, 74}},
        {"Assets/Images/Fx/FX", "ex7", 7, {179, 176}},
        {"Assets/Images/Fx/FX", "particle-star-small", 11, {54, 57}},
        {"Assets/Images/Fx/FX", "particle-star", 12, {60, 60}},
        {"Assets/Images/Games/Cleaning/Cleaning", "Unicorn", 1, {284, 260}},
        {"Assets/Images/Games/Cleaning/Cleaning", "blow-p1", 10, {56, 16}},
        {"Assets/Images/Games/Cleaning/Cleaning", "blow", 13, {92, 68}},
        {"Assets/Images/Games/Cleaning/Cleaning", "uacc3", 50, {122, 56}},
        {"Assets/Interface/GameDialogs", "Completed", 1, {171, 34}},
        {"Assets/Interface/GameDialogs", "star-empty", 8, {85, 79}},
        {"Assets/Interface/GameDialogs", "star-full", 9, {81, 75}},
        {"Assets/Interface/ui", "button-back", 1, {42, 42}},
        {"Assets/Interface/ui", "shadow-panel", 19, {52, 52}},
    };
    for (const auto& c : cases) {
        const SheetManifest& s = sheetOf(set, c.module);
        EXPECT_EQ(s.indexOf(c.frame), c.index) << c.module << " " << c.frame;
        // Stops the test before the next line would dereference a null result.
        ASSERT_NE(s.find(c.frame), nullptr);
        EXPECT_EQ(s.find(c.frame)->size, c.size) << c.frame;
    }
    // These totals match the last indices in the table, such as "uacc3" at 50 of 50 and
    // "shadow-panel" at 19 of 19, so nothing may follow those frames.
    EXPECT_EQ(sheetOf(set, "Assets/Images/Fx/FX").frames.size(), 12u);
    EXPECT_EQ(sheetOf(set, "Assets/Images/Games/Cleaning/Cleaning").frames.size(), 50u);
    EXPECT_EQ(sheetOf(set, "Assets/Interface/GameDialogs").frames.size(), 9u);
    EXPECT_EQ(sheetOf(set, "Assets/Interface/ui").frames.size(), 19u);
}

TEST(SharedSheets, UiHoldsTheLiveFramesInTheirOrderAndTheLegacyOnes) {
    AssetSet set = loadAssets(kAssets);
    const SheetManifest& ui = sheetOf(set, "Assets/Images/UI/UI");
    // These must appear in this relative order, but the check allows other frames in between, so
    // the legacy ones can sit among them.
    const char* live[] = {
        "bar-end", "bar-frame", "bar-full", "bar-position", "big-home", "big-play", "big-replay", "btn-arr-down",
        "btn-arr-left", "btn-arr-right", "btn-arr-up", "btn-back", "btn-info", "btn-jump-left", "btn-jump-right",
        "btn-more", "btn-one-jump", "btn-pause", "btn-rate", "btn-two-jumps", "card-candy", "card-color",
        "card-feeding", "card-icecream", "card-jumping", "card-jumpup", "card-ninja", "card-pull", "card-river",
        "card-running", "card-space", "card-washing", "end-popup", "heart-empty", "heart-full", "pause-popup",
        "pg-active", "pg-inactive", "pg-next", "pg-prev", "star", "stars-empty", "stars-full", "stars-holder", "timer"};
    // indexOf gives 0 for an unknown name and real indices start at 1, so starting from 0 also
    // catches a first frame that is absent.
    int previous = 0;
    for (const char* name : live) {
        int i = ui.indexOf(name);
        EXPECT_GT(i, previous) << name;
        previous = i;
    }
    // For the legacy frames only presence is checked, not position.
    for (const char* name : {"end-screen-panel", "star-empty", "star-full", "btn-home", "btn-replay", "btn-next",
                             "paused-panel", "btn-play", "number-node", "arr-left", "arr-right", "endPanel"})
        EXPECT_NE(ui.indexOf(name), 0) << name;
    // A shared frame reuses the region of the frame it names instead of having one of its own.
    EXPECT_EQ(ui.find("btn-jump-right")->shares, "btn-arr-right");
    EXPECT_EQ(ui.find("card-candy")->size, (Size{174, 174}));
    // A trimmed frame: size is the untrimmed box, packed the region kept and offset its place in
    // the box. Here 1+11 is within 14 and 1+279 within 281.
    const FrameSpec* bar = ui.find("bar-frame");
    EXPECT_EQ(bar->size, (Size{14, 281}));
    EXPECT_EQ(bar->packed, (Size{11, 279}));
    EXPECT_EQ(bar->offset, (Point{1, 1}));
    EXPECT_EQ(ui.find("bar-position")->offset, (Point{1, 0}));
}

TEST(SharedSheets, PicturesSoundsAndFontsAreListed) {
    AssetSet set = loadAssets(kAssets);
    // A listed path with another size gives false, just like a path that is not listed.
    auto hasPicture = [&](const std::string& path, Size size) {
        for (const auto& p : set.pictures)
            if (p.path == path) return p.size == size;
        return false;
    };
    EXPECT_TRUE(hasPicture("Assets/Images/Landing/background.png", {768, 1024}));
    EXPECT_TRUE(hasPicture("Assets/Images/loading.png", {64, 64}));
    EXPECT_TRUE(hasPicture("Assets/Images/fx/gradient_overlay.png", {320, 320}));
    // Keyed by name alone, so if two recipe sets use the same name the later path wins. Looking up
    // an absent name gives an empty path, which fails the comparison.
    std::map<std::string, std::string> sounds;
    for (const auto& s : set.sounds) sounds[s.name] = s.path;
    EXPECT_EQ(sounds["button"], "Assets/Sounds/Button.mp3");
    EXPECT_EQ(sounds["swipe"], "Assets/Sounds/Slide.mp3");
    EXPECT_EQ(sounds["star"], "Assets/Sounds/star.mp3");
    EXPECT_EQ(sounds["bg2"], "Assets/Sounds/bg2.mp3");
    // Guards the indexing below, which also fixes the order in which the fonts are listed.
    ASSERT_EQ(set.fonts.size(), 4u);
    EXPECT_EQ(set.fonts[0].path, "Roboto-Bold.ttf");
    EXPECT_EQ(set.fonts[1].path, "BrindlowBold.ttf");
    EXPECT_EQ(set.fonts[2].path, "Roboto-Regular.ttf");
    EXPECT_EQ(set.fonts[3].path, "DSEG7Classic-Bold.ttf");
}

const char* kHead = "module Assets/T/T\npicture Assets/T/T.png\ncontent 100x50\n";

TEST(BadSheet, StopsWithFileLineAndReason) {
    struct Case {
        std::string body;  // after the three head lines
        int line;
        const char* reason;
    };
    const Case cases[] = {
        {"frame a 10x10\nframe b 10x10\nframe a 10x10\n", 6, "duplicate frame name 'a' (first at line 4)"},
        {"frame a 10x10\nframe big 101x10\n", 5, "larger than the sheet's content size 100x50"},
        {"frame tall 10x51\n", 4, "larger than the sheet's content size"},
        {"frame b 10x10\nframe a 10x10\n", 5, "frame 'a' is out of order"},
        {"frame particle-star 10x10\nframe particle-star-small 10x10\n", 5, "out of order"},
        {"frame a 10x10\nwobble 3\n", 5, "unknown word 'wobble'"},
        {"frame a 10by10\n", 4, "bad size '10by10'"},
        {"frame a 0x10\n", 4, "must be above zero"},
        {"frame a 10x10 packed 12x10\n", 4, "does not fit the untrimmed box 10x10"},
        {"frame a 10x10 packed 10x11\n", 4, ""},  // one unit over is allowed: no error
        {"frame a 10x10 at 1,1\n", 4, "'at' must follow 'packed WxH'"},
        {"frame a 10x10 packed 8x8 at 4,0\n", 4, "does not fit"},
        {"frame a 10x10 shares z\n", 4, "shares unknown frame 'z'"},
        {"frame a 10x10\nframe b 10x10 shares a\nframe c 10x10 shares b\n", 6, "shares a region itself"},
        {"frame a 10x10\nframe b 12x10 shares a\n", 5, "but shares 'a' of 10x10"},
        {"frame a 10x10\nsequence s 1-2 time 100 loop 0\n", 5, "names frame 2 of 1"},
        {"frame a 10x10\nsequence s 1 time 0 loop 0\n", 5, "time must be above zero"},
        {"frame a 10x10 sparkly\n", 4, "unknown word 'sparkly' in frame line"},
        {"mipmaps\nframe a 10x10\nmipmaps\n", 6, "'mipmaps' given twice"},
        {"mipmaps 4\nframe a 10x10\n", 4, "mipmaps"},
    };
    for (const auto& c : cases) {
        std::string text = kHead + c.body;
        // The empty reason has to be handled first, because find("") matches any text and would
        // check nothing.
        if (*c.reason == 0) {
            EXPECT_NO_THROW(parseSheet(text, "t.sheet")) << c.body;
            continue;
        }
        auto e = inputErrorOf([&] { parseSheet(text, "t.sheet"); });
        // Ends the test if no error came, since the lines below read through e.
        ASSERT_TRUE(e) << "no error for: " << c.body;
        EXPECT_EQ(e->file(), "t.sheet");
        EXPECT_EQ(e->line(), c.line) << c.body;
        EXPECT_NE(e->reason().find(c.reason), std::string::npos) << e->what();
        // Fixes the exact form of the message as file, line and reason, which the generator and
        // command tests also search for.
        EXPECT_EQ(std::string(e->what()), "t.sheet:" + std::to_string(c.line) + ": " + e->reason());
    }
}

TEST(BadSheet, MissingHeadLines) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // Each text is expected to fail on the reason given, even where later lines are absent too.
    // The .jpg and bad module cases end early, so their errors must be raised before the checks
    // for missing lines.
    const Case cases[] = {
        {"picture a.png\ncontent 10x10\nframe a 1x1\n", "no 'module' line"},
        {"module a\ncontent 10x10\nframe a 1x1\n", "no 'picture' line"},
        {"module a\npicture a.png\nframe a 1x1\n", "'content' must come before the frames"},
        {"module a\npicture a.png\ncontent 10x10\n", "no frames"},
        {"module a\npicture a.jpg\n", "a sheet picture is a .png file"},
        {"module /abs\n", "must be relative"},
        {"module a/../../b\n", "must be relative"},
        // The module is a C++ header too: its parts are namespaces and a function.
        {"module Assets/3d/Sheet\n", "module part '3d' is no C++ name"},
        {"module Assets/Sheet.v2\n", "module part 'Sheet.v2' is no C++ name"},
        {"module Assets//Sheet\n", "module part '' is no C++ name"},
    };
    for (const auto& c : cases) {
        auto e = inputErrorOf([&] { parseSheet(c.text, "t.sheet"); });
        ASSERT_TRUE(e) << "no error for: " << c.text;
        EXPECT_NE(e->reason().find(c.reason), std::string::npos) << e->what();
    }
}

TEST(Sheet, RecipesDefaultToTheModuleNameAndSequencesParse) {
    // The sequence "1-2,1" expands to frames 1, 2, 1: a range counts both ends, and a frame may be
    // used again. Numbers refer to frames by their 1-based index.
    SheetManifest m = parseSheet(std::string(kHead) + "frame a 10x10\nframe b 10x10\nsequence go 1-2,1 time 300 loop 2\n", "t");
    // With no 'recipes' line, the last part of the module path, T of Assets/T/T, names the recipe
    // set.
    EXPECT_EQ(m.recipes, "T");
    EXPECT_FALSE(m.mipmaps) << "only a sheet that asks carries mip levels";
    EXPECT_TRUE(parseSheet(std::string(kHead) + "mipmaps\nframe a 10x10\n", "t").mipmaps);
    ASSERT_EQ(m.sequences.size(), 1u);
    EXPECT_EQ(m.sequences[0].frames, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(m.sequences[0].timeMs, 300);
    EXPECT_EQ(m.sequences[0].loopCount, 2);
    // The twin's name puts "-hd" before the extension, for the picture and its descriptor alike.
    EXPECT_EQ(m.twinPicturePath(), "Assets/T/T-hd.png");
    EXPECT_EQ(m.twinDescriptorPath(), "Assets/T/T-hd.json");
}

TEST(BadList, StopsWithFileLineAndReason) {
    struct Case {
        const char* text;
        int line;
        const char* reason;
    };
    // A list has no head lines, so numbering starts at the entry itself. A missing font or file
    // source is already an error while parsing, before any output is made. For 'file' entries both
    // the output path and the source must stay inside their folders, so "../" is refused on either
    // side.
    const Case cases[] = {
        {"picture a.png 10x10\npicture b.gif 10x10\n", 2, "a picture is a .png or .jpg file"},
        {"picture a.png\n", 1, "expected 'picture PATH WxH [as KEY]'"},
        {"sound s a.flac\n", 1, "unknown sound format of 'a.flac'"},
        {"recipes r\nsound s a.mp3\nsound s b.mp3\n", 3, "sound 's' is given twice in the recipe set 'r'"},
        {"font f.ttf from /nowhere/f.ttf\n", 1, "font source '/nowhere/f.ttf' is missing"},
        {"font f.ttf to x\n", 1, "expected 'font PATH from SOURCE'"},
        {"file Privacy.txt from text/none.html\n", 1, "file source 'text/none.html' is missing"},
        {"file Privacy.txt text/Privacy.html\n", 1, "expected 'file PATH from SOURCE'"},
        {"file ../Privacy.txt from text/Privacy.html\n", 1, "must be relative and stay inside"},
        {"file a.plist from ../outside.plist\n", 1, "must be relative and stay inside"},
        {"colour red\n", 1, "unknown word 'colour'"},
    };
    for (const auto& c : cases) {
        // A new set for each case, so that entries read before the bad line, like a.png in the
        // first, do not carry over into the next.
        AssetSet set;
        auto e = inputErrorOf([&] { parseList(c.text, "t.list", set); });
        ASSERT_TRUE(e) << "no error for: " << c.text;
        EXPECT_EQ(e->line(), c.line) << c.text;
        EXPECT_NE(e->reason().find(c.reason), std::string::npos) << e->what();
    }
}

TEST(SharedSheets, TheCopiedFilesComeFromBesideTheirList) {
    AssetSet set = loadAssets(kAssets);
    // Gives an empty path when nothing is listed under that name, so an absent entry fails the
    // comparison.
    auto sourceOf = [&](const std::string& path) {
        for (const auto& f : set.files)
            if (f.path == path) return std::filesystem::path(f.source);
        return std::filesystem::path();
    };
    EXPECT_EQ(set.files.size(), 11u) << "the policy, two language lists and eight word lists";
    EXPECT_EQ(sourceOf("Privacy.txt"), std::filesystem::path(kAssets) / "text/Privacy.html");
    // The output path and the source are laid out differently, so the source has to come from the
    // list's 'from' part and cannot be derived from the output path.
    EXPECT_EQ(sourceOf("Assets/Sound/Speech/farm/Speech/de/data.plist"),
              std::filesystem::path(kAssets) / "speech/farm/de/data.plist");
}

// A sound is identified by its recipe set and name together. "star" in sets a and b therefore
// makes two entries, while the same name twice within one set is refused.
TEST(BadList, SameSoundNameInTwoRecipeSetsIsFine) {
    AssetSet set;
    parseList("recipes a\nsound star a/star.mp3\nrecipes b\nsound star b/star.mp3\n", "t.list", set);
    EXPECT_EQ(set.sounds.size(), 2u);
}

TEST(BadList, AnOutputWrittenTwiceNamesBothPlaces) {
    AssetSet set;
    // Each list parses without error on its own. The clash exists only in the combined set: x.png
    // also produces x-hd.png, which the second list writes directly, so it takes
    // checkOutputsUnique over everything to find it.
    parseList("picture A/x.png 10x10\n", "one.list", set);
    parseList("picture A/x-hd.png 20x20\n", "two.list", set);  // the first one's twin
    auto e = inputErrorOf([&] { checkOutputsUnique(set); });
    ASSERT_TRUE(e);
    // The error is placed at the later entry, and its reason names the earlier one.
    EXPECT_EQ(e->file(), "two.list");
    EXPECT_EQ(e->line(), 1);
    EXPECT_NE(e->reason().find("is also written by one.list:1"), std::string::npos) << e->what();
}

TEST(Assets, AMissingFolderIsAnInputError) {
    // A wrong folder must arrive as the same error type as bad manifest text, not as a filesystem
    // exception.
    EXPECT_THROW(loadAssets("/nonexistent/assets"), InputError);
}

}  // namespace
}  // namespace assetgen
