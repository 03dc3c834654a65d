/*
 * Routes the back key to a stack of handlers. Once the listener is installed, a press sets a flag,
 * and the release locks the keys and then either runs and removes the top handler or, on an empty
 * stack, asks to quit. Handlers can also be run without a key, which skips the flag and the lock.
 * All of it works on one state object that belongs to the run.
 */
#include "common/comp_backbutton.hpp"

#include <algorithm>
#include <vector>

#include "AppContext.hpp"
#include "Classes/Util/RunLocal.hpp"
#include "engine/Input.hpp"
#include "engine/Runtime.hpp"

namespace common::comp_backbutton {
namespace {

constexpr const char* kBackKey = "back";

struct Entry {
    Token token;
    Handler handler;
};

struct State {
    std::vector<Entry> stack;
    Token nextToken = 1;
    bool locked = false;
    bool pressSeen = false;  // the press flag when the run has no app context
    engine::ListenerId listener = 0;
};

Classes::Util::RunLocal<State> state;

// The press flag is the app's `downPress` when there is an app; else one of this run's own.
bool& pressFlag() { return hasCtx() ? ctx().downPress : state->pressSeen; }

void callTopThenPopTop() {
    State& s = state.get();
    if (s.stack.empty()) return;
    const Handler top = s.stack.back().handler;  // a copy: the handler may change the stack
    if (top) top();
    // Checked again because the handler may have emptied the stack. Whatever is on top now goes:
    // if B in [A, B] pushes C, then C is removed and B stays.
    if (!state->stack.empty()) state->stack.pop_back();
}

void lockForAWhile() {
    state->locked = true;
    engine::rt().systemTimers().performWithDelay(kLockMs, [](engine::TimerEvent&) { state->locked = false; });
}

bool onKey(const engine::KeyEvent& e) {
    State& s = state.get();
    // Tested before the key's name, so a lock swallows other keys too.
    if (s.locked) return true;
    if (e.keyName != kBackKey) return false;
    if (e.phase == engine::KeyPhase::Down) {
        pressFlag() = true;
        return true;
    }
    if (!pressFlag()) return false;  // a release whose press the app never saw
    // Locks before the handler runs, so a handler that calls unlock ends the wait early.
    lockForAWhile();
    if (s.stack.empty()) engine::rt().system().requestQuit();
    else callTopThenPopTop();
    return true;
}

}  // namespace

void initlistener() {
    State& s = state.get();
    // A nonzero id means a listener is installed; a second one would handle each key twice.
    if (s.listener) return;
    s.listener = engine::rt().input().addKeyListener([](engine::KeyEvent& e) { return onKey(e); });
}

void removelistener() {
    State& s = state.get();
    if (!s.listener) return;
    engine::rt().input().removeListener(s.listener);
    s.listener = 0;
}

void lock() { state->locked = true; }
void unlock() { state->locked = false; }

Token push(Handler handler) {
    State& s = state.get();
    // Tokens start at 1 and reset does not rewind them, so an old token cannot match a newer
    // entry.
    const Token token = s.nextToken++;
    s.stack.push_back({token, std::move(handler)});
    return token;
}

void pop() {
    if (!state->stack.empty()) state->stack.pop_back();
}

bool popIfTop(Token token) {
    State& s = state.get();
    // With tokens [1, 2], asking for 1 returns false and leaves both.
    if (s.stack.empty() || s.stack.back().token != token) return false;
    s.stack.pop_back();
    return true;
}

void reset() { state->stack.clear(); }

void simulate_back() { callTopThenPopTop(); }

std::size_t size() { return state->stack.size(); }
bool isLocked() { return state->locked; }

bool holds(Token token) {
    const auto& stack = state->stack;
    return std::any_of(stack.begin(), stack.end(), [token](const Entry& e) { return e.token == token; });
}

}  // namespace common::comp_backbutton
