// Reading picture files: headers checked against the size bound before anything is decoded,
// prepared files used only while they match their picture, mip levels, and pictures let go when
// the scene that used them has gone.
#include <fstream>

#include "RenderFixture.hpp"
#include "engine/Image.hpp"
#include "engine/Log.hpp"
#include "engine/Texture.hpp"
#include "engine/TextureFile.hpp"

using namespace engine;
using namespace engine::test;

namespace {

using PictureFilesFixture = RuntimeFixture;

void writeBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string be32(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

// A PNG signature and header claiming w x h, then `filler` bytes of nothing in particular.
std::string pngHeader(std::uint32_t w, std::uint32_t h, std::size_t filler) {
    std::string s = "\x89PNG\r\n\x1a\n";
    s += be32(13) + "IHDR" + be32(w) + be32(h) + std::string("\x08\x06\x00\x00\x00", 5) + be32(0);
    return s + std::string(filler, '\x5a');
}

// A JPEG start and a frame header claiming w x h.
std::string jpegHeader(std::uint16_t w, std::uint16_t h) {
    std::string s = "\xff\xd8\xff\xe0" + std::string("\x00\x04\x00\x00", 4);  // a short APP0 segment
    s += std::string("\xff\xc0\x00\x0b\x08", 5);
    s += {static_cast<char>(h >> 8), static_cast<char>(h), static_cast<char>(w >> 8), static_cast<char>(w)};
    return s + std::string("\x01\x01\x11\x00", 4) + std::string(64, '\0');
}

std::vector<std::uint8_t> solid(int w, int h, Rgba c) {
    std::vector<std::uint8_t> px;
    for (int i = 0; i < w * h; ++i) px.insert(px.end(), {std::uint8_t(c.r), std::uint8_t(c.g), std::uint8_t(c.b), std::uint8_t(c.a)});
    return px;
}

}  // namespace

TEST_F(PictureFilesFixture, HeadersBeyondTheBoundAreRefusedBeforeDecoding) {
    struct Case {
        const char* file;
        std::string bytes;
        const char* reason;  // empty: the picture loads
    };
    const Case cases[] = {
        {"huge.png", pngHeader(60000, 60000, 15000), "too large (60000x60000 pixels"},
        {"wide.png", pngHeader(9000, 10, 100), "too large (9000x10 pixels"},
        {"many.png", pngHeader(5000, 5000, 100), "too large (5000x5000 pixels"},
        {"huge.jpg", jpegHeader(60000, 60000), "too large (60000x60000 pixels"},
        {"other.gif", "GIF89a" + std::string(100, '\0'), "not a PNG or JPEG picture"},
        {"empty.png", "", "not a PNG or JPEG picture"},
    };
    for (const auto& c : cases) {
        writeBytes(resources.file(c.file), c.bytes);
        LogCapture log;
        auto img = newImage(nullptr, c.file);
        EXPECT_TRUE(img->texture()->isPlaceholder()) << c.file;
        ASSERT_EQ(log.lines.size(), 1u) << c.file;
        EXPECT_NE(log.lines[0].find(c.reason), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find(c.file), std::string::npos) << "the line names the file: " << log.lines[0];
    }
    // Right at the bound is fine.
    writeSolidPng(resources.file("edge.png"), kMaxPictureSide, 2, {0, 0, 255});
    LogCapture log;
    auto edge = loadTexture("edge.png");
    EXPECT_FALSE(edge->isPlaceholder());
    EXPECT_EQ(edge->pixels().size(), std::size_t{kMaxPictureSide} * 2 * 4);
    EXPECT_TRUE(log.lines.empty());
}

// A prepared file of other pixels than its picture shows which of the two was read.
TEST_F(PictureFilesFixture, APreparedFileIsReadOnlyWhileItMatchesItsPicture) {
    struct Case {
        const char* what;
        std::function<void(const std::string& png, const std::string& prepared)> damage;
        Rgba expected;
        const char* note;  // the one line, when the prepared file is passed over
    };
    const Rgba fromPng{255, 0, 0, 255}, fromPrepared{0, 0, 255, 255};
    const Case cases[] = {
        {"as made", [](auto&, auto&) {}, fromPrepared, ""},
        {"the picture changed since", [](auto& png, auto&) { writeSolidPng(png, 4, 4, {0, 255, 0}); }, {0, 255, 0, 255},
         "made from another version"},
        {"the prepared file cut short",
         [](auto&, auto& prepared) { std::filesystem::resize_file(prepared, std::filesystem::file_size(prepared) - 3); },
         fromPng, "cut short"},
        {"the prepared file is no such file", [](auto&, auto& prepared) { writeBytes(prepared, "hello"); }, fromPng,
         "not a prepared picture"},
        {"no prepared file", [](auto&, auto& prepared) { std::filesystem::remove(prepared); }, fromPng, ""},
    };
    for (const auto& c : cases) {
        makeRuntime(100, 100, 100, 100);  // a fresh picture cache
        const std::string png = resources.file("pic.png"), prepared = preparedPicturePath(png);
        writeSolidPng(png, 4, 4, fromPng);
        writePreparedPicture(prepared, png, PreparedPicture{4, 4, 1, solid(4, 4, fromPrepared)});
        c.damage(png, prepared);
        LogCapture log;
        auto t = loadTexture("pic.png");
        const auto px = t->pixels();
        ASSERT_EQ(px.size(), 64u) << c.what;
        EXPECT_EQ((Rgba{px[0], px[1], px[2], px[3]}), c.expected) << c.what;
        if (*c.note) {
            ASSERT_EQ(log.lines.size(), 1u) << c.what;
            EXPECT_NE(log.lines[0].find(c.note), std::string::npos) << log.lines[0];
        } else {
            EXPECT_TRUE(log.lines.empty()) << c.what << ": " << (log.lines.empty() ? "" : log.lines[0]);
        }
    }
}

TEST_F(PictureFilesFixture, MipLevelsAverageTheLevelAboveInPremultipliedPixels) {
    // 4x2: a white opaque half and a fully transparent half.
    std::vector<std::uint8_t> px;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            for (int c = 0; c < 4; ++c) px.push_back(x < 2 ? 255 : 0);
    ASSERT_EQ(fullMipLevelCount(4, 2), 3);
    const auto chain = withMipLevels(4, 2, px);
    ASSERT_EQ(chain.size(), mipChainBytes(4, 2, 3));
    ASSERT_EQ(chain.size(), std::size_t{(8 + 2 + 1) * 4});
    const std::uint8_t* level1 = chain.data() + 32;
    EXPECT_EQ(level1[0], 255) << "2x1: the white half stays white";
    EXPECT_EQ(level1[4 + 3], 0) << "and the clear half clear";
    const std::uint8_t* level2 = chain.data() + 40;
    EXPECT_EQ(level2[0], 128) << "1x1: half covered, premultiplied (no dark fringe)";
    EXPECT_EQ(level2[3], 128);
    EXPECT_EQ(mipLevelSize(5, 3, 2).width, 1);
    EXPECT_EQ(mipLevelSize(5, 3, 2).height, 1);
}

// The scenes of a change are gone once it is over: their pictures go with them, and a picture
// asked for again is read again.
TEST_F(PictureFilesFixture, PicturesNoSceneUsesGoAtTheEndOfAChange) {
    writeSolidPng(resources.file("a.png"), 4, 4, {255, 0, 0});
    writeSolidPng(resources.file("b.png"), 4, 4, {0, 255, 0});
    struct PictureScene : Scene {
        std::string picture;
        explicit PictureScene(std::string p) : picture(std::move(p)) {}
        void create(SceneEvent&) override { newImage(view(), picture); }
    };
    SceneManager& scenes = runtime->scenes();
    scenes.registerScene("A", [] { return std::make_unique<PictureScene>("a.png"); });
    scenes.registerScene("B", [] { return std::make_unique<PictureScene>("b.png"); });
    scenes.setRecycleOnChange(true);
    scenes.gotoScene("A");
    std::weak_ptr<Texture> a = loadTexture("a.png");
    SceneOptions slide;
    slide.effect = SceneEffect::SlideLeft;
    slide.time = 300;
    scenes.gotoScene("B", slide);
    EXPECT_FALSE(a.expired()) << "both scenes show during the change";
    runtime->advance(300);
    ASSERT_FALSE(scenes.isChanging());
    EXPECT_TRUE(a.expired()) << "the scene left behind took its picture with it";
    EXPECT_EQ(TextureCache::of(*runtime).size(), 1u) << "b.png, which the scene on screen shows";

    // Without recycling the hidden scene keeps its view, and so its picture.
    scenes.setRecycleOnChange(false);
    scenes.gotoScene("A");
    std::weak_ptr<Texture> b = loadTexture("b.png");
    EXPECT_FALSE(b.expired());
    EXPECT_EQ(TextureCache::of(*runtime).size(), 2u);
}
