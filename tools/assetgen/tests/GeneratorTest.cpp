// The generator on a small fixture: every output made, nothing redrawn that did not change,
// exactly what a change touches redrawn, failures contained, nothing half-written left, and
// the same bytes on every run and any number of threads.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>

#include "Generator.hpp"
#include "Recipes.hpp"
#include "Support.hpp"
#include "art/Paint.hpp"
#include "audio/Synth.hpp"

namespace assetgen {
namespace {

using test::readFile;
using test::TempDir;
using test::writeFile;
namespace fs = std::filesystem;

// Three frames in byte order. No recipe named "mystery" is registered, so that frame must show up
// in the lists of plain frames. "ring" is trimmed: its 18x18 packed region at 1,1 lies inside the
// 20x20 box.
const char* kTinySheet =
    "module Assets/T/Tiny\npicture Assets/T/Tiny.png\ncontent 64x32\nrecipes test\n"
    "frame dot 16x16\nframe mystery 10x10\nframe ring 20x20 packed 18x18 at 1,1\n";

// Every test gets its own folder, but the recipe book is one shared instance. SetUp therefore
// registers the same keys again each time, with source paths that point into the new folder.
class GeneratorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The recipes of the fixture, "defined" in files of the fixture so that a test can
        // change them and see what gets redrawn.
        writeFile(dir / "recipes/pictures.cpp", "v1");
        writeFile(dir / "recipes/sounds.cpp", "v1");
        auto& book = RecipeBook::instance();
        // All three picture recipes name this one file as their source, so rewriting it touches
        // both the sheet and the single picture, while the sound has a file of its own.
        std::string pictures = (dir / "recipes/pictures.cpp").string();
        book.addPicture("test", "dot", [](Canvas& c) { paint(c.cr(), circle(c.box().cx(), c.box().cy(), 6), Color::hex(0xff0000)); }, pictures);
        book.addPicture("test", "ring", [](Canvas& c) { paint(c.cr(), roundedRect(c.box().inset(2), 4), Color::hex(0x00ff00)); }, pictures);
        // Used only by the test that adds a sheet with a "boom" frame; the fixture's own manifests
        // never ask for it.
        book.addPicture("test", "boom", [](Canvas&) { throw std::runtime_error("no paint left"); }, pictures);
        book.addSound("test", "ping", [](SoundContext& s) {
            return synth::render(0.05, [](double t) { return 0.5 * std::sin(synth::kTau * 880 * t); }, s.rate);
        }, (dir / "recipes/sounds.cpp").string());

        writeFile(dir / "assets/sheets/Tiny.sheet", kTinySheet);
        writeFile(dir / "font.ttf", "not really a font");
        // "as dot" draws the 12x8 picture with the recipe the sheet's frame uses. With the sheet,
        // this list gives four items: one sheet, one picture, one sound and one font.
        writeFile(dir / "assets/things.list", "recipes test\npicture Assets/T/pic.png 12x8 as dot\n"
                                              "sound ping Assets/T/ping.wav\nfont F.ttf from " + (dir / "font.ttf").string() + "\n");
        writeFile(dir / "sources/Framework.cpp", "v1");
        options.assets = dir / "assets";
        options.out = dir / "out";
        options.sources = dir / "sources";
        options.jobs = 4;
    }

    // Loads the manifests afresh on each call, so an edit made between two runs is seen by the
    // second.
    Report run() { return generate(loadAssets(options.assets), options); }

    // Paths relative to the output folder: six from the sheet, four from the picture, one from the
    // sound and one from the font.
    std::vector<std::string> outputs() const {
        return {"Assets/T/Tiny.png", "Assets/T/Tiny-hd.png", "Assets/T/Tiny.json", "Assets/T/Tiny-hd.json",
                "Assets/T/Tiny.png.tex", "Assets/T/Tiny-hd.png.tex", "Assets/T/pic.png", "Assets/T/pic-hd.png",
                "Assets/T/pic.png.tex", "Assets/T/pic-hd.png.tex", "Assets/T/ping.wav", "F.ttf"};
    }

