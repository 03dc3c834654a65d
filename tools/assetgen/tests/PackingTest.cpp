// Packing and descriptors: every region inside the sheet and apart from the others, shared
// regions identical, and the JSON the platform reads with its fields, signs and doubling.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Descriptor.hpp"
#include "Manifest.hpp"
#include "Packer.hpp"
#include "Support.hpp"

namespace assetgen {
namespace {

using nlohmann::json;
using test::expectFields;
using test::inputErrorOf;

TEST(Packing, EverySharedSheetFitsWithoutOverlaps) {
    AssetSet set = loadAssets(ASSETS_SOURCE_DIR);
    for (const auto& sheet : set.sheets) {
        std::vector<Rect> regions = packSheet(sheet);
        ASSERT_EQ(regions.size(), sheet.frames.size());
        for (size_t i = 0; i < regions.size(); ++i) {
            const FrameSpec& f = sheet.frames[i];
            const Rect& r = regions[i];
            EXPECT_EQ(r.w, f.packed.w) << f.name;
            EXPECT_EQ(r.h, f.packed.h) << f.name;
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= sheet.content.w && r.y + r.h <= sheet.content.h)
                << sheet.module << " " << f.name;
            if (!f.shares.empty()) {
                EXPECT_EQ(r, regions[sheet.indexOf(f.shares) - 1]) << f.name;
                continue;
            }
            for (size_t j = 0; j < i; ++j) {
                if (sheet.frames[j].shares.empty()) {
                    EXPECT_FALSE(r.overlaps(regions[j])) << f.name << " / " << sheet.frames[j].name;
                }
            }
        }
    }
}

TEST(Packing, FramesFillingTheWholeWidthStillFit) {
    // Three frames exactly as wide as the sheet: only a packing without gutters fits.
    SheetManifest m = parseSheet("module M\npicture M.png\ncontent 100x40\nframe a 30x40\nframe b 30x40\nframe c 40x40\n", "m");
    std::vector<Rect> r = packSheet(m);
    EXPECT_FALSE(r[0].overlaps(r[1]) || r[0].overlaps(r[2]) || r[1].overlaps(r[2]));
}

TEST(Packing, ASheetThatCannotFitNamesItsContentLine) {
    SheetManifest m = parseSheet("module M\npicture M.png\n\ncontent 50x50\nframe a 40x40\nframe b 40x40\n", "m.sheet");
    auto e = inputErrorOf([&] { packSheet(m); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->line(), 4);
    EXPECT_NE(e->reason().find("do not fit the content size 50x50"), std::string::npos) << e->what();
}

const char* kSheet =
    "module A/S\npicture A/S.png\ncontent 200x100\n"
    "frame bar 14x81 packed 11x79 at 1,1\n"
    "frame box 30x30 source\n"
    "frame plain 20x10\n"
    "frame twin 30x30 shares box\n"
    "frame wide 42x42 packed 42x43\n";

TEST(Descriptor, FieldsInIndexOrderWithSourceFieldsWhereGiven) {
    SheetManifest m = parseSheet(kSheet, "s");
    std::vector<Rect> regions = packSheet(m);
    json d = json::parse(descriptorJson(m, regions, 1));
    EXPECT_EQ(d["sheetContentWidth"], 200);
    EXPECT_EQ(d["sheetContentHeight"], 100);
    ASSERT_EQ(d["frames"].size(), 5u);
    const char* names[] = {"bar", "box", "plain", "twin", "wide"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(d["frames"][i]["name"], names[i]);
        EXPECT_EQ(d["frameIndex"][names[i]], i + 1);
        EXPECT_EQ(d["frames"][i]["x"], regions[i].x);
        EXPECT_EQ(d["frames"][i]["y"], regions[i].y);
    }
    // sourceX/sourceY: where the packed region lies inside the untrimmed box (not negated)
    expectFields(d["frames"][0], {{"width", 11}, {"height", 79}, {"sourceX", 1}, {"sourceY", 1}, {"sourceWidth", 14}, {"sourceHeight", 81}});
    // source fields equal to the packed region
    EXPECT_EQ(d["frames"][1]["sourceWidth"], 30);
    EXPECT_EQ(d["frames"][1]["sourceX"], 0);
    // no source fields at all
    EXPECT_FALSE(d["frames"][2].contains("sourceX"));
    EXPECT_FALSE(d["frames"][2].contains("sourceWidth"));
    // a shared region: same place and source fields as its owner, its own name
    EXPECT_EQ(d["frames"][3]["x"], d["frames"][1]["x"]);
    EXPECT_EQ(d["frames"][3]["y"], d["frames"][1]["y"]);
    EXPECT_EQ(d["frames"][3]["sourceWidth"], 30);
    // a region one unit taller than its untrimmed box
    EXPECT_EQ(d["frames"][4]["height"], 43);
    EXPECT_EQ(d["frames"][4]["sourceHeight"], 42);
    EXPECT_FALSE(d.contains("sequenceData"));
}

TEST(Descriptor, TheTwinDoublesEveryValue) {
    SheetManifest m = parseSheet(kSheet, "s");
    std::vector<Rect> regions = packSheet(m);
    json base = json::parse(descriptorJson(m, regions, 1));
    json twin = json::parse(descriptorJson(m, regions, 2));
    EXPECT_EQ(twin["sheetContentWidth"], 400);
    EXPECT_EQ(twin["sheetContentHeight"], 200);
    EXPECT_EQ(twin["frameIndex"], base["frameIndex"]);
    for (size_t i = 0; i < base["frames"].size(); ++i)
        for (const auto& [key, value] : base["frames"][i].items()) {
            if (key == "name")
                EXPECT_EQ(twin["frames"][i][key], value);
            else
                EXPECT_EQ(twin["frames"][i][key], 2 * value.get<int>()) << key;
        }
}

TEST(Descriptor, SequencesAppearOnlyWhenTheManifestFixesThem) {
    SheetManifest m = parseSheet(std::string(kSheet) + "sequence pulse 1-3,2 time 500 loop 0\n", "s");
    json d = json::parse(descriptorJson(m, packSheet(m), 2));
    ASSERT_EQ(d["sequenceData"].size(), 1u);
    const json& s = d["sequenceData"][0];
    EXPECT_EQ(s["name"], "pulse");
    EXPECT_EQ(s["frames"], json({1, 2, 3, 2}));  // indices are not doubled in the twin
    EXPECT_EQ(s["time"], 500);
    EXPECT_EQ(s["loopCount"], 0);
}

}  // namespace
}  // namespace assetgen
