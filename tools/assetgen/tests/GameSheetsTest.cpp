// The frame indices the games rely on. Their sequences (written into the descriptors at run
// time) and their code name frames by number, so a frame missing from a sheet, an extra one
// or one misnamed shifts every later index; these cases are the numbers the games use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Manifest.hpp"

namespace assetgen {
namespace {

// Loaded on the first call and kept in a function-local static, so the cases share one set and the
// pointers and references they take into it stay good for the rest of the run. If the load throws,
// the static stays unset and the next call tries again.
const AssetSet& assets() {
    static const AssetSet set = loadAssets(ASSETS_SOURCE_DIR);
    return set;
}

// The whole module path is compared, so callers put kGames in front of the short name. An unknown
// module gives null, which the index and count cases turn into a failed assertion before they
// touch the sheet.
const SheetManifest* sheetOf(const std::string& module) {
    for (const auto& s : assets().sheets)
        if (s.module == module) return &s;
    return nullptr;
}

// A row expects its names at first, first + 1 and so on, with no gaps. A sheet may have several
// rows, and the why text goes into the trace that a failure prints.
struct IndexRun {
    const char* module;
    int first;                       // index of the first name
    std::vector<std::string> names;  // frames that follow one another from there
    const char* why;
};

const std::string kGames = "Assets/Images/Games/";

// Two rows of a sheet also hold what lies between them: candy1 at 5 and candy6 at 10 leave four
// places for candy2 to candy5. A row marked as the last ends at the frame count, as 10 + 5 - 1 =
// 14 does for candy catch.
const std::vector<IndexRun> kRuns = {
    {"CandyCatch/CandyCatch", 1, {"Unicorn1", "Unicorn2", "Unicorn3", "bottom", "candy1"}, "capitals first; candies from 5"},
    {"CandyCatch/CandyCatch", 10, {"candy6", "rope-segment", "sack-back", "sack-front", "sack-shadow"}, "the last of 14"},
    {"FruitTube/FruitTube", 1, {"b1", "b2", "b3", "b4", "b5"}, "unreachable \"bang\": frames 1-5"},
    {"FruitTube/FruitTube", 6, {"b6", "f1", "f2", "f3", "f4", "f5", "f6", "ground"}, "unreachable \"cloud\": frames 6-13"},
    {"FruitTube/FruitTube", 14, {"kapace", "pipe", "timer-base", "unicorn-eat", "unicorn-wait"}, "the last of 18"},
    {"Color/Color", 7, {"splash7", "unicorn1-b", "unicorn1-r", "unicorn2-b", "unicorn2-r"}, "\"-b\" sorts before \"-r\""},
    {"FruitNinja/FruitNinja", 9, {"f9", "live-off", "live-on", "unicorn"}, "the last of 12"},
    {"IceCream/IceCream", 11, {"icecream8", "lleg", "no-food1"}, "legs and things among the scoops"},
    {"IceCream/IceCream", 17, {"no-food5", "rleg", "table", "unicorn-head"}, "the last of 20"},
    {"JumpUp/JumpUp", 1, {"end", "ground", "platform1", "platform2", "platform3", "unicorn-1", "unicorn-2"}, "all seven"},
    {"Jumping/Jumping", 1, {"bg-baloon", "bg-star-trail", "bg-star", "bgo1"}, "\"-\" sorts before \".\""},
    {"Jumping/Jumping", 18, {"rainbow1", "unicorn-jump", "unicorn-normal"}, "the last of 20"},
    {"Running/Running", 21, {"ujump1", "ujump2", "ujump3", "ujump4", "ujump5", "ujump6", "ujump7"}, "\"florest-jump\": 21-27"},
    {"Running/Running", 28, {"urun1", "urun2", "urun3", "urun4", "urun5", "urun6"}, "\"florest-run-1\": 29-33, stand 29, stars 30"},
    {"Running/Running", 17, {"progress-bg", "progress-fg", "progress-unicorn", "star"}, "the bar before the star"},
    {"Pinball/Pinball", 1, {"Board", "ball-trail", "ball", "enemy", "goal-area", "obs", "player", "unicorn-style"}, "all eight"},
    {"RiverRide/RiverRide", 12, {"twirl1", "twirl2", "twirl3", "twirl4", "twirl5"}, "\"twirl\": 13, 14, 15, 16, 15, 14, 13"},
    {"RiverRide/RiverRide", 20, {"unicorn-trail", "unicorn"}, "\"unicorn-trail\" before \"unicorn\""},
    {"Space/Space", 14, {"o-planet6", "power_star", "progress-bg", "progress-end", "progress-fg", "progress-player", "rocket-ex"}, "the power star before the bar, by the third letter"},
    {"Space/Space", 21, {"space_unicorn", "star1-screen", "star2-screen", "star3-screen", "star4-screen", "star5-screen", "timer-bg"}, "the last of 27"},
};

TEST(GameSheets, FramesSitAtTheIndicesTheGamesUse) {
    for (const IndexRun& run : kRuns) {
        SCOPED_TRACE(std::string(run.module) + " (" + run.why + ")");
        const SheetManifest* sheet = sheetOf(kGames + run.module);
        ASSERT_NE(sheet, nullptr);
        // Indices count from 1, so the name at i = 0 is expected at first itself, and unicorn-2,
        // seventh in the JumpUp row, at 1 + 6 = 7. EXPECT carries on after a mismatch, so a shift
        // shows up on each name it moved.
        for (size_t i = 0; i < run.names.size(); ++i) EXPECT_EQ(sheet->indexOf(run.names[i]), run.first + int(i)) << run.names[i];
    }
}

// A frame added behind the last pinned name moves no index the runs look at; the count is what
// shows it.
TEST(GameSheets, FrameCountsAndIndicesBeyondThem) {
    struct Count {
        const char* module;
        size_t frames;
    };
    // The first entry spells out Count because the list's element type is deduced from it; the
    // plain braces that follow are then converted to that type.
    for (auto [module, frames] : {Count{"CandyCatch/CandyCatch", 14}, {"FruitTube/FruitTube", 18}, {"Color/Color", 11},
                                  {"FruitNinja/FruitNinja", 12}, {"IceCream/IceCream", 20}, {"JumpUp/JumpUp", 7},
                                  {"Jumping/Jumping", 20}, {"Running/Running", 33}, {"Pinball/Pinball", 8},
                                  {"RiverRide/RiverRide", 21}, {"Space/Space", 27}}) {
        const SheetManifest* sheet = sheetOf(kGames + module);
        ASSERT_NE(sheet, nullptr) << module;
        EXPECT_EQ(sheet->frames.size(), frames) << module;
        // no sequence is written into a descriptor here: the games add theirs at run time
        EXPECT_TRUE(sheet->sequences.empty()) << module;
    }
    // the legacy "swim" sequence names frames 29 and 30, which the stepping-stones sheet lacks
    EXPECT_LT(sheetOf(kGames + "Jumping/Jumping")->frames.size(), 29u);
}

TEST(GameSheets, SharedAndTrimmedRegionsTheGamesName) {
    const SheetManifest& space = *sheetOf(kGames + "Space/Space");
    // Frames may share one region of the sheet. The owner is the frame whose region is used, and a
    // frame with a region of its own is its own owner, as star2-screen shows below.
    EXPECT_EQ(space.owner(*space.find("star3-screen")).name, "star2-screen");
    EXPECT_EQ(space.owner(*space.find("star5-screen")).name, "star4-screen");
    EXPECT_EQ(space.owner(*space.find("star2-screen")).name, "star2-screen");

    // size is the untrimmed box, packed the part kept in the sheet, and offset where that part
    // sits in the box. For progress-bg, 1 + 294 = 295 of 296 columns and 2 + 11 = 13 of 14 rows,
    // so one empty column is left on the right and one empty row below.
    struct Trim {
        const char* module;
        const char* frame;
        Size size, packed;
        Point offset;
    };
    for (const Trim& t : {Trim{"Jumping/Jumping", "bg-star", {34, 33}, {33, 33}, {0, 0}},
                          Trim{"Running/Running", "end-princess", {75, 96}, {75, 95}, {0, 0}},
                          Trim{"Running/Running", "progress-bg", {296, 14}, {294, 11}, {1, 2}},
                          Trim{"Running/Running", "progress-fg", {293, 10}, {292, 9}, {0, 1}},
                          Trim{"Pinball/Pinball", "goal-area", {170, 55}, {168, 54}, {0, 0}},
                          Trim{"FruitNinja/FruitNinja", "live-off", {34, 32}, {33, 31}, {0, 0}},
                          Trim{"Color/Color", "splash7", {92, 98}, {90, 95}, {0, 0}},
                          Trim{"Space/Space", "progress-fg", {10, 273}, {9, 273}, {0, 0}}}) {
        const FrameSpec* f = sheetOf(kGames + t.module)->find(t.frame);
        ASSERT_NE(f, nullptr) << t.module << " " << t.frame;
        EXPECT_EQ(f->size, t.size) << t.frame;
        EXPECT_EQ(f->packed, t.packed) << t.frame;
        EXPECT_EQ(f->offset, t.offset) << t.frame;
        EXPECT_TRUE(f->sourceFields) << t.frame << " shows at its untrimmed size only with source fields";
    }
}

TEST(GameSheets, CandyAndPipeFramesCarryTheirUntrimmedBoxWhereTheGamesWantIt) {
    // candy catch: frames 2-7 and 9-11 carry it; fruit pipe: all but 12, 17 and 18
    const SheetManifest& candy = *sheetOf(kGames + "CandyCatch/CandyCatch");
    const SheetManifest& pipe = *sheetOf(kGames + "FruitTube/FruitTube");
    // The loops count as the games do, from 1, hence the i - 1 into the vector. The limits 14 and
    // 18 are the frame counts pinned above and must change with them, or the loop would miss
    // frames or read past the end.
    for (int i = 1; i <= 14; ++i) EXPECT_EQ(candy.frames[i - 1].sourceFields, (i >= 2 && i <= 7) || (i >= 9 && i <= 11)) << i;
    for (int i = 1; i <= 18; ++i) EXPECT_EQ(pipe.frames[i - 1].sourceFields, i != 12 && i != 17 && i != 18) << i;
}

}  // namespace
}  // namespace assetgen
