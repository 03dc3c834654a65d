/*
 * Downloads files from a server on this machine and checks the result, the file written and what
 * is left beside it. A test sets up routes, then starts a download whose work runs on the
 * runtime's worker and whose callback comes later, through join or through stepping frames. The
 * fixture's fetch wraps that into one blocking call. Tests that call download directly must wait
 * themselves before they look at the outcome.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "LoopbackServer.hpp"
#include "engine/Download.hpp"
#include "engine/Runtime.hpp"
#include "engine/Storage.hpp"
#include "engine/Worker.hpp"

namespace {

using namespace engine;
using engine::test::LoopbackServer;
namespace fs = std::filesystem;

class DownloadTest : public ::testing::Test {
protected:
    std::string temp(const std::string& name) const { return (fs::path(rt.system().folders.temp) / name).string(); }

    // Downloads and waits for the result through the worker.
    DownloadResult fetch(const std::string& url, const std::string& file, const DownloadSettings& s = {}) {
        std::optional<DownloadResult> got;
        download(rt, url, temp(file), [&](const DownloadResult& r) { got = r; }, s);
        EXPECT_FALSE(got) << "a result arrives on the frame loop, never at once";
        // Waits for the work and delivers its callback, which writes to the local variable got; it
        // must therefore run before this function returns.
        worker(rt).join();
        EXPECT_TRUE(got);
        return got.value_or(DownloadResult{});
    }

    // Files whose name holds ".part-": none may stay behind.
    int partFiles() const {
        int n = 0;
        for (const auto& e : fs::directory_iterator(rt.system().folders.temp))
            if (e.path().filename().string().find(".part-") != std::string::npos) ++n;
        return n;
    }

    // Mutable so that the const helpers temp and partFiles can use it as a non-const Runtime.
    mutable Runtime rt;
    LoopbackServer server;
};

TEST_F(DownloadTest, AWholeAnswerBecomesTheFileAndEveryOtherAnswerFailsAndLeavesNothing) {
    server.route("/de.zip", 200, "PK-whole-archive");
    server.route("/missing.zip", 404, "<html>not here</html>");
    server.route("/broken.zip", 500, "<html>oops</html>");
    server.cutRoute("/cut.zip", 1000, "PK-only-a-part");
    server.route("/big.zip", 200, std::string(2000, 'x'));
    server.redirect("/moved.zip", server.url("/de.zip"));  // a hop to plain http is refused
    DownloadSettings small;
    // The limit lies between the two bodies: the 16 bytes of the good archive pass, the 2000 of
    // big.zip do not.
    small.maxBytes = 1000;

    struct Case { std::string url; bool ok; long status; const char* why; };
    // A status of 200 is not enough for success: the cut and the oversized answers both carry it
    // and must still fail. Status 0 stands for no answer at all, as from the closed port.
    const Case cases[] = {
        {server.url("/de.zip"), true, 200, ""},
        {server.url("/missing.zip"), false, 404, "status is 404"},
        {server.url("/broken.zip"), false, 500, "status is 500"},
        {server.url("/cut.zip"), false, 200, ""},
        {server.url("/big.zip"), false, 200, "larger than 1000 bytes"},
        {server.url("/moved.zip"), false, 302, ""},
        {"http://127.0.0.1:" + std::to_string(LoopbackServer::closedPort()) + "/de.zip", false, 0, ""},
    };
    for (const auto& c : cases) {
        // Clears the file of an earlier case, so its existence below tells of this download alone.
        fs::remove(temp("out.zip"));
        const DownloadResult r = fetch(c.url, "out.zip", small);
        EXPECT_EQ(r.ok, c.ok) << c.url << ": " << r.error;
        EXPECT_EQ(r.status, c.status) << c.url;
        EXPECT_NE(r.error.find(c.why), std::string::npos) << c.url << ": " << r.error;
        EXPECT_EQ(fs::exists(temp("out.zip")), c.ok) << c.url;
        if (c.ok) {
            EXPECT_EQ(readFile(temp("out.zip")), std::optional<std::string>("PK-whole-archive"));
        }
        EXPECT_EQ(partFiles(), 0) << c.url;
    }
}

TEST_F(DownloadTest, TwoDownloadsToOneFileEachWriteTheirOwnPartAndTheFileIsWhole) {
    server.route("/de.zip", 200, std::string(50000, 'd'));
    int done = 0;
    for (int i = 0; i < 2; ++i)
        download(rt, server.url("/de.zip"), temp("data.zip"), [&](const DownloadResult& r) { done += r.ok; });
    // Both callbacks refer to the local counter, so they have to be finished before the test ends.
    worker(rt).join();
    EXPECT_EQ(done, 2);
    EXPECT_EQ(server.requests("/de.zip"), 2);
    EXPECT_EQ(fs::file_size(temp("data.zip")), 50000u);
    EXPECT_EQ(partFiles(), 0);
}

TEST_F(DownloadTest, OnlyHttpsAndPlainHttpToThisMachineAreFetched) {
    const std::pair<const char*, bool> cases[] = {
        {"https://speech-packs.invalid/de.zip", true},
        {"http://127.0.0.1:8080/de.zip", true},
        {"http://127.1.2.3/de.zip", true},
        {"http://[::1]:8080/de.zip", true},
        {"http://speech-packs.invalid/de.zip", false},
        {"http://localhost/de.zip", false},  // a name: whatever answers for it decides where it goes
        {"http://127.0.0.1.example.org/x", false},
        {"ftp://127.0.0.1/de.zip", false},
        {"file:///etc/passwd", false},
        {"", false},
        {"not an address", false},
    };
    // refusedAddress gives something that tests as true for a refused address, so its negation
    // means allowed.
    for (const auto& [url, allowed] : cases) EXPECT_EQ(!refusedAddress(url), allowed) << url;

    // A refused address still answers on the frame loop, and asks nothing of anyone.
    const DownloadResult r = fetch("http://speech-packs.invalid/de.zip", "x.zip");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("only https"), std::string::npos);
}

TEST_F(DownloadTest, ResultsWaitForTheFrameLoopAndAStoppedRuntimeDeliversNothing) {
    server.route("/a.zip", 200, "a");
    bool delivered = false;
    {
        Runtime other;
        download(other, server.url("/a.zip"), (fs::path(other.system().folders.temp) / "a.zip").string(),
                 [&](const DownloadResult&) { delivered = true; });
    }  // the runtime ends: its worker stops and drops what it had
    EXPECT_FALSE(delivered);

    download(rt, server.url("/a.zip"), temp("a.zip"), [&](const DownloadResult&) { delivered = true; });
    while (worker(rt).pending() > 0 && !delivered) rt.step();  // frames deliver it, as in a run
    // The loop above also ends once nothing is pending, so a lost result fails here instead of
    // looping forever.
    EXPECT_TRUE(delivered);
}

}  // namespace
