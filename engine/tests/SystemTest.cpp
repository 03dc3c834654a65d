/*
 * Drives engine::System directly and pins down four things: joining a relative path to a folder
 * without leaving it, delivering events to listeners that change the listener list mid-call,
 * recording outward requests in calls, and the quit flag. The path rules are a table run through
 * System::confine, where nullopt means refused. The other tests each build a fresh System and
 * mostly compare whole vectors, so order, repeats and surplus entries count as much as content.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Log.hpp"
#include "engine/System.hpp"
#include "engine/Value.hpp"

namespace {

using namespace engine;

TEST(SystemConfine, KeepsPathsInsideTheirFolder) {
    // The rules are about spelling, not about where a path ends up: "a/.." is refused though it
    // would resolve to the folder itself, while "..hidden" passes because its segment is not
    // exactly two dots. A folder that already ends in a slash gets no second one, and an empty
    // folder adds no slash at all.
    struct Case { const char* folder; const char* relative; std::optional<std::string> expected; };
    const Case cases[] = {
        {"/res", "Assets/Images/loading.png", "/res/Assets/Images/loading.png"},
        {"/res/", "Privacy.txt", "/res/Privacy.txt"},
        {"/res", "a/./b", "/res/a/./b"},
        {"/res", "..hidden/file", "/res/..hidden/file"},  // a name that starts with dots is fine
        {"/res", "file..txt", "/res/file..txt"},
        {"", "Privacy.htm", "Privacy.htm"},
        {"/res", "", std::nullopt},
        {"/res", "/L/data.zip", "/res/L/data.zip"},  // one leading slash means "in the folder"
        {"/res", "/L/", "/res/L/"},
        {"/res", "/etc/passwd", "/res/etc/passwd"},  // so an absolute name stays inside too
        {"/res", "/", std::nullopt},
        {"/res", "//etc/passwd", std::nullopt},
        {"/res", "/../secret", std::nullopt},
        {"/res", "/\\server", std::nullopt},
        {"/res", "..", std::nullopt},
        {"/res", "../secret", std::nullopt},
        {"/res", "a/../../b", std::nullopt},
        {"/res", "a/..", std::nullopt},
        {"/res", "a\\..\\b", std::nullopt},
        {"/res", "\\server\\share", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(System::confine(c.folder, c.relative), c.expected) << c.folder << " + " << c.relative;
    // Kept out of the table because a const char* case cannot carry a NUL. The explicit length 3
    // matters too: without it the string would end at the NUL and hold just "a".
    EXPECT_EQ(System::confine("/res", std::string("a\0b", 3)), std::nullopt) << "an embedded NUL";
}

TEST(SystemConfine, FolderShortcuts) {
    System s;
    s.folders = {"/r", "/d", "/t"};
    EXPECT_EQ(s.resourcePath("x.png"), "/r/x.png");
    EXPECT_EQ(s.dataPath("preferences.json"), "/d/preferences.json");
    // Joined blindly this would give /t/../d/preferences.json, which lands in the data folder, so
    // even a sibling folder the System itself uses is out of reach from here.
    EXPECT_EQ(s.tempPath("../d/preferences.json"), std::nullopt);
}

TEST(SystemEvents, ListenersMayComeAndGoDuringACall) {
    System s;
    std::vector<std::string> heard;
    // Both ids are captured by reference and get their values only after the listeners are added.
    // That works because the first listener reads them during the dispatch, not while it is being
    // registered.
    ListenerId second = 0, self = 0;
    self = s.addSystemListener([&](SystemEvent& e) {
        heard.push_back(std::string("first ") + e["type"].get<std::string>());
        s.removeSystemListener(self);
        // This listener has not had its turn yet, so the removal must take effect within the
        // running dispatch: "second" is never heard.
        s.removeSystemListener(second);
        // A listener added during a dispatch waits for the next one, which is why "added" is
        // missing after Suspend and comes last after Resume.
        s.addSystemListener([&](SystemEvent&) { heard.push_back("added"); });
    });
    second = s.addSystemListener([&](SystemEvent&) { heard.push_back("second"); });
    s.addSystemListener([&](SystemEvent& e) { heard.push_back(std::string("third ") + systemEventName(e.type)); });
    s.dispatchSystemEvent(SystemEventType::Suspend);
    EXPECT_EQ(heard, (std::vector<std::string>{"first suspend", "third suspend"}));
    heard.clear();
    s.dispatchSystemEvent(SystemEventType::Resume);
    EXPECT_EQ(heard, (std::vector<std::string>{"third resume", "added"}));
}

TEST(SystemCalls, LinksAndPopupsAreRecordedAndAskTheirOpeners) {
    System s;
    LogCapture log;
    EXPECT_TRUE(s.openURL("mailto:someone@example.org")) << "no opener: counts as opened";
    EXPECT_TRUE(s.showPopup("rateApp"));
    s.urlOpener = [](const std::string& url) { return url.rfind("https:", 0) == 0; };
    std::string popupSeen;
    s.popupOpener = [&](const std::string& kind, const Value& options) {
        popupSeen = kind + " " + options.value("to", "");
        return false;
    };
    EXPECT_FALSE(s.openURL("app://page"));
    EXPECT_TRUE(s.openURL("https://example.org/page"));
    EXPECT_FALSE(s.showPopup("mail", {{"to", "a@b.c"}}));
    EXPECT_EQ(popupSeen, "mail a@b.c");
    EXPECT_FALSE(s.openURL(""));
    // The count covers all calls up to here, so neither a missing opener nor one that answers
    // false may log a line of its own.
    EXPECT_EQ(log.lines.size(), 1u);
    s.setStatusBarHidden(true);
    s.setImmersive("immersiveSticky");
    s.setActivityIndicator(false);
    // A request is recorded whatever its outcome: the refused links are listed, and the empty URL
    // leaves "openURL " with its trailing space. Popups record their kind but not their options.
    EXPECT_EQ(s.calls, (std::vector<std::string>{"openURL mailto:someone@example.org", "popup rateApp", "openURL app://page",
                                                 "openURL https://example.org/page", "popup mail", "openURL ",
                                                 "statusBar hidden", "immersiveSticky", "activityIndicator off"}));
}

TEST(SystemQuit, ARequestIsAFlagAndOneRecordedCall) {
    System s;
    EXPECT_FALSE(s.quitRequested());
    s.requestQuit();
    s.requestQuit();
    EXPECT_TRUE(s.quitRequested());
    // The second request finds the flag already set and must not add another entry.
    EXPECT_EQ(s.calls, (std::vector<std::string>{"quit"}));
}

}  // namespace