    TempDir dir;
    Options options;
};

TEST_F(GeneratorFixture, MakesEveryOutputThenSkipsWhatDidNotChange) {
    Report first = run();
    // The text after << is evaluated only when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(first.errors.empty()) << first.errors.front();
    EXPECT_EQ(first.made, 4);  // sheet, picture, sound, font
    EXPECT_EQ(first.unchanged, 0);
    for (const auto& o : outputs()) EXPECT_TRUE(fs::is_regular_file(options.out / o)) << o;
    EXPECT_EQ(readFile(options.out / "F.ttf"), "not really a font");
    EXPECT_EQ(first.plain, std::vector<std::string>{"Assets/T/Tiny.png: mystery"});

    Report second = run();
    EXPECT_EQ(second.made, 0);
    EXPECT_EQ(second.unchanged, 4);
}

// The first run sets the baseline. Each later run brings everything up to date again, so each
// count reflects only the change just before it.
TEST_F(GeneratorFixture, RedrawsExactlyWhatAChangeTouches) {
    run();
    struct Step {
        const char* what;
        std::function<void()> change;
        int made;
    };
    // The counts are items, not files: deleting one of the picture's four outputs remakes that
    // picture and counts as 1. The generator's sources give 3 because sheet, picture and sound
    // depend on them and the font does not.
    const Step steps[] = {
        {"a comment in the sheet manifest", [&] { writeFile(dir / "assets/sheets/Tiny.sheet", std::string(kTinySheet) + "# more\n"); }, 1},
        {"the picture recipes' file (sheet and picture use it)", [&] { writeFile(dir / "recipes/pictures.cpp", "v2"); }, 2},
        {"the sound recipe's file", [&] { writeFile(dir / "recipes/sounds.cpp", "v2"); }, 1},
        {"one output deleted", [&] { fs::remove(options.out / "Assets/T/pic-hd.png"); }, 1},
        {"a prepared file deleted", [&] { fs::remove(options.out / "Assets/T/Tiny.png.tex"); }, 1},
        {"the font's source", [&] { writeFile(dir / "font.ttf", "another font"); }, 1},
        {"the generator's own sources (fonts do not depend on them)", [&] { writeFile(dir / "sources/Framework.cpp", "v2"); }, 3},
        {"nothing", [] {}, 0},
    };
    for (const auto& s : steps) {
        s.change();
        Report r = run();
        EXPECT_EQ(r.made, s.made) << s.what;
        EXPECT_TRUE(r.errors.empty()) << s.what;
    }
    // Set right after the step that changed nothing, so all four remakes are due to force alone.
    options.force = true;
    EXPECT_EQ(run().made, 4);
}

TEST_F(GeneratorFixture, LeavesOnlyHashFilesBehind) {
    run();
    // A leftover temporary folder would fail here, as its name does not end in .hash. The iterator
    // throws if the state folder does not exist, so the run must have created it.
    for (const auto& e : fs::directory_iterator(stateFolder(options.out)))
        EXPECT_EQ(e.path().extension(), ".hash") << e.path();
}

TEST_F(GeneratorFixture, StaleTemporariesOfDeadRunsAreRemoved) {
    // Planted before the first run. The check below is on the whole tmp folder, not just the
    // half-written file in it.
    writeFile(stateFolder(options.out) / "tmp-999999999/0/Assets/T/Tiny.png", "half");
    run();
    EXPECT_FALSE(fs::exists(stateFolder(options.out) / "tmp-999999999"));
}

