// A walk over the resource folder the build generated: every file every manifest names is
// there, at its size, and every descriptor holds the manifest's frames in index order with
// their untrimmed sizes, its twin doubled.
#include <cairo.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Generator.hpp"
#include "Manifest.hpp"
#include "PictureFile.hpp"
#include "Render.hpp"
#include "Support.hpp"
#include "audio/SoundFile.hpp"
#include "engine/TextureFile.hpp"

namespace assetgen {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::expectFields;

// The path is a string the build defines. The cases here only read below it, so the generator must
// have filled the folder before they run.
const fs::path kOut = GENERATED_ASSET_DIR;

// Gives the cases two views to compare: the manifests as loaded from the sources, through set(),
// and the files the generator wrote, through the helpers that take a path relative to kOut.
class GeneratedAssetsFixture : public ::testing::Test {
protected:
    // Runs once before the first case of the suite, because the set does not change between cases
    // and need not be loaded for each one.
    static void SetUpTestSuite() { set_ = new AssetSet(loadAssets(ASSETS_SOURCE_DIR)); }
    static void TearDownTestSuite() {
        // The suite owns the set through a plain pointer, so it is released here, after the last
        // case. References obtained from set() must not be kept beyond this point.
        delete set_;
        set_ = nullptr;
    }
    // Dereferences the shared pointer without a check, so it may be called only between the
    // suite's set-up and tear-down.
    static const AssetSet& set() { return *set_; }

    // Reads and parses the file anew on each call, and the caller gets a copy of its own.
    // Malformed JSON throws, which fails the calling case.
    static json descriptor(const std::string& rel) { return json::parse(test::readFile(kOut / rel)); }

    // cairo returns a surface object even when the file is missing or broken, so failure shows in
    // the status and not as a null pointer. The check does not stop the caller, which goes on with
    // whatever surface came back.
    static Surface png(const std::string& rel) {
        Surface s(cairo_image_surface_create_from_png((kOut / rel).c_str()));
        EXPECT_EQ(cairo_surface_status(s.get()), CAIRO_STATUS_SUCCESS) << rel;
        return s;
    }

    // A single picture, PNG or JPEG as its path says.
    static Surface picture(const std::string& rel) { return readPicture(kOut / rel); }

    static const SheetManifest& sheet(const std::string& module) {
        for (const auto& s : set().sheets)
            if (s.module == module) return s;
        throw std::runtime_error(module);
    }

