/*
 * Checks that an alert closes with the right choice, keeps touches and keys from what lies
 * beneath, and stays on top of the stage. The fixture puts a large rectangle and a key listener
 * under the alert, and both write to heard, so an unwanted touch or key shows up there. Driver
 * plays the user's taps, presses and back key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Alert.hpp"
#include "engine/Driver.hpp"
#include "engine/Input.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"

namespace {

using namespace engine;

class AlertTest : public ::testing::Test {
protected:
    AlertTest() : driver(rt) {
        rt.setContentArea(320, 480);
        // Something beneath that would hear a touch and a key.
        auto below = newRect(&rt.stage(), 0, 0, 2000, 2000);
        addTouchListener(*below, [this](TouchEvent& e) {
            if (e.phase == TouchPhase::Ended) heard.push_back("below touched");
            return true;
        });
        rt.input().addKeyListener([this](KeyEvent& e) {
            heard.push_back("below key");
            return true;
        });
    }

    Runtime rt;
    Driver driver;
    std::vector<std::string> heard;
};

TEST_F(AlertTest, AButtonClosesItAndTellsWhichWhileNothingBeneathHearsATouch) {
    auto alert = showAlert(rt, "Error", "No connection.", {"Cancel", "Retry"}, [this](const AlertChoice& c) {
        heard.push_back("chose " + std::to_string(c.index) + " " + c.label);
    });
    EXPECT_EQ(rt.system().calls, (std::vector<std::string>{"alert Error: No connection. [Cancel|Retry]"}));
    driver.tap(5, 5);  // on the dim layer
    ASSERT_TRUE(driver.findObject(alertButtonName("Retry")));
    ASSERT_TRUE(driver.tapObject(alertButtonName("Retry")));
    // Button numbers count from 1, so the second label gives 2. The tap on the dim layer left no
    // entry.
    EXPECT_EQ(heard, (std::vector<std::string>{"chose 2 Retry"}));
    EXPECT_TRUE(alert->isRemoved());
    EXPECT_FALSE(driver.findObject(alertButtonName("Cancel")));
    driver.tap(5, 5);
    EXPECT_EQ(heard.back(), "below touched") << "gone with its dim layer";
}

TEST_F(AlertTest, APressThatLeavesTheButtonChoosesNothingAndTheBackKeyCloses) {
    std::vector<int> chosen;
    showAlert(rt, "Error", "No connection.", {"OK"}, [&](const AlertChoice& c) { chosen.push_back(c.index); });
    const Vec2 ok = *driver.centreOf(alertButtonName("OK"));
    driver.press(ok.x, ok.y);
    // Released far from the button, so the press must not count as a tap.
    driver.release(5, 5);
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(driver.back()) << "the alert takes the key";
    // The back key reports index 0, which cannot be mistaken for a button's number.
    EXPECT_EQ(chosen, (std::vector<int>{0}));
    EXPECT_TRUE(heard.empty()) << "no key and no touch reached beneath";
    EXPECT_FALSE(driver.findObject(alertButtonName("OK")));
}

TEST_F(AlertTest, ItStaysAboveWhatIsPutOnTheStageLater) {
    auto alert = showAlert(rt, "Title", "Message", {"OK"});
    auto later = newRect(&rt.stage(), 0, 0, 10, 10);
    // The new rectangle is the last child until the step puts the alert behind it in the list, and
    // so above it on the screen.
    rt.step();
    EXPECT_EQ(rt.stage().children().back(), alert);
}

}  // namespace
