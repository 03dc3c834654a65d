// The back-key stack: presses call the handler on top and then drop whatever is on top.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/Util/Backbutton.hpp"
#include "frame_fixture.hpp"

namespace {

using Classes::Util::Backbutton;
using engine::KeyPhase;

// Sends key events through the runtime's input and checks which stacked handlers run, what stays
// on the stack and whether the key was consumed. Handlers made by noting write their names to
// calls in the order they run, so a test pushes some, presses and compares. The listener has to be
// attached before a key can reach the stack, and the context's downPress flag remembers that a
// back key has gone down.
class BackKeyFixture : public ::testing::Test {
protected:
    BackKeyFixture() : run(data.path(), data.path(), {540, 960, "simulator"}) {
        // A fresh context starts with downPress false, which the tests of a lone key-up and of the
        // simulated back rely on.
        resetCtx(run.rt);
        stack = std::make_shared<Backbutton>(run.rt);
        stack->initlistener();
    }
    // One press of the back key: whether its going down and coming up were consumed.
    std::pair<bool, bool> press() {
        // Down has to go first: a key-up with no earlier key-down is left to the system, and its
        // handler is not called.
        const bool down = run.rt.input().key("back", KeyPhase::Down);
        const bool up = run.rt.input().key("back", KeyPhase::Up);
        return {down, up};
    }
    // A handler that notes its name when called, then runs `then`.
    Backbutton::Handler noting(std::string name, std::function<void()> then = nullptr) {
        // The name and the follow-up are captured by value, so the handler outlives this call but
        // not the fixture. An empty follow-up is skipped, as calling an empty std::function
        // throws.
        return [this, name, then] {
            calls.push_back(name);
            if (then) then();
        };
    }

    frametest::TempFolder data;
    frametest::AppRun run;
    std::shared_ptr<Backbutton> stack;
    std::vector<std::string> calls;
};

TEST_F(BackKeyFixture, EmptyStackConsumesTheKeyAndChangesNothing) {
    EXPECT_EQ(press(), std::make_pair(true, true));
    EXPECT_TRUE(stack->empty());
    EXPECT_TRUE(ctx().downPress);
}

TEST_F(BackKeyFixture, HandlerThatPushesItselfAgainKeepsAnswering) {
    std::function<void()> self;
    // Captured by reference because self is still empty while the lambda is being made; a copy
    // taken here would stay empty. The variable must therefore live through both presses.
    self = [this, &self] {
        calls.push_back("game");
        stack->push(self);
    };
    stack->push(self);
    press();
    press();
    EXPECT_EQ(calls, (std::vector<std::string>{"game", "game"}));
    // Each press adds one entry during the call and removes one after it: 1 + 1 - 1 = 1.
    EXPECT_EQ(stack->size(), 1u);
}

TEST_F(BackKeyFixture, PressesWorkDownTheStack) {
    stack->push(noting("A"));
    stack->push(noting("B"));
    press();
    EXPECT_EQ(calls, std::vector<std::string>{"B"});
    EXPECT_EQ(stack->size(), 1u);
    press();
    EXPECT_EQ(calls, (std::vector<std::string>{"B", "A"}));
    EXPECT_TRUE(stack->empty());
}

TEST_F(BackKeyFixture, WhatIsOnTopAfterTheCallIsRemoved) {
    struct Case { const char* what; std::function<void(Backbutton&)> handlerDoes; std::size_t left; };
    // Each row starts from two entries, and one more is dropped after the handler returns if there
    // is one. Pushing gives 2 + 1 - 1 = 2, popping gives 2 - 1 - 1 = 0, and a reset leaves nothing
    // to drop.
    const Case cases[] = {
        {"pushes nothing", [](Backbutton&) {}, 1},
        {"pushes another", [](Backbutton& s) { s.push([] {}); }, 2},
        {"empties the stack", [](Backbutton& s) { s.reset(); }, 0},
        {"pops itself", [](Backbutton& s) { s.pop(); }, 0},  // then the entry below goes too
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        stack->reset();
        stack->push([] {});
        stack->push([this, &c] { c.handlerDoes(*stack); });
        press();
        EXPECT_EQ(stack->size(), c.left);
    }
}

TEST_F(BackKeyFixture, KeyUpWithNoKeyDownSinceStartBelongsToTheSystem) {
    stack->push(noting("A"));
    EXPECT_FALSE(run.rt.input().key("back", KeyPhase::Up));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(stack->size(), 1u);
    EXPECT_FALSE(ctx().downPress);
    // Once a back key has gone down, every later key-up is taken.
    EXPECT_TRUE(run.rt.input().key("back", KeyPhase::Down));
    EXPECT_TRUE(run.rt.input().key("back", KeyPhase::Up));
    // This key-up finds the stack already empty. It is still consumed, and A is not called again.
    EXPECT_TRUE(run.rt.input().key("back", KeyPhase::Up));
    EXPECT_EQ(calls, std::vector<std::string>{"A"});
}

TEST_F(BackKeyFixture, OtherKeysAreNotConsumed) {
    stack->push(noting("A"));
    // This press sets downPress first, so the test shows that even then only the back key is taken
    // and B stays untouched.
    press();
    stack->push(noting("B"));
    EXPECT_FALSE(run.rt.input().key("space", KeyPhase::Down));
    EXPECT_FALSE(run.rt.input().key("space", KeyPhase::Up));
    EXPECT_EQ(calls, std::vector<std::string>{"A"});
}

TEST_F(BackKeyFixture, SimulatedBackActsOnTheStackOnly) {
    stack->simulate_back();  // empty: nothing
    stack->push(noting("A"));
    stack->push(noting("B"));
    stack->simulate_back();
    EXPECT_EQ(calls, std::vector<std::string>{"B"});
    EXPECT_EQ(stack->size(), 1u);
    // The simulated back does not pass through the key events, so it leaves no trace of a
    // key-down.
    EXPECT_FALSE(ctx().downPress);
}

TEST_F(BackKeyFixture, RemovedListenerLeavesTheKeyToTheSystem) {
    stack->push(noting("A"));
    stack->removelistener();
    EXPECT_EQ(press(), std::make_pair(false, false));
    EXPECT_TRUE(calls.empty());
}

TEST_F(BackKeyFixture, PopAndResetOnAnEmptyStackAreHarmless) {
    stack->pop();
    stack->reset();
    EXPECT_TRUE(stack->empty());
}

}  // namespace