    // Looks a frame up as a game does, by name to index and then by index to frame. frameIndex
    // counts from 1 and the array from 0, so index 11 reads element 10. An unknown name yields a
    // JSON null, on which get<int> throws. The result is a copy, since the parsed descriptor ends
    // with the call.
    static json frame(const std::string& module, const std::string& name) {
        json d = descriptor(module + ".json");
        return d["frames"][d["frameIndex"][name].get<int>() - 1];
    }

private:
    static AssetSet* set_;
};

AssetSet* GeneratedAssetsFixture::set_ = nullptr;

// Whether any pixel of a region has some opacity.
bool drawnIn(cairo_surface_t* s, int x, int y, int w, int h) {
    // cairo may hold drawing back, so the surface is flushed before its memory is read directly.
    // The region must lie inside the surface, as nothing here clips it.
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    // Rows are stepped in bytes by the stride, which cairo may make longer than four times the
    // width. The shift by 24 then leaves the alpha of a 32-bit pixel.
    int stride = cairo_image_surface_get_stride(s);
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (reinterpret_cast<const uint32_t*>(data + j * stride)[i] >> 24) return true;
    // An empty region also ends here, since neither loop finds a pixel to look at.
    return false;
}

// Checks each sheet from three sides: the picture sizes, the numbers in the two descriptors, and
// whether paint really lies where those numbers point.
TEST_F(GeneratedAssetsFixture, EverySheetHasItsPicturesAndDescriptors) {
    for (const auto& s : set().sheets) {
        SCOPED_TRACE(s.module);
        Surface base = png(s.picture), twin = png(s.twinPicturePath());
        EXPECT_EQ(cairo_image_surface_get_width(base.get()), s.content.w);
        EXPECT_EQ(cairo_image_surface_get_height(base.get()), s.content.h);
        EXPECT_EQ(cairo_image_surface_get_width(twin.get()), 2 * s.content.w);
        EXPECT_EQ(cairo_image_surface_get_height(twin.get()), 2 * s.content.h);

        json d = descriptor(s.descriptorPath()), t = descriptor(s.twinDescriptorPath());
        EXPECT_EQ(d["sheetContentWidth"], s.content.w);
        EXPECT_EQ(d["sheetContentHeight"], s.content.h);
        EXPECT_EQ(t["sheetContentWidth"], 2 * s.content.w);
        // These two are assertions because the loop below indexes both frame arrays by the
        // manifest's count; a shorter array must stop the case first.
        ASSERT_EQ(d["frames"].size(), s.frames.size());
        ASSERT_EQ(t["frames"].size(), s.frames.size());
        // Two frames of the same name would fall together into one key, so this count shows
        // duplicates that the length of the frames array does not.
        EXPECT_EQ(d["frameIndex"].size(), s.frames.size());
        for (size_t i = 0; i < s.frames.size(); ++i) {
            const FrameSpec& f = s.frames[i];
            const json& j = d["frames"][i];
            EXPECT_EQ(j["name"], f.name);
            // The array position and the index table must agree, with the table one ahead: the
            // frame at i = 0 has index 1. The twin has to give the same index, so that a game can
            // swap sheets without changing its numbers.
            EXPECT_EQ(d["frameIndex"][f.name], i + 1) << f.name;
            EXPECT_EQ(t["frameIndex"][f.name], i + 1) << f.name;
            // A frame without source fields shows at its packed size, so that is the fallback. The
            // UI sheet's bar-frame is packed 11 wide but has a sourceWidth of 14, and 14 is what
            // must equal the manifest's size.
            int shownW = j.value("sourceWidth", j["width"].get<int>()), shownH = j.value("sourceHeight", j["height"].get<int>());
            EXPECT_EQ(shownW, f.size.w) << f.name;
            EXPECT_EQ(shownH, f.size.h) << f.name;
            int x = j["x"], y = j["y"], w = j["width"], h = j["height"];
            // The packed rectangle must lie wholly on the sheet; touching the right or bottom edge
            // is allowed, as x + w may equal the content width.
            EXPECT_TRUE(x >= 0 && y >= 0 && x + w <= s.content.w && y + h <= s.content.h) << f.name;
            // Goes over whatever keys the base frame has, so the optional source fields are
            // compared just where they are present. Each value but the name is a length in pixels
            // and doubles in the twin; a key the twin lacks reads as null and fails.
            for (const auto& [key, value] : j.items()) {
                if (key != "name") {
                    EXPECT_EQ(t["frames"][i][key], 2 * value.get<int>()) << f.name << " " << key;
                }
            }
            // Correct numbers can still point at a blank area, so at least one pixel with some
            // opacity is asked for. The twin is looked at in the same rectangle with all four
            // numbers doubled.
            EXPECT_TRUE(drawnIn(base.get(), x, y, w, h)) << f.name << " is empty in the base picture";
            EXPECT_TRUE(drawnIn(twin.get(), 2 * x, 2 * y, 2 * w, 2 * h)) << f.name << " is empty in the twin";
        }
    }
}

// The prepared file of every generated picture holds the picture's own pixels, premultiplied
// (compared with cairo's reading of the PNG, another decoder), and mip levels only where the
// manifest asks for them.
TEST_F(GeneratedAssetsFixture, EveryPictureHasAPreparedFileOfItsOwnPixels) {
    // Both the base picture and its twin go into one list, so the comparison below treats them
    // alike. A twin takes over its sheet's mip setting.
    std::vector<std::pair<std::string, bool>> pictures;  // path, mip levels
    for (const auto& s : set().sheets)
        for (const auto& p : {s.picture, s.twinPicturePath()}) pictures.emplace_back(p, s.mipmaps);
    // Single pictures are expected with one level only, hence the fixed false.
    for (const auto& p : set().pictures)
        for (const auto& path : {p.path, p.twinPath()}) pictures.emplace_back(path, false);
    for (const auto& [rel, mipmaps] : pictures) {
        SCOPED_TRACE(rel);
        const std::string file = (kOut / rel).string();
        std::string why;
        // A failed read gives an empty result and puts the reason in why, which the assertion
        // prints. It must stop the case there, because the lines below dereference the result.
        const auto prepared = engine::readPreparedPicture(engine::preparedPicturePath(file), file, why);
        ASSERT_TRUE(prepared) << why;
        Surface s = picture(rel);
        const int w = cairo_image_surface_get_width(s.get()), h = cairo_image_surface_get_height(s.get());
        ASSERT_EQ(prepared->width, w);
        ASSERT_EQ(prepared->height, h);
        // Without mip levels the count is 1, since the full-size picture is itself a level.
        EXPECT_EQ(prepared->levels, mipmaps ? engine::fullMipLevelCount(w, h) : 1);
        // In cairo's RGB24 format the top byte of a pixel is unused and may hold anything, so for
        // such a surface the expected alpha is taken as 255 instead of being read.
        const bool opaque = cairo_image_surface_get_format(s.get()) == CAIRO_FORMAT_RGB24;
        const unsigned char* data = cairo_image_surface_get_data(s.get());
        const int stride = cairo_image_surface_get_stride(s.get());
        int differing = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // cairo keeps a pixel as one 32-bit number with alpha on top, then red, green and
                // blue, while the prepared file holds separate bytes in the order red, green,
                // blue, alpha. The shifts below bring the two together whatever the byte order of
                // the machine.
                const uint32_t px = reinterpret_cast<const uint32_t*>(data + y * stride)[x];
                // The prepared rows follow one another without padding, unlike cairo's. In a
                // picture 20 wide, the pixel at x = 2, y = 1 starts at byte (1 * 20 + 2) * 4 = 88.
                // The product is taken in size_t so that a large picture cannot overflow an int.
                const uint8_t* q = &prepared->pixels[(size_t(y) * w + x) * 4];
                const uint8_t a = opaque ? 255 : px >> 24;
                // Each differing pixel adds 1, however many of its channels differ. Counting gives
                // a single failure for a picture instead of one for each pixel.
                differing += q[0] != ((px >> 16) & 0xff) || q[1] != ((px >> 8) & 0xff) || q[2] != (px & 0xff) || q[3] != a;
            }
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(GeneratedAssetsFixture, SourceFieldsAsTheManifestsGiveThem) {
    // "ex1" carries source fields equal to its packed size, "ex7" none: both show at their size.
    json ex1 = frame("Assets/Images/Fx/FX", "ex1"), ex7 = frame("Assets/Images/Fx/FX", "ex7");
    expectFields(ex1, {{"width", 75}, {"height", 74}, {"sourceX", 0}, {"sourceY", 0}, {"sourceWidth", 75}, {"sourceHeight", 74}});
    EXPECT_FALSE(ex7.contains("sourceWidth"));
    EXPECT_EQ(ex7["width"], 179);
    // The packed part starts one pixel in on both axes: 1 + 11 = 12 of 14 columns and 1 + 279 =
    // 280 of 281 rows, which leaves two empty columns on the right and one empty row below.
    expectFields(frame("Assets/Images/UI/UI", "bar-frame"),
                 {{"width", 11}, {"height", 279}, {"sourceX", 1}, {"sourceY", 1}, {"sourceWidth", 14}, {"sourceHeight", 281}});

    // Two names may use one region of the sheet. The position is then the same, but each name must
    // keep an index of its own, or the frames after it would move up by one.
    json a = frame("Assets/Images/UI/UI", "btn-arr-right"), b = frame("Assets/Images/UI/UI", "btn-jump-right");
    EXPECT_EQ(a["x"], b["x"]);
    EXPECT_EQ(a["y"], b["y"]);
    EXPECT_NE(descriptor("Assets/Images/UI/UI.json")["frameIndex"]["btn-jump-right"],
              descriptor("Assets/Images/UI/UI.json")["frameIndex"]["btn-arr-right"]);

    // Two empty columns on each side: 2 + 81 = 83, and 85 - 83 = 2.
    expectFields(frame("Assets/Interface/GameDialogs", "star-empty"), {{"width", 81}, {"sourceX", 2}, {"sourceWidth", 85}});
    expectFields(frame("Assets/Images/Games/Cleaning/Cleaning", "foam2"), {{"width", 58}, {"sourceWidth", 59}});
    // Here the packed height is larger than the source height, 43 against 42, so code that reads
    // these fields must not assume that the untrimmed box is the bigger one.
    expectFields(frame("Assets/Interface/ui", "button-home"), {{"height", 43}, {"sourceHeight", 42}});
}

TEST_F(GeneratedAssetsFixture, IndicesTheGamesRelyOn) {
    json fx = descriptor("Assets/Images/Fx/FX.json");
    // The longer name comes first, as with bg-star-trail and bg-star in the Jumping sheet: the
    // hyphen sorts before the dot of the file name.
    EXPECT_EQ(fx["frameIndex"]["particle-star-small"], 11);
    EXPECT_EQ(fx["frameIndex"]["particle-star"], 12);
    EXPECT_FALSE(fx.contains("sequenceData")) << "explodeOut is written at run time";
    // Capitals sort before small letters, which puts these two names at the front of their sheets.
    EXPECT_EQ(descriptor("Assets/Images/Games/Cleaning/Cleaning.json")["frameIndex"]["Unicorn"], 1);
    EXPECT_EQ(descriptor("Assets/Interface/GameDialogs.json")["frameIndex"]["Completed"], 1);
    // Written out as numbers and not taken from the manifest, so a changed manifest size fails
    // here too. They are the twin's sizes; the base sheet is half of that, 401 by 508.
    EXPECT_EQ(descriptor("Assets/Images/Games/Cleaning/Cleaning-hd.json")["sheetContentWidth"], 802);
    EXPECT_EQ(descriptor("Assets/Images/Games/Cleaning/Cleaning-hd.json")["sheetContentHeight"], 1016);
    EXPECT_EQ(descriptor("Assets/Interface/ui-hd.json")["sheetContentHeight"], 1024);
}

// The older kit's pictures and sounds, where its modules and games look for them, at the sizes
// they are drawn at, and the frame orders of the shared dinosaur and food sheets.
TEST_F(GeneratedAssetsFixture, TheOlderKitsFilesAndFrameOrders) {
    // Paths and sizes are spelled out here instead of being read from the manifest. A picture
    // renamed or resized there would still agree with itself, but no longer with this table.
    const struct { const char* path; int w, h; } pictures[] = {
        {"Assets/Images/Dinos/bubble-proxy.png", 86, 94},
        {"Assets/Images/Games/memory/dinos/d1.png", 74, 80},
        {"Assets/Images/Games/memory/dinos/d8.png", 74, 80},
        {"Assets/Images/Dinos/Washing/dino-land-1.png", 527, 355},
        {"Assets/Images/Dinos/Washing/dino-land-2.png", 538, 375},
        {"Assets/Images/Dinos/Washing/dino-land-5.png", 613, 516},
        {"Assets/Images/Dinos/Washing/dino-land-6.png", 630, 411},
        {"Assets/Images/Games/common/cloud.png", 120, 80},
        {"Assets/Images/Games/common/baloons/baloon5.png", 80, 110},
        {"Assets/Images/Fx/rays.png", 576, 576},
        {"Assets/Images/Fx/smiley.png", 169, 168},
        {"common/Images/glitter.png", 40, 40},
        {"common/Images/star.png", 20, 20},
        {"Assets/Images/Games/tap-the-dino/hand-gesture-click.png", 100, 120},
    };
    for (const auto& p : pictures) {
        Surface base = picture(p.path);
        EXPECT_EQ(cairo_image_surface_get_width(base.get()), p.w) << p.path;
        EXPECT_EQ(cairo_image_surface_get_height(base.get()), p.h) << p.path;
    }
    // Only the presence of these files is asked here; whether the manifest's sounds decode and can
    // be heard is checked by EverySoundDecodes.
    for (const char* sound : {"Assets/Sounds/Counting/smiley.mp3", "Assets/Sounds/aplause.mp3",
                              "Assets/Sounds/ShapeMatch/pick-up.mp3", "Assets/Sounds/SortHabitat/1.mp3",
                              "Assets/Sounds/SortHabitat/6.mp3"})
        EXPECT_TRUE(fs::exists(kOut / sound)) << sound;
    EXPECT_FALSE(fs::exists(kOut / "Assets/Sounds/baloon_pop.mp3")) << "nothing registers the pop: it has no file";

    json dinos = descriptor("Assets/Images/Dinos/Dinos.json");
    // Land dinosaurs take 1 to 7 and sky dinosaurs follow directly, so dino-sky-1 sits at 8 and
    // dino-sky-7 at 14. Adding a land dinosaur would move all the sky ones.
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(dinos["frameIndex"]["dino-land-" + std::to_string(k)], k);
        EXPECT_EQ(dinos["frameIndex"]["dino-sky-" + std::to_string(k)], 7 + k);
    }
    json food = descriptor("Assets/Images/Food/Food.json");
    ASSERT_EQ(food["frames"].size(), 9u);
    // Name order and number order agree only while the numbers have one digit; a food10 would sort
    // between food1 and food2 and shift the rest.
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(food["frameIndex"]["food" + std::to_string(k)], k);
}

// The counting, memory and older stepping-stone games' files, where their modules look for them,
// at the sizes they are drawn at; the memory burst's sequence and the stepping stones' frame order.
TEST_F(GeneratedAssetsFixture, TheCountingMemoryAndOlderSteppingStonesFiles) {
    const struct { const char* path; int w, h; } pictures[] = {
        {"Assets/Images/Games/counting/background.png", 768, 1024},
        {"Assets/Images/Games/memory/background.png", 768, 1024},
        {"Assets/Images/Games/memory/egg-whole.png", 79, 96},
        {"Assets/Images/Games/memory/egg-shadow.png", 57, 10},
        {"Assets/Images/Games/memory/egg-broken-back.png", 70, 31},
        {"Assets/Images/Games/memory/egg-broken-front.png", 85, 60},
        {"Assets/Images/Games/jumping/sky.png", 768, 1024},
        {"Assets/Images/Games/jumping/watter.png", 256, 256},
        {"Assets/Images/Games/jumping/underwater.png", 512, 128},
    };
    for (const auto& p : pictures) {
        Surface base = picture(p.path);
        EXPECT_EQ(cairo_image_surface_get_width(base.get()), p.w) << p.path;
        EXPECT_EQ(cairo_image_surface_get_height(base.get()), p.h) << p.path;
    }
    // The entries leave out the common folder and the extension, which are put around them below,
    // so a sound of another type cannot join this list as it stands.
    for (const char* sound : {"Counting/dino-appearing", "Counting/pop", "Counting/right-answer", "Counting/wrong-answer",
                              "Counting/numbers-come", "Memory/eggs-2wrong-close", "Memory/egg-open",
                              "Memory/egg-match-correct", "Memory/egg-appearing", "JumpDino/dino-fall-in-water",
                              "JumpDino/dino-go-back-from-water", "JumpDino/JumpA1", "JumpDino/JumpA2",
                              "JumpDino/swimming-dino"})
        EXPECT_TRUE(fs::exists(kOut / (std::string("Assets/Sounds/") + sound + ".mp3"))) << sound;

    json burst = descriptor("Assets/Images/Games/memory/explosion.json");
    // The two assertions guard the reads after them: a missing sequenceData or an empty list must
    // end the case before element 0 is used.
    ASSERT_TRUE(burst.contains("sequenceData"));
    ASSERT_EQ(burst["sequenceData"].size(), 1u);
    EXPECT_EQ(burst["sequenceData"][0]["name"], "explodeOut");
    EXPECT_EQ(burst["sequenceData"][0]["loopCount"], 1) << "played once, so that it hides at its end";

    json stones = descriptor("Assets/Images/Games/jumping/Jumping.json");
    EXPECT_EQ(stones["frameIndex"]["dino-stand"], 6);
    EXPECT_EQ(stones["frameIndex"]["dino-up"], 7);
    for (int k = 1; k <= 12; ++k) {
        // The names are sorted as text, so splash10 to splash12 come between splash1 and splash2.
        // That gives splash1 at 17, splash10 to splash12 at 18 to 20, and splash2 to splash9 at 21
        // to 28, which is 19 + k for those.
        const int index = k == 1 ? 17 : k >= 10 ? 18 + (k - 10) : 19 + k;
        EXPECT_EQ(stones["frameIndex"]["splash" + std::to_string(k)], index) << k;
    }
    // The two swimming frames follow splash9 at 28. This older sheet has the frames 29 and 30 that
    // the newer Jumping sheet, with its 20 frames, does not reach.
    EXPECT_EQ(stones["frameIndex"]["swim1"], 29);
    EXPECT_EQ(stones["frameIndex"]["swim2"], 30);
    // For these names only their presence is asked, not their place.
    for (const char* name : {"cloud1", "cloud5", "island1", "island5", "platform1", "platform3", "one_jump", "two_jumps"})
        EXPECT_TRUE(stones["frameIndex"].contains(name)) << name;
}

// The older drag games' backgrounds, path, sounds and sheets, with the frame orders their code
// reads.
TEST_F(GeneratedAssetsFixture, TheOlderDragGamesFilesAndFrameOrders) {
    const struct { const char* path; int w, h; } pictures[] = {
        {"Assets/Images/Games/cards-matching/background.png", 768, 1024},
        {"Assets/Images/Games/dressup/background.png", 768, 1024},
        {"Assets/Images/Games/shape-match/background.png", 768, 1024},
        {"Assets/Images/Games/sorting-colors/background.png", 768, 1024},
        {"Assets/Images/Games/sorting-habitat/background.png", 768, 1024},
        {"Assets/Images/Games/sorting-habitat/path.png", 384, 84},
    };
    for (const auto& p : pictures) {
        Surface base = picture(p.path);
        EXPECT_EQ(cairo_image_surface_get_width(base.get()), p.w) << p.path;
        EXPECT_EQ(cairo_image_surface_get_height(base.get()), p.h) << p.path;
    }
    // The entries carry their extension because the chain loop is a WAV among MP3 files.
    for (const char* sound :
         {"CardsMatch/wrong-placed.mp3", "CardsMatch/card-pop-on-off.mp3", "CardsMatch/right-placed.mp3",
          "CardsMatch/cards-falling.mp3", "CardsMatch/cards-appearing.mp3", "CardsMatch/bottom-shadow-appearing.mp3",
          "CardsMatch/bottom-left-card-appearing.mp3", "DressUp/appearing.mp3", "DressUp/right-placed.mp3",
          "DressUp/wrong-placed.mp3", "ShapeMatch/wrong-placed.mp3", "ShapeMatch/right-placed.mp3",
          "ShapeMatch/dino-coming-from-right.mp3", "SortColors/wrong-placed.mp3", "SortColors/right-placed.mp3",
          "SortColors/right-dino-going-inside-pipe.mp3", "SortColors/chain-loop.wav", "SortHabitat/wrong.mp3",
          "SortHabitat/right.mp3", "SortHabitat/more-appearing.mp3"})
        EXPECT_TRUE(fs::exists(kOut / "Assets/Sounds" / sound)) << sound;

    json cards = descriptor("Assets/Images/Games/cards-matching/CardsMatch.json");
    // Nine left halves, nine right halves and the shadow make 19. With the count fixed and each
    // name checked at its index, no other frame can hide in the sheet.
    ASSERT_EQ(cards["frames"].size(), 19u);
    for (int k = 1; k <= 9; ++k) {
        // The right half of a card lies nine frames behind its left half: left_4 is at 4 and
        // right_4 at 13. The right halves end at 18, just before the shadow.
        EXPECT_EQ(cards["frameIndex"]["left_" + std::to_string(k)], k);
        EXPECT_EQ(cards["frameIndex"]["right_" + std::to_string(k)], 9 + k);
    }
    EXPECT_EQ(cards["frameIndex"]["shadow"], 19);
    // The place in a list is the expected index less one, so the order of the names matters and a
    // new frame has to be entered where it sorts.
    const struct { const char* descriptor; std::vector<std::string> frames; } sheets[] = {
        {"Assets/Images/Games/dressup/Dressup.json",
         {"big-balloon", "big-cap", "big-dino", "big-juice", "big-shoes", "big-skateboard", "big-tshirt", "bottom",
          "small-balloon", "small-cap", "small-dino", "small-juice", "small-shoes", "small-skateboard", "small-tshirt"}},
        {"Assets/Images/Games/shape-match/ShapeMatch.json",
         {"Base", "cave-circle", "cave-rectangle", "cave-triangle", "shape-circle", "shape-rectangle", "shape-triangle"}},
        {"Assets/Images/Games/sorting-colors/SortingColors.json",
         {"dino-blue", "dino-green", "dino-red", "dino-yellow", "ground-1", "pipe-blue", "pipe-green", "pipe-red",
          "pipe-yellow"}},
    };
    for (const auto& sheet : sheets) {
        json d = descriptor(sheet.descriptor);
        // The count is asserted first, so an extra frame is reported even if it sorts last and
        // leaves each listed index as it was.
        ASSERT_EQ(d["frames"].size(), sheet.frames.size()) << sheet.descriptor;
        for (std::size_t i = 0; i < sheet.frames.size(); ++i)
            EXPECT_EQ(d["frameIndex"][sheet.frames[i]], static_cast<int>(i + 1)) << sheet.frames[i];
    }
}

// The washing game's files where its modules look for them: the gauges at the sizes its bar
// sits in, the grid strips one frame a column, the dinosaur its stains lie on, the sheet's
// order, and the six sounds ("bubbles1" as the scene spells it).
TEST_F(GeneratedAssetsFixture, TheWashingGamesFiles) {
    // The strips are written as columns times 240 so that the number of frames can be read off:
    // sparcle-1 has 7 columns and is 1680 wide, sparcle-2 has 13 and is 3120.
    const struct { const char* path; int w, h; } pictures[] = {
        {"Assets/Images/Games/washing/washing-bg.png", 768, 1024},
        {"Assets/Images/Dinos/Washing/dino-land-7.png", 530, 360},
        {"Assets/Images/Games/washing/stain1.png", 200, 180},
        {"Assets/Images/Games/washing/stain2.png", 190, 170},
        {"Assets/Images/Games/washing/stain3.png", 210, 190},
        {"Assets/Images/Games/washing/soap-progress.png", 192, 56},
        {"Assets/Images/Games/washing/shower-progress.png", 188, 42},
        {"Assets/Images/Games/washing/sparcle-1.png", 7 * 240, 240},
        {"Assets/Images/Games/washing/sparcle-2.png", 13 * 240, 240},
        {"Assets/Images/Games/washing/sparcle-3.png", 8 * 240, 240},
        {"Assets/Images/Games/washing/sparcle-4.png", 5 * 240, 240},
        {"Assets/Images/Games/washing/water.png", 490, 420},
        {"Assets/Images/Games/common/star.png", 15, 15},
    };
    for (const auto& p : pictures) {
        Surface base = picture(p.path);
        EXPECT_EQ(cairo_image_surface_get_width(base.get()), p.w) << p.path;
        EXPECT_EQ(cairo_image_surface_get_height(base.get()), p.h) << p.path;
    }
    json sheet = descriptor("Assets/Images/Games/washing/Washing.json");
    // The index in this array plus one is the index in the sheet, so bubble is 1 and sponge 8. The
    // array has eight entries, which the loop's limit must match.
    const char* order[] = {"bubble", "foam1", "foam2", "foam3", "foam4", "foam5", "shower", "sponge"};
    ASSERT_EQ(sheet["frames"].size(), 8u);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(sheet["frameIndex"][order[i]], i + 1) << order[i];
    for (const char* sound : {"show_sponge", "show_hose", "bubbles1", "hose", "sparkle", "soap_finish"})
        EXPECT_TRUE(fs::exists(kOut / "Assets/Sounds/Washing" / (std::string(sound) + ".mp3"))) << sound;
}

// The older physics games' files: the bubbles room and bubble, the ball-throw sky, the road's
// pictures, each at its size; the ball-throw and racing sheets in their frame orders; every
// sound their scenes register, the engine loop a WAV.
TEST_F(GeneratedAssetsFixture, TheOlderPhysicsGamesFiles) {
    const struct { const char* path; int w, h; } pictures[] = {
        {"Assets/Images/Games/bubbles/background.png", 768, 1024},
        {"Assets/Images/Games/bubbles/bubble.png", 214, 218},
        {"Assets/Images/Games/ball-throw/background.png", 768, 1024},
        {"Assets/Images/Games/racing/BgPattern.png", 768, 1024},
        {"Assets/Images/Games/racing/road.png", 301, 512},
        {"Assets/Images/Games/racing/finishLine.png", 500, 87},
    };
    for (const auto& p : pictures) {
        Surface base = picture(p.path);
        EXPECT_EQ(cairo_image_surface_get_width(base.get()), p.w) << p.path;
        EXPECT_EQ(cairo_image_surface_get_height(base.get()), p.h) << p.path;
    }
    // As with the drag games' sheets, each list is the full frame order, counted from 1: car1 is
    // at 1, and tree6, the thirteenth name, at 13.
    const struct { const char* json; std::vector<std::string> frames; } sheets[] = {
        {"Assets/Images/Games/ball-throw/BallThrow.json",
         {"ball1", "ball2", "ball3", "dino_1", "dino_2", "dino_3", "dino_4", "dino_5", "dino_6", "level1", "level2"}},
        {"Assets/Images/Games/racing/Racing.json",
         {"car1", "car2", "car3", "rocks1", "rocks2", "rocks3", "rocks4", "tree1", "tree2", "tree3", "tree4", "tree5", "tree6"}},
    };
    for (const auto& sheet : sheets) {
        json d = descriptor(sheet.json);
        // A wrong count ends the whole case, so the sheets after this one and the sounds below are
        // then not looked at.
        ASSERT_EQ(d["frames"].size(), sheet.frames.size()) << sheet.json;
        for (std::size_t i = 0; i < sheet.frames.size(); ++i) EXPECT_EQ(d["frameIndex"][sheet.frames[i]], i + 1) << sheet.frames[i];
    }
    for (const char* sound : {"Assets/Sounds/Bubbles/fruit-eating.mp3", "Assets/Sounds/Bubbles/fruit-appeaing.mp3",
                              "Assets/Sounds/Bubbles/dino1.mp3", "Assets/Sounds/Bubbles/dino2.mp3",
                              "Assets/Sounds/Bubbles/bubbleball-touch.mp3", "Assets/Sounds/BallThrow/ball-in.mp3",
                              "Assets/Sounds/BallThrow/throw.mp3", "Assets/Sounds/BallThrow/hit.mp3",
                              "Assets/Sounds/BallThrow/dino-appear.mp3", "Assets/Sounds/Racing/car-hit-skid.mp3",
                              "Assets/Sounds/Racing/finish-line.mp3", "Assets/Sounds/Racing/moving-sideways-Left.mp3",
                              "Assets/Sounds/Racing/moving-sideways-Right.mp3", "Assets/Sounds/Racing/Racing-Loop_01.wav"})
        EXPECT_TRUE(fs::exists(kOut / sound)) << sound;
}

// The tap games' files where their games look for them, at the sizes they are drawn at, and the
// frame orders of their sheets.
TEST_F(GeneratedAssetsFixture, TheTapGamesFilesAndFrameOrders) {
    // The two bomb pictures share one size, and so do the two trap pictures, so either picture of
    // a pair fills the same box as the other.
    const struct { const char* path; int w, h; } pictures[] = {
        {"Assets/Images/Games/tap-the-dino/background.png", 768, 1024},
        {"Assets/Images/Games/tap-the-dino/bomb-object.png", 153, 126},
        {"Assets/Images/Games/tap-the-dino/bomb-boom.png", 153, 126},
        {"Assets/Images/Games/tap-the-dino/trap-object.png", 158, 105},
        {"Assets/Images/Games/tap-the-dino/trap-active.png", 158, 105},
        {"Assets/Images/Games/tap-fly/Background.png", 768, 1024},
    };
    for (const auto& p : pictures) {
        Surface base = picture(p.path);
        EXPECT_EQ(cairo_image_surface_get_width(base.get()), p.w) << p.path;
        EXPECT_EQ(cairo_image_surface_get_height(base.get()), p.h) << p.path;
    }
    for (const char* name : {"trap", "bomb", "horn", "show", "unhit-dino-going-back", "rocks-appearing", "hitting-dino",
                             "dino-appearing"})
        EXPECT_TRUE(fs::exists(kOut / ("Assets/Sounds/TapDino/" + std::string(name) + ".mp3"))) << name;
    for (const char* name : {"cloud-puff", "fly1", "fly2", "fly3", "hit1", "hit2"})
        EXPECT_TRUE(fs::exists(kOut / ("Assets/Sounds/TapFly/" + std::string(name) + ".mp3"))) << name;

    json rocks = descriptor("Assets/Images/Games/tap-the-dino/TapTheDino.json");
    ASSERT_EQ(rocks["frames"].size(), 5u);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(rocks["frameIndex"]["rock" + std::to_string(k)], k);
    json fly = descriptor("Assets/Images/Games/tap-fly/TapFly.json");
    // Sorted as text, capitals and the underscore included: wing1 comes before wing1_blur because
    // the dot of its file name sorts before the underscore, whereas a hyphen there would have put
    // the longer name first.
    const char* frames[] = {"dinoBody", "dinoEye", "dinoMouth", "dinoTail", "fly1", "fly2", "wing1", "wing1_blur", "wing2", "wing2_blur"};
    ASSERT_EQ(fly["frames"].size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(fly["frameIndex"][frames[i]], i + 1) << frames[i];
}

// The medal kit's and the celebration effects' files, at the paths and sizes they load them
// by; the trophy's mask has the "-hd" twin a sharp screen names itself.
TEST_F(GeneratedAssetsFixture, TheMedalKitsFiles) {
    // The mask is the one picture listed with its twin, since its twin is asked for by name: 168
    // by 152 is twice 84 by 76. The coloured boxes repeat the placeholder's 233 by 237.
    const struct { const char* path; int w, h; } pictures[] = {
        {"Assets/Images/foam.png", 40, 40},
        {"Assets/Images/star.png", 20, 20},
        {"common/Images/fx/rays.png", 384, 384},
        {"common/Images/fx/smiley.png", 169, 168},
        {"Assets/Images/UI/Timer.png", 85, 43},
        {"Assets/Images/UI/PanelResults.png", 325, 348},
        {"Assets/Images/UI/PanelPause.png", 236, 290},
        {"Assets/Images/UI/BigPlay.png", 85, 85},
        {"Assets/Images/UI/Menu.png", 43, 43},
        {"Assets/Images/UI/Replay.png", 43, 43},
        {"Assets/Images/UI/trophy/trophy.png", 84, 76},
        {"Assets/Images/UI/trophy/mask.png", 84, 76},
        {"Assets/Images/UI/trophy/mask-hd.png", 168, 152},
        {"Assets/Images/MainMenu/gold.png", 32, 41},
        {"Assets/Images/MainMenu/silver.png", 32, 41},
        {"Assets/Images/MainMenu/bronze.png", 32, 41},
        {"Assets/Images/MainMenu/icons_small/time.png", 200, 200},
        {"Assets/Images/MainMenu/icons_small/points.png", 200, 200},
        {"Assets/Images/Flags/default.png", 99, 76},
        {"Assets/Images/UI/box-placeholder.png", 233, 237},
        {"Assets/Images/UI/sound-placeholder.png", 188, 188},
        {"Assets/Images/UI/box-grey.png", 233, 237},
        {"Assets/Images/UI/box-blue.png", 233, 237},
        {"Assets/Images/UI/box-green.png", 233, 237},
        {"Assets/Images/UI/box-red.png", 233, 237},
    };
    for (const auto& p : pictures) {
        Surface base = picture(p.path);
        EXPECT_EQ(cairo_image_surface_get_width(base.get()), p.w) << p.path;
        EXPECT_EQ(cairo_image_surface_get_height(base.get()), p.h) << p.path;
    }
    for (const char* sound : {"Assets/Sounds/timer.mp3", "Assets/Sounds/Countdown/countdown.mp3",
                              "Assets/Sounds/Countdown/whistle.mp3", "Assets/Sounds/End/slide.mp3",
                              "Assets/Sounds/End/score-slide.mp3"})
        EXPECT_TRUE(fs::exists(kOut / sound)) << sound;
    // The font is expected at the top of the folder, not beside the pictures or sounds.
    EXPECT_TRUE(fs::exists(kOut / "DSEG7Classic-Bold.ttf")) << "the digits' face";
}

// Takes its list from the manifest, so a picture added there is covered without a change here. The
// tables in the other cases pin the sizes the manifest itself has to give.
TEST_F(GeneratedAssetsFixture, EverySinglePictureAndItsTwin) {
    for (const auto& p : set().pictures) {
        Surface base = picture(p.path), twin = picture(p.twinPath());
        EXPECT_EQ(cairo_image_surface_get_width(base.get()), p.size.w) << p.path;
        EXPECT_EQ(cairo_image_surface_get_height(base.get()), p.size.h) << p.path;
        EXPECT_EQ(cairo_image_surface_get_width(twin.get()), 2 * p.size.w) << p.path;
        EXPECT_EQ(cairo_image_surface_get_height(twin.get()), 2 * p.size.h) << p.path;
        // A file of the right size can still be blank, so the base picture is also searched for a
        // pixel that is not fully transparent.
        EXPECT_TRUE(drawnIn(base.get(), 0, 0, p.size.w, p.size.h)) << p.path;
    }
}

// The grown-ups' pages load these by name and show them at these sizes (the banners at
// 332.8 x 162.5 times 1.25; the arrows at 37.125).
TEST_F(GeneratedAssetsFixture, TheGrownUpsPagesFindTheirPicturesAndTheirPolicy) {
    // The path is a std::string because some of the entries below are put together from parts.
    struct Expected { std::string path; int w, h; };
    std::vector<Expected> expected = {
        {"common/Images/parents/logo.png", 123, 51},        {"common/Images/parents/kids.png", 299, 112},
        {"common/Images/parents/kidssil.png", 320, 140},    {"common/Images/parents/about-text.png", 270, 244},
        {"common/Images/parents/review.png", 250, 302},     {"common/Images/parents/store.png", 290, 410},
        {"common/Images/parents/connect.png", 259, 355},    {"common/Images/parents/slidebg.png", 219, 45},
        {"common/Images/parents/btnback.png", 45, 45},      {"common/Images/parents/prev.png", 37, 37},
        {"common/Images/parents/next.png", 37, 37},         {"common/Images/parents/pg-inactive.png", 15, 15},
        {"common/Images/parents/pg-active.png", 15, 15},    {"common/Images/close.png", 42, 42},
    };
    // Four tabs in two states give eight pictures; the empty state is the plain name, as in
    // info.png beside info-on.png.
    for (const char* tab : {"info", "heart", "plus", "more"})
        for (const char* state : {"", "-on"}) expected.push_back({std::string("common/Images/parents/") + tab + state + ".png", 33, 33});
    // These are the banners: 332.8 * 1.25 = 416, and 162.5 * 1.25 = 203.125, which is rounded to
    // 203.
    for (const char* app : {"puzzle", "colouring", "animals", "abc", "numbers", "shapes", "music", "dress-up", "cars",
                            "bath-time", "memory"})
        expected.push_back({std::string("common/Images/scene-info/appdata/tinyplay-") + app + ".png", 416, 203});
    // 14 written out, 8 tab pictures and 11 banners. The sum guards the table itself, so that an
    // entry dropped by mistake does not pass unnoticed.
    ASSERT_EQ(expected.size(), 33u);
    for (const auto& e : expected) {
        Surface s = picture(e.path);
        EXPECT_EQ(cairo_image_surface_get_width(s.get()), e.w) << e.path;
        EXPECT_EQ(cairo_image_surface_get_height(s.get()), e.h) << e.path;
    }
    const std::string policy = test::readFile(kOut / "Privacy.txt");
    // The text is searched for the opening of the body tag only, so further attributes may follow
    // the colour.
    EXPECT_NE(policy.find("<body text=\"#ffffff\""), std::string::npos) << "white text on the dim layer";
}

// The older information pages and the language chooser load these by name, at the sizes their
// numbers give (review 251.25 x 189.75, about 321.75 x 225 and connect 250.5 x 144.75 rounded).
TEST_F(GeneratedAssetsFixture, TheOlderPagesFindTheirPictures) {
    // Fractions go to the nearest whole pixel and a half goes up: 251.25 gives 251, 189.75 gives
    // 190, 321.75 gives 322 and 250.5 gives 251.
    const std::tuple<const char*, int, int> pictures[] = {
        {"common/Images/scene-info/main-bg.png", 384, 683},    {"common/Images/scene-info/logo.png", 121, 53},
        {"common/Images/scene-info/button-bg.png", 25, 25},    {"common/Images/scene-info/btn-moreapps.png", 20, 18},
        {"common/Images/scene-info/btn-rate.png", 21, 20},     {"common/Images/scene-info/btn-info.png", 5, 18},
        {"common/Images/scene-info/btn-connect.png", 22, 20},  {"common/Images/scene-info/arrow-next.png", 15, 23},
        {"common/Images/scene-info/arrow-prev.png", 15, 23},   {"common/Images/scene-info/review.png", 251, 190},
        {"common/Images/scene-info/about.png", 322, 225},      {"common/Images/scene-info/connect.png", 251, 145},
        {"common/Images/scene-info/button-home.png", 41, 36},  {"common/Images/check.png", 19, 18},
    };
    for (const auto& [path, w, h] : pictures) {
        Surface s = picture(path);
        EXPECT_EQ(cairo_image_surface_get_width(s.get()), w) << path;
        EXPECT_EQ(cairo_image_surface_get_height(s.get()), h) << path;
    }
}

TEST_F(GeneratedAssetsFixture, EverySoundDecodes) {
    for (const auto& s : set().sounds) {
        // Decoding the whole file shows more than its presence would: a cut or empty sound fails
        // here or at the length below.
        Audio a = readSound(kOut / s.path);
        EXPECT_GT(a.seconds(), 0.03) << s.path;
        EXPECT_LT(a.seconds(), 60) << s.path;
        float peak = 0;
        // The peak is taken over absolute values, as a sound may swing further below zero than
        // above it. It must be loud enough to hear and stay within full scale, 1.0 itself being
        // allowed.
        for (float v : a.samples) peak = std::max(peak, std::abs(v));
        EXPECT_GT(peak, 0.05) << s.path << " is silent";
        EXPECT_LE(peak, 1.0) << s.path;
    }
}

TEST_F(GeneratedAssetsFixture, CopiedFilesAreTheirSourcesUnderTheirNames) {
    // Fonts and other files are copied by the same rule, so they are joined into one list. It is a
    // copy, because the shared set must stay as it was for the other cases.
    std::vector<CopySpec> copies = set().fonts;
    copies.insert(copies.end(), set().files.begin(), set().files.end());
    for (const auto& f : copies) {
        std::string copy = test::readFile(kOut / f.path);
        // Two empty files would compare as equal, so the copy is first required to hold something.
        EXPECT_FALSE(copy.empty()) << f.path;
        EXPECT_EQ(copy, test::readFile(f.source)) << f.path;
    }
}

// The files the common components name: the gate's pictures at the sizes it lays them out, the
// two language lists and a word list for every language of the list.
TEST_F(GeneratedAssetsFixture, TheCommonComponentsFindTheirFiles) {
    const std::tuple<const char*, int, int> pictures[] = {
        {"common/Images/parent-gate/parent_lock.png", 538, 366},
        {"common/Images/parent-gate/pl_close.png", 42, 42},
        {"common/Images/parent-gate/answer-button.png", 92, 60},
        {"common/Images/parent-gate/button_error.png", 44, 44},
    };
    for (const auto& [path, w, h] : pictures) {
        Surface s = picture(path);
        EXPECT_EQ(cairo_image_surface_get_width(s.get()), w) << path;
        EXPECT_EQ(cairo_image_surface_get_height(s.get()), h) << path;
    }
    // Collects the keys in the order they stand in the text. This is a plain search and not a
    // plist parser: it takes keys of all levels alike and expects each one to be closed. The 5 is
    // the length of the opening tag; with that tag at 0 and the closing one at 7, the key has 7 -
    // 0 - 5 = 2 letters, as "en" does.
    auto keys = [](const std::string& text) {
        std::vector<std::string> out;
        for (std::size_t at = text.find("<key>"); at != std::string::npos; at = text.find("<key>", at + 1))
            out.push_back(text.substr(at + 5, text.find("</key>", at) - at - 5));
        return out;
    };
    const std::vector<std::string> languages = keys(test::readFile(kOut / "Assets/Sound/Speech/languages.plist"));
    EXPECT_EQ(languages.size(), 8u);
    EXPECT_NE(std::find(languages.begin(), languages.end(), "en"), languages.end());
    // Vectors are compared entry by entry, so the second list must name the same languages in the
    // same order.
    EXPECT_EQ(keys(test::readFile(kOut / "Assets/farm/sounds/Speech/languages.plist")), languages);
    for (const auto& code : languages) {
        // The folder is named by the key itself, so a language added to the list fails here until
        // it has a word list.
        const fs::path words = kOut / ("Assets/Sound/Speech/farm/Speech/" + code + "/data.plist");
        EXPECT_GE(keys(test::readFile(words)).size(), 3u) << words;
        EXPECT_FALSE(fs::exists(words.parent_path() / "first.mp3")) << "no speech pack ships";
    }
}

TEST_F(GeneratedAssetsFixture, EveryFramePictureAndSoundHasItsOwnRecipe) {
    // Comparing with an empty list, and not just asking for its size, makes a failure print the
    // entries that were returned.
    EXPECT_EQ(listPlain(set()), std::vector<std::string>{});
}

}  // namespace
}  // namespace assetgen
