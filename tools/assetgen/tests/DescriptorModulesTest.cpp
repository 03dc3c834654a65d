// The descriptor modules: one header for each sheet and one for its twin, at the module's path,
// naming the namespace, the function and the picture the app's code uses; written only when
// their text changes, and the headers of a sheet that went are removed.
#include <gtest/gtest.h>

#include <filesystem>

#include "DescriptorModules.hpp"
#include "Support.hpp"

namespace assetgen {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::TempDir;
using test::writeFile;

// The build has to define ASSETS_SOURCE_DIR. The first test loads the real assets below it, so
// editing those sheets can change its result.
const fs::path kAssets = ASSETS_SOURCE_DIR;

bool contains(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

TEST(DescriptorModules, EverySheetAndItsTwinHaveTheirModule) {
    const AssetSet set = loadAssets(kAssets);
    const auto modules = descriptorModules(set, kAssets);
    // This has to be an ASSERT: the loop below indexes up to twice the sheet count, so a short
    // list must end the test before it is read past its end.
    ASSERT_EQ(modules.size(), 2 * set.sheets.size());
    for (std::size_t i = 0; i < set.sheets.size(); ++i) {
        // Order matters here: each sheet's header is directly followed by its twin's, in sheet
        // order, so sheet 3 owns entries 6 and 7.
        EXPECT_EQ(modules[2 * i].path, set.sheets[i].module + ".hpp");
        EXPECT_EQ(modules[2 * i + 1].path, set.sheets[i].module + "-hd.hpp");
    }
    struct Case {
        const char* path;
        std::vector<std::string> pieces;
    };
    // The second case pins down how a hyphen is handled: paths keep "ui-hd", while the C++
    // identifiers take "ui_hd".
    const Case cases[] = {
        {"Assets/Images/Fx/FX.hpp",
         {"namespace Assets::Images::Fx {", "inline constexpr const char* kFXPicture = \"Assets/Images/Fx/FX.png\";",
          "inline Assets::SheetDescriptor& FX() { return Assets::descriptor(\"Assets/Images/Fx/FX\", kFXPicture); }",
          "from assets/sheets/FX.sheet", "// The effects sheet: the explosion strip"}},
        {"Assets/Interface/ui-hd.hpp",
         {"namespace Assets::Interface {", "kui_hdPicture = \"Assets/Interface/ui-hd.png\"",
          "inline Assets::SheetDescriptor& ui_hd() { return Assets::descriptor(\"Assets/Interface/ui-hd\", kui_hdPicture); }",
          "twin of ui;"}},
    };
    for (const Case& c : cases) {
        const auto m = std::find_if(modules.begin(), modules.end(), [&](const DescriptorModule& d) { return d.path == c.path; });
        ASSERT_NE(m, modules.end()) << c.path;
        EXPECT_EQ(m->text.rfind("#pragma once\n", 0), 0u);
        for (const std::string& piece : c.pieces) EXPECT_TRUE(contains(m->text, piece)) << c.path << ": " << piece << "\n" << m->text;
    }
}

TEST(DescriptorModules, OnlyChangedHeadersAreWrittenAndStaleOnesGo) {
    TempDir dir;
    const std::vector<DescriptorModule> first = {{"A/B/One.hpp", "one\n"}, {"A/Two.hpp", "two\n"}};
    ModulesWritten w = writeDescriptorModules(first, dir.path());
    EXPECT_EQ(w.written, 2);
    EXPECT_EQ(readFile(dir / "A/B/One.hpp"), "one\n");
    // Taken between the two writes, so that rewriting identical text would show as a newer time.
    const auto stamp = fs::last_write_time(dir / "A/B/One.hpp");
    writeFile(dir / "A/notes.txt", "not a header: left alone");

    // Compared with the first list, One is the same, Three is new and Two is missing, hence one
    // unchanged, one written and one removed.
    const std::vector<DescriptorModule> second = {{"A/B/One.hpp", "one\n"}, {"A/Three.hpp", "three\n"}};
    w = writeDescriptorModules(second, dir.path());
    EXPECT_EQ(w.written, 1);
    EXPECT_EQ(w.unchanged, 1);
    EXPECT_EQ(w.removed, 1);
    EXPECT_EQ(fs::last_write_time(dir / "A/B/One.hpp"), stamp) << "an unchanged header keeps its time";
    EXPECT_FALSE(fs::exists(dir / "A/Two.hpp"));
    EXPECT_TRUE(fs::exists(dir / "A/notes.txt"));
    // Once the call returns, no file under the ".partial" name may be left beside the finished
    // header.
    EXPECT_FALSE(fs::exists(dir / "A/Three.hpp.partial"));
}

}  // namespace
}  // namespace assetgen
