// The speech-pack downloader against a loopback server: shipped, unpacked before and new packs,
// two downloads of one language, every failed answer, hostile archives and language codes.
#include <gtest/gtest.h>

#include <set>

#include "LoopbackServer.hpp"
#include "ZipMaker.hpp"
#include "common/comp_download_manager.hpp"
#include "common_fixture.hpp"
#include "engine/Alert.hpp"
#include "engine/Log.hpp"
#include "engine/Worker.hpp"

namespace {

namespace dm = common::comp_download_manager;
using commontest::BareRun;
using commontest::Folder;
using engine::test::LoopbackServer;
using engine::test::ZipEntry;

// All entries lie under the folder named after the language, which the unpacking demands: the
// hostile test has archives with files elsewhere refused.
const std::vector<ZipEntry> kPack = {{"de/", "", ZipEntry::Kind::Folder}, {"de/farm/first.mp3", "first"},
                                     {"de/farm/cow.mp3", "moo"}};

// res comes before run because the run takes its path as the resource folder. The server and the
// events list are members, so each test starts with no requests and no events.
class Downloader : public ::testing::Test {
protected:
    Downloader() : run(res.path()) {
        ctx().speech_pack_base = server.url("/");
        // Each event is kept as its folder kind, a space and its path, for example "temp /de/".
        dm::group()->addEventListener("onDownloadFinished", [this](engine::Event& e) {
            events.push_back(e["dir"].get<std::string>() + " " + e["path"].get<std::string>());
            return false;
        });
        server.route("/de.zip", 200, engine::test::zipBytes(kPack));
        // A neighbour of the packs in the temporary folder. Hostile archives try to overwrite it,
        // and it therefore turns up in each full listing of the files.
        engine::writeFileAtomic(run.temp("Privacy.htm"), "policy");
    }
    // Waits for the background work. What a test checks before calling this shows what
    // download_language does at once.
    void finish() { engine::worker(run.rt).join(); }
    std::optional<engine::Value> pref(const char* key) { return run.rt.preferences().get(key); }
    bool inTemp(const std::string& name) { return std::filesystem::exists(run.temp(name)); }
    // Every file of the temporary folder.
    std::set<std::string> tempFiles() {
        // Folders are left out, so an empty language folder left behind does not show. Paths are
        // relative with forward slashes, such as "de/farm/cow.mp3".
        std::set<std::string> out;
        for (const auto& e : std::filesystem::recursive_directory_iterator(run.rt.system().folders.temp))
            if (!e.is_directory()) out.insert(std::filesystem::relative(e.path(), run.rt.system().folders.temp).generic_string());
        return out;
    }
    // The call log is never emptied during a test, so this is a running total. rfind from position
    // 0 matches only at the start of the line.
    int alerts() {
        int n = 0;
        for (const auto& c : run.rt.system().calls) n += c.rfind("alert Error: You need to be connected", 0) == 0;
        return n;
    }

