// The parental gate, seeded: questions, a wrong answer's timeline, the three ways back and the
// caller's back-key entry, which the gate never pops.
#include <gtest/gtest.h>

#include <array>

#include "Classes/Util/Backbutton.hpp"
#include "common/comp_parental-gate.hpp"
#include "common_fixture.hpp"
#include "config.hpp"

namespace {

namespace gate = common::comp_parental_gate;
using commontest::BareRun;

// Exercises a multiplication gate in two stages: bare draws from a seeded generator, then a live
// gate driven by taps and back keys on a virtual clock. The fixture puts a caller's entry on the
// back stack before it builds the gate, so a stack size of 1 means that only the caller is left.
// Listeners append to one shared list of events, and the tests compare that list as a whole, so
// order and repeats count too. The table tests clear and remove the old gate before they build the
// next one.
TEST(GateQuestions, FactorsFourToNineDistinctAnswersAndTheRightOneEverywhereAlike) {
    BareRun run;
    // A fixed seed gives the same 4000 questions on each run, so the spread check below cannot
    // fail by chance now and then.
    run.rt.random().seed(21);
    constexpr int kQuestions = 4000;
    std::array<int, 4> rightAt{};
    for (int n = 0; n < kQuestions; ++n) {
        const gate::Question q = gate::drawQuestion();
        ASSERT_GE(q.a, 4);
        ASSERT_LE(q.a, q.b);
        ASSERT_LE(q.b, 9);
        ASSERT_EQ(q.answers.size(), 4u);
        // The six pairs are each compared once. Equal answers would also mislead the search below,
        // which stops at the first match, and button(), which tells right from wrong by value
        // alone.
        for (std::size_t i = 0; i < 4; ++i)
            for (std::size_t j = i + 1; j < 4; ++j) ASSERT_NE(q.answers[i], q.answers[j]);
        const auto at = std::find(q.answers.begin(), q.answers.end(), q.right());
        ASSERT_NE(at, q.answers.end());
        ++rightAt[static_cast<std::size_t>(at - q.answers.begin())];
    }
    // A quarter each, within 10 % (about four standard deviations of a fair shuffle).
    for (int count : rightAt) EXPECT_NEAR(count, kQuestions / 4, kQuestions / 40);
}

class Gate : public ::testing::Test {
protected:
    // The order matters: the configuration comes first, then the back button, then the caller's
    // entry, and the gate last so that its own entry lies on top of the caller's.
    Gate() {
        runConfiguration(run.rt);
        ctx().backbutton = std::make_shared<Classes::Util::Backbutton>(run.rt);
        ctx().backbutton->initlistener();
        ctx().backbutton->push([this] { events.push_back("caller back"); });
        g = gate::construct(nullptr);
        g->addEventListener("onComplete", [this](engine::Event&) { events.push_back("complete"); return false; });
        g->addEventListener("onCancel", [this](engine::Event&) { events.push_back("cancel"); return false; });
    }
    // This body runs before the members are destroyed, so run is still alive while the back-key
    // listener is taken away.
    ~Gate() override { ctx().backbutton->removelistener(); }

    // The button holding the right answer, or one holding a wrong one.
    std::string button(bool right) {
        // Returns the first button of the wanted kind, numbered from 1. With the right answer at
        // index 2, button(true) gives gate-answer-3 and button(false) gives gate-answer-1.
        for (std::size_t i = 0; i < 4; ++i)
            if ((g->question().answers[i] == g->question().right()) == right) return "gate-answer-" + std::to_string(i + 1);
        return {};
    }
    // A failed assertion here leaves only this helper; the calling test is marked as failed but
    // runs on.
    void tap(const std::string& name) { ASSERT_TRUE(run.driver.tapObject(name)) << name; }
    void tapDim() { run.driver.tap(run.rt.content().width - 10, run.rt.content().height - 10); }
    double markAlpha(int i) { return run.driver.findObject("gate-mark-" + std::to_string(i))->alpha(); }
    std::size_t stackSize() { return ctx().backbutton->size(); }

