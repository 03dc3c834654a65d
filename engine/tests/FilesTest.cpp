/*
 * Runs Files against real folders on disk: looking names up, copying, removing and making folders.
 * Each test builds a Folders3, which owns a fresh root with a resource, a data and a temporary
 * folder and deletes it at the end. The tests then look at the disk as well as at the returned
 * value, so that leftovers and damaged files show up. Names that would leave their folder, and
 * writes to the resource folder, must be refused and logged.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/Files.hpp"
#include "engine/Log.hpp"
#include "engine/Storage.hpp"

namespace {

using namespace engine;
namespace fs = std::filesystem;

// Three fresh folders (resource, data, temporary) for one test, removed afterwards.
struct Folders3 {
    fs::path root;
    System system;
    // Built from system, so it must be declared after it. The folder paths are filled in later, in
    // the constructor body, and the file calls depend on seeing them.
    Files files{system};
    Folders3() {
        // mkdtemp writes the unique name over the X's in place, which is why the pattern is a
        // modifiable string and not a literal.
        std::string pattern = (fs::temp_directory_path() / "files-test-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        for (const char* f : {"res", "data", "tmp"}) fs::create_directory(root / f);
        system.folders = {(root / "res").string(), (root / "data").string(), (root / "tmp").string()};
    }
    ~Folders3() {
        // The error_code form of remove_all reports a failure instead of throwing, which a
        // destructor must not do.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path in(const char* folder, const std::string& name) const { return root / folder / name; }
    void put(const char* folder, const std::string& name, const std::string& bytes) const {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the bytes are there for the next call.
        std::ofstream(in(folder, name), std::ios::binary) << bytes;
    }
    // Gives nothing when the file cannot be read, which is how a test tells a missing file from an
    // empty one.
    std::optional<std::string> read(const char* folder, const std::string& name) const {
        return readFile(in(folder, name).string());
    }
    // Names in the temporary folder, so that a test sees leftovers.
    std::vector<std::string> tempEntries() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(root / "tmp")) out.push_back(e.path().filename().string());
        // The order of a directory walk is unspecified, so the names are sorted to compare
        // reliably.
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST(Files, ExistsWhenTheNameOpensForReading) {
    Folders3 f;
    f.put("res", "Privacy.txt", "<p>hi</p>");
    fs::create_directories(f.in("res", "sub/L"));
    f.put("res", "sub/L/data.zip", "zip");
    struct Case { const char* name; bool expected; };
    const Case cases[] = {
        {"Privacy.txt", true},
        {"/Privacy.txt", true},  // one leading slash: inside the folder
        {"sub/L/data.zip", true},
        {"/sub/L/data.zip", true},
        {"Missing.txt", false},
        {"sub/L", false},  // a folder is no file
        {"sub/../Privacy.txt", false},  // refused, though the file is there
        {"//Privacy.txt", false},
    };
    for (const auto& c : cases) EXPECT_EQ(f.files.exists(c.name, FileFolder::Resource), c.expected) << c.name;
    EXPECT_FALSE(f.files.exists("Privacy.txt", FileFolder::Temp)) << "each folder on its own";
}

TEST(Files, CopyOutcomesLeaveTheDestinationWholeOrAsItWas) {
    struct Case {
        const char* what;
        std::optional<std::string> source;  // nothing: no source file
        const char* destination;
        std::optional<std::size_t> failWritesAfter;
        CopyOutcome expected;
        // What the destination must hold afterwards; nothing means there is no such file to read.
        std::optional<std::string> destinationAfter;
    };
    // 38 bytes long: a limit of 10 fails partway through, while a limit of 1000 is not reached.
    const std::string page = "<html><body>twenty bytes</body></html>";
    const Case cases[] = {
        {"a copy replaces the old file", page, "Privacy.htm", std::nullopt, CopyOutcome::Copied, page},
        {"an empty source gives an empty file", std::string(), "Privacy.htm", std::nullopt, CopyOutcome::Copied, ""},
        {"a missing source touches nothing", std::nullopt, "Privacy.htm", std::nullopt, CopyOutcome::SourceUnreadable, "old"},
        {"a destination whose folder is missing", page, "no-folder/Privacy.htm", std::nullopt,
         CopyOutcome::DestinationUnopened, std::nullopt},
        {"a write that fails midway keeps the old file", page, "Privacy.htm", 10, CopyOutcome::WriteFailed, "old"},
        {"a write that fails at once", page, "Privacy.htm", 0, CopyOutcome::WriteFailed, "old"},
        {"a limit the file stays under", page, "Privacy.htm", 1000, CopyOutcome::Copied, page},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Folders3 f;
        if (c.source) f.put("res", "Privacy.txt", *c.source);
        // An old file is in place in every row, so a failed copy can be seen to have kept it.
        f.put("tmp", "Privacy.htm", "old");
        f.files.failWritesAfter = c.failWritesAfter;
        EXPECT_EQ(f.files.copy("Privacy.txt", FileFolder::Resource, c.destination, FileFolder::Temp), c.expected);
        EXPECT_EQ(f.read("tmp", c.destination), c.destinationAfter);
        // A failed copy must also clean up after itself: the old name is the sole entry whatever
        // the outcome.
        EXPECT_EQ(f.tempEntries(), std::vector<std::string>{"Privacy.htm"}) << "no half-written file is left";
    }
}

TEST(Files, AReadThatFailsLeavesNothing) {
    Folders3 f;
    fs::create_directory(f.in("res", "Privacy.txt"));  // opens, but reading a folder fails
    EXPECT_EQ(f.files.copy("Privacy.txt", FileFolder::Resource, "Privacy.htm", FileFolder::Temp), CopyOutcome::ReadFailed);
    EXPECT_TRUE(f.tempEntries().empty());
}

TEST(Files, NamesThatLeaveTheirFolderAndTheResourceFolderAreRefused) {
    Folders3 f;
    f.put("res", "Privacy.txt", "x");
    f.put("tmp", "keep.txt", "x");
    LogCapture log;
    // This name leads to a file that really exists, so the refusal rests on the name and not on a
    // failed lookup.
    EXPECT_EQ(f.files.copy("../res/Privacy.txt", FileFolder::Temp, "a.htm", FileFolder::Temp), CopyOutcome::Refused);
    EXPECT_EQ(f.files.copy("Privacy.txt", FileFolder::Resource, "../a.htm", FileFolder::Temp), CopyOutcome::Refused);
    EXPECT_EQ(f.files.copy("Privacy.txt", FileFolder::Resource, "copy.txt", FileFolder::Resource), CopyOutcome::Refused);
    EXPECT_FALSE(f.files.remove("Privacy.txt", FileFolder::Resource));
    EXPECT_FALSE(f.files.remove("../tmp/keep.txt", FileFolder::Data));
    EXPECT_FALSE(f.files.makeFolder("L", FileFolder::Resource));
    // The three copies, two removals and one makeFolder above log a line apiece.
    EXPECT_EQ(log.lines.size(), 6u) << "one line each";
    EXPECT_TRUE(log.contains("would leave the temporary folder"));
    EXPECT_TRUE(log.contains("in the resource folder, which is only read"));
    EXPECT_TRUE(fs::exists(f.in("res", "Privacy.txt")));
    EXPECT_TRUE(fs::exists(f.in("tmp", "keep.txt")));
    EXPECT_FALSE(fs::exists(f.in("res", "copy.txt")));
}

TEST(Files, RemoveAndMakeFolder) {
    Folders3 f;
    f.put("tmp", "old.zip", "x");
    LogCapture log;
    // Without a folder argument the call works in the temporary folder, and one leading slash is
    // accepted.
    EXPECT_TRUE(f.files.remove("/old.zip"));
    EXPECT_FALSE(f.files.remove("old.zip")) << "nothing left to remove";
    // Missing parents are made as well, and the slashes at both ends do no harm.
    EXPECT_TRUE(f.files.makeFolder("/L/farm/"));
    EXPECT_TRUE(fs::is_directory(f.in("tmp", "L/farm")));
    EXPECT_TRUE(f.files.makeFolder("L")) << "a folder that is there already";
    // Removing a missing file and making an existing folder are ordinary outcomes and log nothing.
    EXPECT_TRUE(log.lines.empty());
    f.put("tmp", "taken", "x");
    // A plain file already has this name, so no folder can be made; this failure is logged.
    EXPECT_FALSE(f.files.makeFolder("taken"));
    EXPECT_TRUE(log.contains("cannot make the folder"));
    EXPECT_TRUE(f.files.makeFolder("notes", FileFolder::Data));
    EXPECT_TRUE(fs::is_directory(f.in("data", "notes")));
}

}  // namespace