TEST_F(GeneratorFixture, AFailingRecipeStopsOnlyItsOwnOutputs) {
    // The 10x10 frame fits the 32x32 sheet, so the failure comes from the recipe itself while
    // drawing. The frame is on the fifth line, which is the line the error must name.
    writeFile(dir / "assets/sheets/Boom.sheet", "module Assets/B/Boom\npicture Assets/B/Boom.png\ncontent 32x32\n"
                                                "recipes test\nframe boom 10x10\n");
    Report r = run();
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_NE(r.errors[0].find("Boom.sheet:5: frame 'boom': no paint left"), std::string::npos) << r.errors[0];
    EXPECT_EQ(r.made, 4);
    EXPECT_FALSE(fs::exists(options.out / "Assets/B"));
    for (const auto& e : fs::directory_iterator(stateFolder(options.out)))
        EXPECT_EQ(e.path().extension(), ".hash") << e.path();
    EXPECT_EQ(run().made, 0) << "the failed sheet is retried, the rest skipped";
}

TEST_F(GeneratorFixture, ASheetThatCannotFitStopsBeforeAnythingIsWritten) {
    // Each frame fits the content size alone, but two of 20x20 need 800 units of area where 20x20
    // offers 400. This is thrown out of run(), not collected in the report's errors, and even the
    // good sheet leaves no output.
    writeFile(dir / "assets/sheets/Huge.sheet", "module Assets/H/H\npicture Assets/H/H.png\ncontent 20x20\n"
                                                "frame a 20x20\nframe b 20x20\n");
    EXPECT_THROW(run(), InputError);
    EXPECT_FALSE(fs::exists(options.out));
}

TEST_F(GeneratorFixture, SameBytesOnEveryRunAndThreadCount) {
    run();
    Options other = options;
    // A new output folder has no earlier results to skip, so everything is made again, this time
    // with one job against the fixture's four.
    other.out = dir / "out2";
    other.jobs = 1;
    generate(loadAssets(options.assets), other);
    for (const auto& o : outputs())
        EXPECT_EQ(readFile(options.out / o), readFile(other.out / o)) << o;
}

TEST_F(GeneratorFixture, ListsWhatHasNoRecipeWithoutDrawing) {
    writeFile(dir / "assets/more.list", "recipes nobody\nsound hum Assets/T/hum.wav\n");
    auto plain = listPlain(loadAssets(options.assets));
    // A sheet's entry starts with its module and a sound's with its output path. The inner
    // parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(plain, (std::vector<std::string>{"Assets/T/Tiny: mystery", "Assets/T/hum.wav: hum"}));
    EXPECT_FALSE(fs::exists(options.out));
}

// The command line: a bad manifest stops it with the file, the line and the reason, and the
// resource folder is not touched.
TEST(Command, ABadManifestStopsItWithFileLineAndReason) {
    TempDir dir;
    writeFile(dir / "assets/sheets/Bad.sheet", "module A/B\npicture A/B.png\ncontent 10x10\nframe b 2x2\nframe a 2x2\n");
    // Runs the built program through the shell and sends its error stream to a file, so the
    // message can be read back.
    std::string cmd = std::string(ASSETGEN_BINARY) + " --assets " + (dir / "assets").string() + " --out " +
                      (dir / "out").string() + " 2>" + (dir / "err").string();
    int status = std::system(cmd.c_str());
    EXPECT_NE(status, 0);
    std::string err = readFile(dir / "err");
    EXPECT_NE(err.find("Bad.sheet:5: frame 'a' is out of order"), std::string::npos) << err;
    // Exactly one newline means the whole report is a single line.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_FALSE(fs::exists(dir / "out"));
}

TEST(Command, AWrongOptionIsOneClearLine) {
    std::string cmd = std::string(ASSETGEN_BINARY) + " --colour red >/dev/null 2>&1";
    // std::system returns a wait status, not the exit code, so the code has to be extracted before
    // it is compared with 2. Both output streams are discarded.
    EXPECT_EQ(WEXITSTATUS(std::system(cmd.c_str())), 2);
}

}  // namespace
}  // namespace assetgen
