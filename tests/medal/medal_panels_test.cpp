// The medal panels: the results panel over no medal, bronze and gold in a "time" and a
// "points" game (the calls to the configuration and the profile in order, the game network,
// the gold line, the label shift, the clock text, the buttons' wait and their events), and the
// pause panel's actions, its swallowing and what clean lets through.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "AppContext.hpp"
#include "Classes/EndPanel.hpp"
#include "Classes/PausePanel.hpp"
#include "engine/Input.hpp"
#include "gamenetwork/GameNetwork.hpp"
#include "kit/kit_fixture.hpp"
#include "kit/kit_sound.hpp"

namespace {

using Classes::MedalConfig::Colour;
using engine::TouchPhase;
using Log = std::vector<std::string>;

// Notes the two calls by name and then forwards them to the real configuration, so the panel works
// with true medals and colours while the test sees the order.
class RecordingConfig : public Classes::MedalConfig::GlobalConfig {
public:
    explicit RecordingConfig(Log& log) : log_(log) {}
    std::string scoreToMedalName(double score) override {
        log_.push_back("scoreToMedalName");
        return GlobalConfig::scoreToMedalName(score);
    }
    Colour getMedalColor(const std::string& medal) override {
        log_.push_back("getMedalColor " + medal);
        return GlobalConfig::getMedalColor(medal);
    }

private:
    // The same list is handed to the profile double, which is what makes the order of calls across
    // the two objects visible.
    Log& log_;
};

// Counterpart of RecordingConfig for the profile. Forwarding matters here too: the best score read
// back must be the one the panel has just saved.
class RecordingProfile : public Classes::MedalConfig::UserConfig {
public:
    explicit RecordingProfile(Log& log) : log_(log) {}
    void saveScoreLite(double score) override {
        log_.push_back("saveScoreLite");
        UserConfig::saveScoreLite(score);
    }
    void updateUnsyncedMedals(const std::string& game, const std::string& medal) override {
        log_.push_back("updateUnsyncedMedals " + game + " " + medal);
        UserConfig::updateUnsyncedMedals(game, medal);
    }
    double getBestScore() override {
        log_.push_back("getBestScore");
        return UserConfig::getBestScore();
    }
    std::string getBestScoreMedal() override {
        log_.push_back("getBestScoreMedal");
        return UserConfig::getBestScoreMedal();
    }

private:
    Log& log_;
};

class MedalPanelsFixture : public kittest::KitFixture {
protected:
    // Runs before each test's panel is built, so the full-screen rectangle lies beneath it. It
    // listens for touches and taps alike, and `reached` therefore counts whatever a panel lets
    // through.
    void SetUp() override {
        ctx().analytics = std::make_shared<Analytics>();
        // Keeps the event names and drops their parameters; the tests compare the names in order.
        ctx().analytics->sink = [this](const std::string& name, const engine::Value&) { logged.push_back(name); };
        under = engine::newRect(nullptr, 0, 0, run.W(), run.H());
        under->anchorX = under->anchorY = 0;
        engine::addTouchListener(*under, [this](engine::TouchEvent&) { return ++reached, true; });
        engine::addTapListener(*under, [this](engine::TapEvent&) { return ++reached, true; });
    }
    void press(const engine::DisplayObject& obj) { pressAt(centreOf(obj)); }
    // A complete press at one spot, followed by a frame. One press can raise `reached` more than
    // once, through its touch phases and its tap, so the tests ask for zero or for more than zero.
    void pressAt(engine::Vec2 at) {
        rt.input().touch(TouchPhase::Began, at.x, at.y);
        rt.input().touch(TouchPhase::Ended, at.x, at.y);
        rt.advance(engine::Clock::kFrameMs);
    }
    // Uses the bounds on the screen instead of x and y, which depend on the object's anchor and on
    // the groups around it.
    static engine::Vec2 centreOf(const engine::DisplayObject& obj) {
        const engine::Bounds b = obj.contentBounds();
        return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    }
    Log logged;
    int reached = 0;
    std::shared_ptr<engine::Rect> under;
    kittest::KitSound sound{rt};
};

TEST_F(MedalPanelsFixture, TheResultsPanelForEachMedalAndTarget) {
    // Reads the whole preferences file as text. A file that cannot be opened gives an empty
    // string, so the comparison at the end also holds when there is none before and after.
    const auto preferences = [this] {
        std::ifstream f(rt.preferences().path());
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    const std::string storedBefore = preferences();
    // Low scores win in "time" and high ones in "points": 50 is gold in the first and bronze in
    // the second. Times are shown as minutes and seconds, so 200 becomes 3:20.
    const struct { const char* game; double score; const char* medal; const char* scoreText; } cases[] = {
        {"time", 200, "none", "3:20"}, {"time", 100, "bronze", "1:40"}, {"time", 50, "gold", "0:50"},
        {"time", 75, "silver", "1:15"}, {"points", 10, "none", "10"}, {"points", 50, "bronze", "50"},
        {"points", 150, "gold", "150"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.game) + " " + c.medal);
        Log calls;
        auto& s = ctx().legacy;
        s.current_game = c.game;
        // New doubles for each case start with an empty list and an empty profile, so no best
        // score carries over from the case before.
        s.GLOBAL_CONFIG = std::make_shared<RecordingConfig>(calls);
        s.USER_CONFIG = std::make_shared<RecordingProfile>(calls);
        auto network = std::make_shared<gamenetwork::GameNetwork>();
        s.gameNetworkHelper = network;
        // The conversion to std::string is needed, since comparing two const char pointers would
        // compare addresses and not the text.
        const bool none = std::string(c.medal) == "none", gold = std::string(c.medal) == "gold";

        auto panel = Classes::EndPanel::construct(c.score);
        // The score is saved before the best is read, so on a new profile the best is this very
        // score. That is why the medal's colour is asked for twice, once for the result and once
        // for the best.
        Log expected = {"scoreToMedalName", std::string("getMedalColor ") + c.medal, "saveScoreLite",
                        std::string("updateUnsyncedMedals ") + c.game + " " + c.medal, "getBestScore", "getBestScoreMedal",
                        std::string("getMedalColor ") + c.medal};
        // The extra lookup belongs to the gold line, which is left out once the best medal is
        // gold.
        if (!gold) expected.push_back("getMedalColor gold");
        EXPECT_EQ(calls, expected);
        EXPECT_EQ(network->notedScores(), none ? Log{} : Log{c.medal}) << "noteScore only with a medal";
        EXPECT_EQ(panel->goldLine != nullptr, !gold) << "the gold line until the best is gold";
        EXPECT_EQ(panel->scoreLabel->text->text(), c.scoreText);
        EXPECT_EQ(panel->bestLabel->text->text(), std::string("Your Best: ") + c.scoreText);
        const auto& fonts = s.GLOBAL_CONFIG->fonts;
        EXPECT_EQ(panel->scoreLabel->text->options().font, std::string(c.game) == "time" ? fonts.Digital : fonts.Dots);
        // The label's usual place is 42 to the right of the medal's x. Without a medal it moves
        // left from there by a quarter of its own text width.
        const double besideMedal = panel->medal->x + 32 + 10;
        EXPECT_NEAR(panel->scoreLabel->x, none ? besideMedal - panel->scoreLabel->text->width() / 4 : besideMedal, 1e-6)
            << "a score without a medal stands a quarter of its width further left";
        EXPECT_EQ(panel->medal->alpha(), none ? 0 : 1);

        // Nothing answers before 8.2 s; the buttons rise then.
        int events = 0;
        std::vector<std::string> actions;
        panel->addEventListener(Classes::EndPanel::kPanelEvent, [&](engine::Event& e) {
            return ++events, actions.push_back(e["action"].get<std::string>()), true;
        });
        const double t0 = rt.now();
        rt.advance(8100);
        if (panel->goldLine) EXPECT_NEAR(panel->goldLine->alpha(), 1, 1e-9);
        EXPECT_NEAR(panel->panel->x, run.W() / 2, 1e-6) << "slid into place";
        // Tries both buttons and a corner of the backdrop. Each press also runs a frame, and the
        // three together have to fit in the 100 ms left before 8200.
        for (const engine::Vec2 at : {centreOf(*panel->menu), centreOf(*panel->replay), engine::Vec2{5, 5}}) pressAt(at);
        EXPECT_EQ(events, 0);
        EXPECT_EQ(reached, 0) << "the backdrop swallows everything";
        // Counted from t0, so the clock lands on 8850 ms however much the early presses used up.
        // The 650 ms after 8200 give the buttons time to rise before their centres are taken.
        rt.advance(t0 + 8200 + 650 - rt.now());
        press(*panel->menu);
        press(*panel->replay);
        // The second press in a row shows that a button goes on answering after it has been used.
        press(*panel->replay);
        EXPECT_EQ(actions, (std::vector<std::string>{"menu", "replay", "replay"}));
        EXPECT_EQ(logged, (Log{"End Panel - Menu", "End Panel - Replay", "End Panel - Replay"}));
        // The fixture is shared by all the cases of this loop, so its lists and counters are reset
        // by hand; `reached` follows below.
        logged.clear();
        panel->clean();
        press(*panel->menu);
        EXPECT_EQ(events, 3) << "clean: the buttons answer no more";
        EXPECT_GT(reached, 0) << "and the backdrop lets input through";
        reached = 0;
        // clean only makes the panel deaf. Taking it off the screen is a separate step, needed
        // before the next case builds its own.
        panel->removeSelf();
    }
    EXPECT_EQ(preferences(), storedBefore) << "the profile lives in memory: nothing is stored";
}

TEST_F(MedalPanelsFixture, ThePausePanelAnswersEachButtonOnceAPressAndSwallowsTheRest) {
    auto panel = Classes::PausePanel::construct();
    std::vector<std::string> actions;
    panel->addEventListener(Classes::PausePanel::kPauseEvent, [&](engine::Event& e) {
        return actions.push_back(e["action"].get<std::string>()), true;
    });
    // Menu is pressed twice, with replay between, to show that a press does not use up the button.
    for (const auto& b : {panel->play, panel->menu, panel->replay, panel->menu}) press(*b);
    EXPECT_EQ(actions, (std::vector<std::string>{"play", "menu", "replay", "menu"}));
    EXPECT_EQ(logged, (Log{"Pause Panel - Play", "Pause Panel - Menu", "Pause Panel - Replay", "Pause Panel - Menu"}));
    pressAt({5, 5});
    // A second spot, near the top of the screen at half its width, so that swallowing is not
    // proved for the corner alone.
    pressAt({run.W() / 2, 20});
    EXPECT_EQ(reached, 0) << "nothing below the panel gets a touch or a tap";

    const auto menu = panel->menu;
    panel->clean();
    // The panel's fields still point to the buttons after clean, which is why their removal can be
    // asked about here.
    for (const auto& b : {panel->play, panel->menu, panel->replay}) EXPECT_TRUE(b->isRemoved());
    EXPECT_FALSE(panel->backdrop->isRemoved()) << "the backdrop stays until the owner removes the panel";
    pressAt({5, 5});
    EXPECT_GT(reached, 0) << "input passes after clean";
    // Still the four presses from before clean: the touch that now passes through raises no
    // further action.
    EXPECT_EQ(actions.size(), 4u);
}

}  // namespace