    // Declared before g, so it is built first and outlives the gate that runs on it.
    BareRun run;
    std::shared_ptr<gate::Gate> g;
    std::vector<std::string> events;
};

TEST_F(Gate, TheQuestionIsSeededByTheClocksWholeSecondsAndShown) {
    const gate::Question first = g->question();
    auto again = gate::construct(nullptr);  // the same second: the same question
    EXPECT_EQ(again->question().answers, first.answers);
    // Two gates are alive at this point, and since their questions are equal the expected text
    // holds for either one.
    const auto* text = dynamic_cast<engine::Text*>(run.driver.findObject("gate-question"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), std::to_string(first.a) + " x " + std::to_string(first.b) + " =");
    EXPECT_EQ(text->options().font, "arial");
    again->clear();
}

TEST_F(Gate, AWrongAnswerIsMarkedIn200MsAndAnswersWaitUntil600) {
    const std::string wrong = button(false);
    // Button and mark share their number, so the last digit of the button's name, 1 to 4, picks
    // the mark to watch.
    const int wrongIndex = wrong.back() - '0';
    const gate::Question before = g->question();
    tap(wrong);
    EXPECT_TRUE(g->isBusy());
    run.rt.advance(100);
    // Half of the 200 ms have been advanced. The tolerance leaves room for the time a tap itself
    // takes, which is why the second tap falls near 520 ms and not at 500.
    EXPECT_NEAR(markAlpha(wrongIndex), 0.5, 0.1);
    run.rt.advance(100);
    EXPECT_DOUBLE_EQ(markAlpha(wrongIndex), 1);
    run.rt.advance(300);
    tap(button(true));  // at about 520 ms: ignored
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(g->question().answers, before.answers);
    run.rt.advance(100);
    EXPECT_FALSE(g->isBusy());
    // When the wait ends the marks are reset to hidden and fully transparent, not just the one
    // that was shown.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FALSE(run.driver.findObject("gate-mark-" + std::to_string(i))->isVisible) << i;
        EXPECT_EQ(markAlpha(i), 0) << i;
    }
    tap(button(true));
    EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
}

TEST_F(Gate, TheWaysBackAndTheirTimes) {
    // The event must not have come by noneAtMs and must have come by cancelAtMs. Zeros mean that
    // it comes within the call itself, so no time is advanced.
    struct Case { const char* way; double noneAtMs, cancelAtMs; };
    const Case cases[] = {{"close", 33, 67}, {"dim", 83, 117}, {"back", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        events.clear();
        const double t0 = run.rt.now();
        if (std::string(c.way) == "close") tap("gate-close");
        else if (std::string(c.way) == "dim") tapDim();
        else EXPECT_TRUE(run.driver.back());
        if (c.cancelAtMs > 0) {
            // The waits count from t0, since a tap uses up clock time. If it took 20 ms, the close
            // case would advance 13 ms to reach 33 and then 34 ms to reach 67.
            run.rt.advance(t0 + c.noneAtMs - run.rt.now());
            EXPECT_TRUE(events.empty());
            run.rt.advance(t0 + c.cancelAtMs - run.rt.now());
        }
        EXPECT_EQ(events, (std::vector<std::string>{"cancel"}));
        EXPECT_FALSE(ctx().backbutton->size() > 1) << "the gate's entry is gone";
        EXPECT_EQ(stackSize(), 1u) << "the caller's entry stays";
        // A fresh gate for the next way, its entry on top again.
        g->clear();
        g->removeSelf();
        g = gate::construct(nullptr);
        g->addEventListener("onCancel", [this](engine::Event&) { events.push_back("cancel"); return false; });
        run.rt.advance(200);  // past the waits of the one before
    }
}

TEST_F(Gate, AfterTheEntryLeftTheStackALaterCloseOrDimNeverPopsTheCallers) {
    struct Case { const char* first; const char* then; std::vector<std::string> events; };
    const Case cases[] = {
        {"right", "close", {"complete", "cancel"}},
        {"close", "dim", {"cancel", "cancel"}},
        {"back", "dim", {"cancel", "cancel"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.then);
        events.clear();
        // The steps are turned into strings so that == compares their text and not pointers.
        for (const std::string step : {c.first, c.then}) {
            if (step == "right") tap(button(true));
            if (step == "close") tap("gate-close");
            if (step == "dim") tapDim();
            if (step == "back") EXPECT_TRUE(run.driver.back());
            // Longer than the 117 ms that the slowest way back needs, so each step has finished
            // before the next begins.
            run.rt.advance(150);
        }
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(stackSize(), 1u);
        g->clear();
        g->removeSelf();
        g = gate::construct(nullptr);
        g->addEventListener("onComplete", [this](engine::Event&) { events.push_back("complete"); return false; });
        g->addEventListener("onCancel", [this](engine::Event&) { events.push_back("cancel"); return false; });
    }
    // The last gate was built fresh and never closed, so the first back takes its entry and only
    // the second reaches the caller's.
    ctx().backbutton->simulate_back();
    ctx().backbutton->simulate_back();
    EXPECT_EQ(events.back(), "caller back") << "the caller's own entry, under the last gate's";
}

TEST_F(Gate, AfterTheRightAnswerTheButtonsAreDeadAndClearLeavesTheEmptyGroup) {
    tap(button(true));
    tap(button(true));
    EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
    g->clear();
    // clear empties the group but does not remove it, which is why the table tests call removeSelf
    // after it.
    EXPECT_EQ(g->numChildren(), 0);
    EXPECT_FALSE(g->isRemoved());
    tapDim();
    run.rt.advance(150);
    EXPECT_EQ(events, (std::vector<std::string>{"complete"})) << "no listener left";
}

}  // namespace