    Folder res;
    BareRun run;
    LoopbackServer server;
    std::vector<std::string> events;
};

TEST_F(Downloader, AShippedPackIsToldAtOnceAndNothingIsMadeOrFetched) {
    run.writeResource("Assets/Sound/Speech/farm/Speech/de/first.mp3", "x");
    dm::download_language("de");
    finish();
    EXPECT_EQ(events, (std::vector<std::string>{"res Assets/Tools/sounds/Speech/de/"}));
    EXPECT_FALSE(inTemp("de"));
    EXPECT_FALSE(pref("lang_array"));
    EXPECT_EQ(server.requests("/de.zip"), 0);
}

TEST_F(Downloader, APackUnpackedBeforeIsToldWithoutADownload) {
    engine::writeFileAtomic(run.temp("de/farm/first.mp3"), "x");
    dm::download_language("de");
    finish();
    EXPECT_EQ(events, (std::vector<std::string>{"temp /de/"}));
    EXPECT_EQ(server.requests("/de.zip"), 0);
}

TEST_F(Downloader, ANewPackIsToldAtOnceThenArrivesWholeAndItsArchiveGoes) {
    dm::download_language("de");
    EXPECT_EQ(events, (std::vector<std::string>{"temp /de/"})) << "before anything arrived";
    // The language is listed as soon as the download starts, whereas download_cnt is checked only
    // after finish and counts completed packs.
    EXPECT_EQ(pref("lang_array"), std::optional<engine::Value>(engine::Value::array({"de"})));
    EXPECT_TRUE(inTemp("de")) << "its folder is made";
    finish();
    EXPECT_TRUE(inTemp("de/farm/first.mp3"));
    EXPECT_FALSE(inTemp("de/data.zip"));
    EXPECT_EQ(pref("download_cnt"), std::optional<engine::Value>(1));
    EXPECT_EQ(dm::currentFolder(), "");
    // The pack now lies in the temporary folder, so the call only reports it and the request count
    // stays at 1.
    dm::download_language("de");
    EXPECT_EQ(events.back(), "temp /de/");
    EXPECT_EQ(server.requests("/de.zip"), 1) << "present now: no second download";
}

TEST_F(Downloader, TwoDownloadsOfOneLanguageBeforeTheEndGiveOneWholePack) {
    dm::download_language("de");
    // The first pack has not been unpacked yet, so this call starts a download of its own. Both
    // are requested, listed and counted, but they fill the same folder, which ends with one set of
    // files and no archive.
    dm::download_language("de");
    finish();
    EXPECT_EQ(server.requests("/de.zip"), 2);
    EXPECT_EQ(pref("lang_array"), std::optional<engine::Value>(engine::Value::array({"de", "de"})));
    EXPECT_EQ(pref("download_cnt"), std::optional<engine::Value>(2));
    EXPECT_EQ(tempFiles(), (std::set<std::string>{"Privacy.htm", "de/farm/first.mp3", "de/farm/cow.mp3"}));
}

TEST_F(Downloader, EveryFailedAnswerShowsTheAlertCountsNothingAndLeavesNoArchive) {
    server.route("/nl.zip", 404, "<html>not here</html>");
    server.route("/fr.zip", 500, "<html>oops</html>");
    // The body is only the first 40 bytes of a real archive, so the answer breaks off before the
    // pack is complete.
    server.cutRoute("/it.zip", 5000, engine::test::zipBytes(kPack).substr(0, 40));
    // The base varies by case because the first one points at a port where nobody listens, so that
    // no answer comes at all.
    struct Case { const char* lang; std::string base; };
    const Case cases[] = {
        {"sv", "http://127.0.0.1:" + std::to_string(LoopbackServer::closedPort()) + "/"},
        {"nl", server.url("/")},
        {"fr", server.url("/")},
        {"it", server.url("/")},
    };
    int expectedAlerts = 0;
    for (const auto& c : cases) {
        ctx().speech_pack_base = c.base;
        // Made anew for each case, so a line logged for an earlier language cannot satisfy the
        // check.
        engine::LogCapture log;
        dm::download_language(c.lang);
        finish();
        EXPECT_EQ(alerts(), ++expectedAlerts) << c.lang;
        EXPECT_FALSE(pref("download_cnt")) << c.lang;
        EXPECT_FALSE(inTemp(std::string(c.lang) + "/data.zip")) << c.lang;
        EXPECT_TRUE(log.contains("download of")) << c.lang;
        ASSERT_TRUE(run.driver.tapObject(engine::alertButtonName("OK"))) << "OK only closes it";
    }
}

TEST_F(Downloader, AHostileArchiveWritesNothingOutsideItsPackAndStays) {
    // In order: a climb out of the folder, an absolute path, a climb hidden in the middle, a file
    // beside the pack, another language's folder, a link leading out, a file over the size cap and
    // one entry too many.
    const std::vector<ZipEntry> hostile[] = {
        {{"../evil", "x"}},
        {{"/abs", "x"}},
        {{"de/farm/../../Privacy.htm", "x"}},
        {{"Privacy.htm", "x"}},
        {{"fr/farm/first.mp3", "x"}},
        {{"de/farm/first.mp3", "x"}, {"de/farm/link", "../../Privacy.htm", ZipEntry::Kind::Link}},
        {{"de/farm/big.mp3", std::string(3000, 'a')}},
        {{"de/farm/a", "x"}, {"de/farm/b", "x"}, {"de/farm/c", "x"}},
    };
    // The link archive has exactly two entries, so it stays within the count and is refused for
    // the link itself.
    dm::settings().unpack = {2, 2000};  // low caps: two entries, 2000 bytes
    for (const auto& entries : hostile) {
        SCOPED_TRACE(entries.back().name);
        server.route("/de.zip", 200, engine::test::zipBytes(entries));
        engine::LogCapture log;
        dm::download_language("de");
        finish();
        EXPECT_TRUE(log.contains("cannot unpack"));
        // The link archive begins with a harmless file, and that must not remain either: one bad
        // entry rejects the whole archive.
        EXPECT_EQ(tempFiles(), (std::set<std::string>{"Privacy.htm", "de/data.zip"})) << "only the archive, kept";
        // The listing shows only names, so the content is compared too, in case the file was
        // overwritten in place.
        EXPECT_EQ(engine::readFile(run.temp("Privacy.htm")), std::optional<std::string>("policy"));
        // The refused archive stays on disk, so it is removed to let the next round start from the
        // same folder.
        std::filesystem::remove(run.temp("de/data.zip"));
    }
}

TEST_F(Downloader, OnlyCodesThatLookLikeLanguagesAreTaken) {
    server.route("/pt-BR.zip", 200, engine::test::zipBytes({{"pt-BR/farm/first.mp3", "x"}}));
    for (const char* good : {"de", "pt-BR"}) {
        dm::download_language(good);
        EXPECT_EQ(events.back(), std::string("temp /") + good + "/");
    }
    // Both packs must have arrived before the listing below is taken, or their files would look
    // like the work of a refused code.
    finish();
    EXPECT_TRUE(inTemp("pt-BR/farm/first.mp3"));
    // Empty, a climb, a slash, a query mark, far too long, a single letter, a missing region and a
    // region of one letter.
    const std::string refused[] = {"", "../x", "de/x", "de?x", std::string(40, 'a'), "d", "de-", "de-x"};
    const std::set<std::string> before = tempFiles();
    for (const auto& code : refused) {
        engine::LogCapture log;
        events.clear();
        dm::download_language(code);
        EXPECT_TRUE(events.empty()) << code;
        EXPECT_EQ(log.lines.size(), 1u) << code;
        EXPECT_FALSE(dm::isLanguageCode(code)) << code;
    }
    finish();
    EXPECT_EQ(tempFiles(), before) << "nothing made";
    // One request for each good code and none for the refused ones.
    EXPECT_EQ(server.requests("/de.zip") + server.requests("/pt-BR.zip"), 2);
    EXPECT_EQ(pref("lang_array"), std::optional<engine::Value>(engine::Value::array({"de", "pt-BR"})));
}

}  // namespace
