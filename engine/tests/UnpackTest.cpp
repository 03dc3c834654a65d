/*
 * Checks how a zip archive is unpacked over one pack folder inside a temporary folder that holds
 * other files. The fixture seeds that folder, request() writes an archive into it and describes
 * the job, and the tests run unpackNow() directly or unpack() through the worker. What counts as a
 * change is judged by comparing files() before and after, so a refused archive has to leave the
 * same set of names.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ZipMaker.hpp"
#include "engine/Runtime.hpp"
#include "engine/Storage.hpp"
#include "engine/Unpack.hpp"
#include "engine/Worker.hpp"

namespace {

using namespace engine;
using engine::test::ZipEntry;
using Kind = ZipEntry::Kind;
namespace fs = std::filesystem;

class UnpackTest : public ::testing::Test {
protected:
    UnpackTest() {
        // What the folder holds before: a policy beside the packs, another language's pack,
        // and an older pack of this one.
        writeFileAtomic(temp("Privacy.htm"), "policy");
        writeFileAtomic(temp("fr/farm/first.mp3"), "fr");
        writeFileAtomic(temp("de/farm/old.mp3"), "old");
    }

    std::string temp(const std::string& name) const { return (fs::path(rt.system().folders.temp) / name).string(); }

    // Writes over the same de/data.zip on each call, so a test can ask for a new archive in a
    // loop. The archive sits beside de/farm, not in it, so replacing the pack does not remove it.
    UnpackRequest request(const std::vector<ZipEntry>& entries, UnpackLimits limits = {}) {
        EXPECT_TRUE(engine::test::writeZip(temp("de/data.zip"), entries));
        return UnpackRequest{temp("de/data.zip"), rt.system().folders.temp, "de/farm", limits};
    }

    // Every file under the temporary folder, relative to it.
    std::set<std::string> files() const {
        std::set<std::string> out;
        // Folders are skipped and generic_string() gives forward slashes, so the sets compare with
        // plain literals.
        for (const auto& e : fs::recursive_directory_iterator(rt.system().folders.temp))
            if (!e.is_directory()) out.insert(fs::relative(e.path(), rt.system().folders.temp).generic_string());
        return out;
    }

    // mutable gives the const helpers temp() and files() a Runtime that is not const.
    mutable Runtime rt;
};

TEST_F(UnpackTest, APackReplacesTheOneInPlaceWithCleanedNamesAndLeavesTheArchive) {
    const UnpackResult r = unpackNow(request({
        {"de/", "", Kind::Folder},
        {"de/farm/", "", Kind::Folder},
        {"de/farm/first.mp3", "first"},
        {"./de//farm/words/cow.mp3", "moo"},
    }));
    ASSERT_TRUE(r.ok) << r.error;
    // Four entries, but the two folders do not count.
    EXPECT_EQ(r.files, 2);
    // old.mp3 is gone because the whole of de/farm is replaced, not merged, and
    // "./de//farm/words/cow.mp3" lands under its cleaned name.
    EXPECT_EQ(files(), (std::set<std::string>{"Privacy.htm", "fr/farm/first.mp3", "de/data.zip", "de/farm/first.mp3",
                                              "de/farm/words/cow.mp3"}));
    EXPECT_EQ(readFile(temp("de/farm/words/cow.mp3")), std::optional<std::string>("moo"));
}

TEST_F(UnpackTest, AnArchiveWithOneBadEntryIsRefusedWholeAndChangesNothing) {
    // The good entry comes first, so a refusal at the second one must not leave first.mp3 behind.
    const std::vector<ZipEntry> good = {{"de/farm/first.mp3", "first"}};
    struct Case { const char* what; ZipEntry bad; UnpackLimits limits; const char* why; };
    // Limits are entries, then bytes. Under {10, 4096} two entries pass but 5 + 5000 bytes do not;
    // under {1, 1 << 20} the second entry is already too many.
    const Case cases[] = {
        {"climbs out", {"../evil", "x"}, {}, "climbs out"},
        {"absolute", {"/abs", "x"}, {}, "absolute"},
        {"climbs back out of the pack", {"de/farm/../../Privacy.htm", "x"}, {}, "climbs out"},
        {"the policy beside the packs", {"Privacy.htm", "x"}, {}, "outside de/farm"},
        {"another language", {"fr/farm/first.mp3", "x"}, {}, "outside de/farm"},
        {"the language folder itself", {"de/first.mp3", "x"}, {}, "outside de/farm"},
        {"a folder elsewhere", {"fr/", "", Kind::Folder}, {}, "outside de/farm"},
        {"a link", {"de/farm/link", "../../Privacy.htm", Kind::Link}, {}, "a link"},
        {"a device", {"de/farm/tty", "", Kind::Device}, {}, "special file"},
        {"a backslash", {"de\\farm\\x", "x"}, {}, "climbs out"},
        {"over the byte cap", {"de/farm/big.mp3", std::string(5000, 'a')}, {10, 4096}, "more than 4096 bytes"},
        {"too many entries", {"de/farm/second.mp3", "x"}, {1, 1 << 20}, "more than 1 entries"},
    };
    for (const auto& c : cases) {
        std::vector<ZipEntry> entries = good;
        entries.push_back(c.bad);
        const UnpackRequest req = request(entries, c.limits);
        // Taken after request(), since the archive it writes belongs to the state that must be
        // kept.
        const std::set<std::string> before = files();
        const UnpackResult r = unpackNow(req);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_NE(r.error.find(c.why), std::string::npos) << c.what << ": " << r.error;
        EXPECT_EQ(files(), before) << c.what << ": nothing written, the old pack and the archive kept";
        // files() sees names only, so an overwritten policy needs this look at its content.
        EXPECT_EQ(readFile(temp("Privacy.htm")), std::optional<std::string>("policy"));
    }
}

TEST_F(UnpackTest, ADamagedOrMissingArchiveFailsWithAReason) {
    writeFileAtomic(temp("de/data.zip"), "<html>an error page</html>");
    const UnpackRequest damaged{temp("de/data.zip"), rt.system().folders.temp, "de/farm", {}};
    const UnpackResult r = unpackNow(damaged);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("cannot open the archive"), std::string::npos) << r.error;
    const UnpackRequest missing{temp("nl/data.zip"), rt.system().folders.temp, "nl/farm", {}};
    EXPECT_FALSE(unpackNow(missing).ok);
    EXPECT_FALSE(fs::exists(temp("nl/farm")));
}

TEST_F(UnpackTest, OnTheWorkerTheResultComesBackOnTheFrameLoop) {
    std::optional<UnpackResult> got;
    unpack(rt, request({{"de/farm/first.mp3", "first"}}), [&](const UnpackResult& r) { got = r; });
    // The callback must not run inside unpack(); join() below is what brings the result here.
    EXPECT_FALSE(got);
    worker(rt).join();
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->ok) << got->error;
    EXPECT_EQ(got->archive, temp("de/data.zip"));
    EXPECT_TRUE(fs::exists(temp("de/farm/first.mp3")));
}

}  // namespace
