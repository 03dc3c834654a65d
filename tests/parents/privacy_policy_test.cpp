// The policy the app ships: a page the web view shows whole, in white, that says what the app
// does with data (docs/assets.md, "The grown-ups' pages").
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "engine/WebView.hpp"

namespace {

TEST(PrivacyPolicy, IsAWhitePageThatSaysWhatTheAppDoes) {
    engine::Runtime rt;
    auto view = engine::newWebView(&rt.stage(), 0, 0, 420, 100000);  // tall enough to make every line
    engine::LogCapture log;
    ASSERT_TRUE(view->load("Privacy.txt", engine::FileFolder::Resource));
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    EXPECT_EQ(view->textColor(), engine::Color::white());
    std::string text;
    for (const auto& t : view->shownTexts()) text += t->text() + " ";
    for (const char* said : {"Privacy policy", "No account", "analytics.jsonl", "Nothing is sent anywhere",
                             "no network connections", "hello@tinyplay.example"})
        EXPECT_NE(text.find(said), std::string::npos) << said;
    EXPECT_EQ(text.find("Privacy policy Privacy policy"), std::string::npos) << "the head's title is not shown";
}

}  // namespace
