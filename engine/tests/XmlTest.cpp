/*
 * Checks that XML text becomes a tree of named elements with their text and children, and that
 * input which cannot be read gives no tree and a single log line. Most tests hand a string to
 * parseXml() with a name that serves for the log; readXmlFile() is tried on a real file and on a
 * missing one. LogCapture objects live only as long as the input they watch, so lines are counted
 * for each input separately.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Log.hpp"
#include "engine/Xml.hpp"

namespace {

using namespace engine;
namespace fs = std::filesystem;

constexpr const char* kPlist = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>cow</key><string>Cow &amp; calf</string>
  <!-- a comment is no element -->
  <key>hen</key><string><![CDATA[<hen>]]> and chicks</string>
</dict>
</plist>
)";

TEST(Xml, AFileIsATreeOfElementsWithTheirTextAndChildrenInOrder) {
    const auto tree = parseXml(kPlist, "animals.plist");
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->name, "plist");
    ASSERT_EQ(tree->children.size(), 1u);
    const XmlElement& dict = tree->children[0];
    // Two keys and two strings: neither the comment nor the white space between elements counts as
    // a child.
    ASSERT_EQ(dict.children.size(), 4u);
    // The entity is resolved, and the CDATA part is joined with the plain text after it.
    const char* expected[][2] = {{"key", "cow"}, {"string", "Cow & calf"}, {"key", "hen"}, {"string", "<hen> and chicks"}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(dict.children[i].name, expected[i][0]);
        EXPECT_EQ(dict.children[i].text, expected[i][1]);
    }
}

TEST(Xml, NoEntityOfADocumentTypeIsExpandedNorAnyFileFetched) {
    // An entity declared in the file, and one naming a file outside it: neither is expanded.
    const std::string doc = R"(<?xml version="1.0"?>
<!DOCTYPE d [ <!ENTITY word "expanded"> <!ENTITY secret SYSTEM "file:///etc/passwd"> ]>
<d><a>&word;</a><b>&secret;</b></d>)";
    LogCapture log;
    const auto tree = parseXml(doc, "entities.xml");
    ASSERT_TRUE(tree);
    ASSERT_EQ(tree->children.size(), 2u);
    // The reference stays as written instead of becoming "expanded".
    EXPECT_EQ(tree->children[0].text, "&word;");
    // "root:" opens a usual Unix password file, so finding it would mean the file had been read
    // in.
    EXPECT_EQ(tree->children[1].text.find("root:"), std::string::npos);
}

TEST(Xml, AMalformedMissingOrTooDeepFileIsUnreadableWithOneLine) {
    std::string deep;
    // Counting from 0 to the limit + 1 makes limit + 2 elements. All are closed again, so depth is
    // the only reason to refuse them.
    for (int i = 0; i <= kXmlDeepestNesting + 1; ++i) deep += "<a>";
    for (int i = 0; i <= kXmlDeepestNesting + 1; ++i) deep += "</a>";
    const std::pair<std::string, const char*> cases[] = {
        {"<plist><dict><key>a</key></plist>", "is unreadable"},
        {"", "is unreadable"},
        {"just text", "is unreadable"},
        {"<a></a><b></b>", "is unreadable"},
        {deep, "nest deeper"},
    };
    for (const auto& [text, why] : cases) {
        LogCapture log;
        EXPECT_FALSE(parseXml(text, "bad.xml")) << text.substr(0, 40);
        ASSERT_EQ(log.lines.size(), 1u) << text.substr(0, 40);
        EXPECT_NE(log.lines[0].find(why), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find("bad.xml"), std::string::npos);
    }
    LogCapture log;
    EXPECT_FALSE(readXmlFile("/no/such/file.plist"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("/no/such/file.plist"), std::string::npos);
}

TEST(Xml, AFileIsReadFromDisk) {
    // The process id keeps test runs at the same time from sharing a file.
    const fs::path file = fs::temp_directory_path() / ("xmltest-" + std::to_string(::getpid()) + ".plist");
    std::ofstream(file) << kPlist;
    const auto tree = readXmlFile(file.string());
    // Removed before the assertion, which returns from the test when it fails and would leave the
    // file behind.
    fs::remove(file);
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->children.at(0).children.at(1).text, "Cow & calf");
}

}  // namespace
