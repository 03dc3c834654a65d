// The grown-ups' road (tests/scripts/grown-ups-road.txt), played headless and seeded from the
// landing, on a device whose opener refuses what is not a web or mail link, as a desktop does.
#include "common/links.hpp"
#include "main.hpp"
#include "parents_fixture.hpp"

namespace {

using namespace parentstest;

// Keeps the calls that begin with one of the kinds, in their original order, so the test can
// ignore other platform calls. A call is added once for every kind it matches, so the kinds must
// not be prefixes of one another.
std::vector<std::string> callsStartingWith(const std::vector<std::string>& calls, const std::vector<std::string>& kinds) {
    std::vector<std::string> out;
    for (const auto& c : calls)
        for (const auto& k : kinds)
            if (c.rfind(k, 0) == 0) out.push_back(c);
    return out;
}

TEST(GrownUpsRoad, FromTheLandingThroughBothPagesAndBack) {
    TempFolder data;
    AppStart app(data.path());
    // Installed before the script runs, since the opener's refusal is what makes the social spot
    // go on to the web page.
    app.rt().system().urlOpener = isOpenableLink;
    std::string error;
    const auto script = engine::loadScript(std::string(SYSTEM_TEST_DIR) + "/scripts/grown-ups-road.txt", error);
    ASSERT_TRUE(script) << error;
    ASSERT_TRUE(app.driver.run(*script, error)) << error;

    // The first tab is shown on entry without a tap, so no "Parents Show - info" is expected
    // before the first "Email".
    const std::vector<std::string> parentsItems = {
        "Email", "Parents Show - heart", "Rate App", "Parents Show - plus", "More Apps", "Parents Show - more",
        "Email", "Facebook",
    };
    std::vector<std::string> expected = parentsItems;
    // One visit to the more-apps page writes its event twice.
    expected.insert(expected.end(), {"More Apps Show", "More Apps Show"});
    EXPECT_EQ(selectedItems(data.path()), expected);

    const std::string store = "openURL " + common::links::storePageLink("org.tinyplay.colouring");
    // Eight calls against eight parents' events is a coincidence: tabs make no call, the social
    // spot makes two, and the policy and the store page add one each.
    const std::vector<std::string> links = {
        "popup mail",
        "popup rateApp",
        "openURL " + common::links::publisherSearchLink(),
        "popup mail",
        std::string("openURL ") + common::links::kSocialAppLink,
        std::string("openURL ") + common::links::kSocialWebPage,  // the app link was refused
        "webView " + data.file("tmp/Privacy.htm"),
        store,
    };
    EXPECT_EQ(callsStartingWith(app.rt().system().calls, {"popup", "openURL", "webView"}), links);

    const auto& log = app.scenes().log;
    // Looks for presence alone; the order of the journey is held by the two lists compared above.
    for (const char* step : {"goto common.scene-parents", "create scene-privacy", "destroy scene-privacy",
                             "goto Scenes.scene-landing", "goto Scenes.scene-main-menu", "goto common.scene-more-apps"})
        EXPECT_NE(std::find(log.begin(), log.end(), step), log.end()) << step;
    EXPECT_EQ(app.current(), kMenu) << "back from the more-apps page to the menu";
    EXPECT_TRUE(app.scenes().overlayName().empty());
    EXPECT_TRUE(ctx().backbutton->size() <= 1u);
}

}  // namespace
