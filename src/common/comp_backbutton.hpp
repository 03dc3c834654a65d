#pragma once
// The locking back-key stack: handlers on a stack like the app's back-key stack, with two
// rules of its own. After each back release it handles, it locks for 500 ms and swallows every
// key meanwhile; a back release on an empty stack asks the app to quit.
//
// Its state belongs to the run (a new runtime starts with an empty, unlocked stack). The
// unlock runs on the platform's timers: a scene that cancels every app timer while a lock runs
// must not leave every key swallowed for the rest of the run.
#include <cstdint>
#include <functional>

namespace common::comp_backbutton {

using Handler = std::function<void()>;
// What push gives back, to take off exactly that entry later (popIfTop).
using Token = std::uint64_t;

constexpr double kLockMs = 500;

void initlistener();
void removelistener();
void lock();
void unlock();
Token push(Handler handler);
void pop();
// Pops only while the entry of `token` is on top; true when it did.
bool popIfTop(Token token);
void reset();
// Calls the top handler and removes the top entry; nothing on an empty stack. No lock, no quit.
void simulate_back();

std::size_t size();
bool isLocked();
// Whether the entry of `token` is anywhere on the stack.
bool holds(Token token);

}  // namespace common::comp_backbutton
