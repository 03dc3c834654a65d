// copyFile: its answers and lines, and a destination that a failed copy leaves as it was (a
// truncated privacy page would otherwise be shown for good).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "engine/Storage.hpp"
#include "frame/frame_fixture.hpp"
#include "scene-privacy.hpp"

namespace {

namespace fs = std::filesystem;
using engine::FileFolder;

// Every case starts from fresh folders with an older copy at Privacy.htm in temp, so a copy that
// fails must show the old text there, neither an empty file nor the first part of the new one.
TEST(CopyFile, AnswersTwoOrFalseAndNeverLeavesAPartOfAFile) {
    struct Case {
        const char* what;
        std::optional<std::string> source;  // nothing: no source
        const char* destination;
        std::optional<std::size_t> failWritesAfter;
        // An empty source answers 2 just as the full policy does, so 2 stands for success and not
        // for an amount copied.
        engine::Value answer;
        std::optional<std::string> destinationAfter;
        std::vector<std::string> lastLines;  // after the line with the paths
    };
    const std::string policy = "<body text=\"#ffffff\"><p>Our policy, long enough to be cut.</p></body>";
    const Case cases[] = {
        {"a copy", policy, "Privacy.htm", std::nullopt, 2, policy, {"reading"}},
        {"an empty source", std::string(), "Privacy.htm", std::nullopt, 2, "", {"reading"}},
        {"a missing source", std::nullopt, "Privacy.htm", std::nullopt, false, "an older copy", {}},
        {"a destination that cannot be opened", policy, "no-folder/Privacy.htm", std::nullopt, false, std::nullopt,
         {"writeFileName open error!"}},
        {"a write that fails midway", policy, "Privacy.htm", 12, false, "an older copy", {"reading", "write error!"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frametest::TempFolder resources, temp;
        // A case without a source creates no file, while an empty string creates one of zero
        // bytes; the first must answer false and the second 2.
        if (c.source) std::ofstream(resources.file("Privacy.txt"), std::ios::binary) << *c.source;
        std::ofstream(temp.file("Privacy.htm")) << "an older copy";
        engine::RuntimeConfig cfg;
        cfg.folders.resource = resources.path();
        cfg.folders.temp = temp.path();
        engine::Runtime rt(cfg);
        rt.files().failWritesAfter = c.failWritesAfter;
        // The capture starts after the runtime is built, because the checks below expect the line
        // with the paths at index 0.
        engine::LogCapture log;
        EXPECT_EQ(scene_privacy::copyFile("Privacy.txt", FileFolder::Resource, c.destination, FileFolder::Temp), c.answer);
        ASSERT_FALSE(log.lines.empty());
        EXPECT_EQ(log.lines[0], "copyFile: " + resources.file("Privacy.txt") + " -> " + temp.file(c.destination));
        // This has to be an ASSERT, since the loop below reads log.lines[i + 1] for each expected
        // line.
        ASSERT_EQ(log.lines.size(), 1 + c.lastLines.size());
        for (std::size_t i = 0; i < c.lastLines.size(); ++i)
            EXPECT_NE(log.lines[i + 1].find(c.lastLines[i]), std::string::npos) << log.lines[i + 1];
        EXPECT_EQ(engine::readFile(temp.file(c.destination)), c.destinationAfter);
        // Only the older or the new Privacy.htm may be in temp. A partly written helper file left
        // by the failed write would make the count 2.
        EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator()), 1) << "nothing else left";
    }
}

TEST(CopyFile, ARefusedNameAndAMissingFileName) {
    engine::Runtime rt;
    engine::LogCapture log;
    // A name that climbs out of its folder is answered with false and a single line in the log.
    EXPECT_EQ(scene_privacy::copyFile("../x", FileFolder::Resource, "Privacy.htm", FileFolder::Temp), false);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_FALSE(scene_privacy::fileExists(""));
    EXPECT_TRUE(log.contains("fileName is missing"));
}

}  // namespace
