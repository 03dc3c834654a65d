// The links out of the app: what the header and the placeholders ask of the platform, and the
// desktop opener that start-up installs for a person at a window.
#include <sys/stat.h>

#include <fstream>

#include "common/links.hpp"
#include "engine/Log.hpp"
#include "main.hpp"
#include "menus_fixture.hpp"

namespace {

using namespace menustest;

// Both openers are swapped for recorders that write to one list, so an index into it gives the
// order of the calls whichever way they left the app. Links are refused and popups accepted, which
// lets each return value be traced to its opener.
TEST(Links, GoThroughThePlatformAndReportWhetherTheyOpened) {
    engine::Runtime rt;
    engine::System& system = rt.system();
    std::vector<std::string> opened;
    system.urlOpener = [&](const std::string& link) {
        opened.push_back(link);
        return false;  // as a desktop with nothing to open it would answer
    };
    system.popupOpener = [&](const std::string& kind, const engine::Value& options) {
        opened.push_back(kind + " " + options.dump());
        return true;
    };
    engine::LogCapture log;
    EXPECT_FALSE(common::links::openStorePage("org.tinyplay.abc"));
    EXPECT_TRUE(log.contains("org.tinyplay.abc"));
    // An empty package fails before the platform is asked: the list below holds three entries, for
    // the store page, the rating and the mail.
    EXPECT_FALSE(common::links::openStorePage(""));
    EXPECT_TRUE(common::links::rateApp());
    EXPECT_TRUE(common::links::openContactMail());
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], common::links::storePageLink("org.tinyplay.abc"));
    EXPECT_NE(opened[1].find("rateApp"), std::string::npos);
    EXPECT_NE(opened[1].find(common::links::kAppPackage), std::string::npos);
    EXPECT_NE(opened[2].find("\"subject\":\"Hi!\""), std::string::npos);
    // The system notes the attempt even though the opener answered false, so its log tells what
    // was asked and not what worked.
    EXPECT_EQ(system.calls.front(), "openURL " + opened[0]);
}

// Each row gives an opener and the exact sequence of links it must see. The web page is tried once
// the app link has been refused, and a line is logged when both fail.
TEST(Links, TheSocialPageFallsBackToTheWebAndThePublisherSearchIsAStoreLink) {
    struct Case {
        const char* what;
        std::function<bool(const std::string&)> opener;
        bool opened;
        std::vector<std::string> calls;
    };
    const std::string app = std::string("openURL ") + common::links::kSocialAppLink;
    const std::string web = std::string("openURL ") + common::links::kSocialWebPage;
    // In the second row isOpenableLink is the opener: it turns down the app link and accepts the
    // web page, giving two calls, a true result and no log line.
    const Case cases[] = {
        {"the app opens", [](const std::string&) { return true; }, true, {app}},
        {"a desktop refuses the app link", isOpenableLink, true, {app, web}},
        {"nothing opens", [](const std::string&) { return false; }, false, {app, web}},
    };
    for (const auto& c : cases) {
        engine::Runtime rt;
        rt.system().urlOpener = c.opener;
        engine::LogCapture log;
        EXPECT_EQ(common::links::openSocialPage(), c.opened) << c.what;
        EXPECT_EQ(rt.system().calls, c.calls) << c.what;
        EXPECT_EQ(log.lines.size(), c.opened ? 0u : 1u) << c.what;
    }
    engine::Runtime rt;
    EXPECT_TRUE(common::links::searchPublisherApps());
    EXPECT_EQ(rt.system().calls, std::vector<std::string>{"openURL https://store.example.org/search?publisher=Tavrino"});
    EXPECT_TRUE(isOpenableLink(common::links::publisherSearchLink()));
}

// The whole prefix has to match: "HTTPS//x" lacks the colon, and "-e" could be read as an option
// by the program started with it.
TEST(Links, OnlyWebAndMailLinksWithoutSpacesMayBeOpened) {
    struct Case { const char* link; bool ok; };
    const Case cases[] = {
        {"https://store.example.org/apps/x", true}, {"http://a.example", true}, {"mailto:a@b.example?subject=Hi%21", true},
        {"file:///etc/passwd", false}, {"-e", false}, {"https://a b", false}, {"https://a\nb", false},
        {"javascript:alert(1)", false}, {"", false}, {"HTTPS//x", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isOpenableLink(c.link), c.ok) << c.link;
}

// Recipients may be one string or a list. Each is escaped by itself and joined with a plain comma,
// so the @ becomes %40 while the comma stays. An empty body still gives "&body=", an absent one is
// left out, and without a recipient there is no link.
TEST(Links, MailPopupsBecomeMailtoLinks) {
    struct Case { engine::Value options; std::optional<std::string> link; };
    const Case cases[] = {
        {{{"to", {"hello@tinyplay.example"}}, {"subject", "Hi!"}, {"body", ""}}, "mailto:hello%40tinyplay.example?subject=Hi%21&body="},
        {{{"to", "a@b.example"}}, "mailto:a%40b.example"},
        {{{"to", {"a@b.example", "c@d.example"}}, {"body", "x y&z"}}, "mailto:a%40b.example,c%40d.example?body=x%20y%26z"},
        {{{"subject", "no one"}}, std::nullopt},
        {{{"to", engine::Value::array()}}, std::nullopt},
        {"not a table", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(mailLink(c.options), c.link) << c.options.dump();
}

TEST(Links, TheDesktopOpenerStartsAProgramWithTheLinkAsItsOneArgument) {
    TempFolder folder;
    const std::string out = folder.file("argument");
    const std::string program = folder.file("opener");
    {
        std::ofstream script(program);
        script << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << out << "'\n";
    }
    ASSERT_EQ(chmod(program.c_str(), 0700), 0);
    const std::string link = "https://store.example.org/apps/x?a=1;touch%20/tmp/x&b=$(id)";
    ASSERT_TRUE(openWithDesktop(link, program));
    // The program runs as a process of its own; without this wait its output might not be there to
    // read.
    waitForDesktopOpeners();
    std::string got;
    std::getline(std::ifstream(out), got);
    EXPECT_EQ(got, "1|" + link) << "one argument, passed as it stands";
}

TEST(Links, TheDesktopOpenerRefusesBadLinksAndMissingPrograms) {
    engine::LogCapture log;
    // /bin/true would start without trouble, so this false comes from the link check.
    EXPECT_FALSE(openWithDesktop("file:///etc/passwd", "/bin/true"));
    EXPECT_TRUE(log.contains("refusing"));
    EXPECT_FALSE(openWithDesktop("https://a.example", "/nonexistent/opener"));
    EXPECT_TRUE(log.contains("could not start"));
}

// The real openers are installed, but no popup here yields a link, so no program starts. Each
// refusal logs one line.
TEST(Links, DesktopPopupsOpenTheirLinks) {
    engine::System system;
    installDesktopOpeners(system);
    engine::LogCapture log;
    EXPECT_FALSE(system.showPopup("rateApp", {{"package", "x"}})) << "no link to open";
    EXPECT_FALSE(system.showPopup("mail", {{"subject", "Hi!"}})) << "no address";
    EXPECT_FALSE(system.showPopup("camera"));
    EXPECT_EQ(log.lines.size(), 3u);
}

}  // namespace
