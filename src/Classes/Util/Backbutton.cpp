#include "Classes/Util/Backbutton.hpp"

#include <utility>

#include "AppContext.hpp"
#include "engine/Runtime.hpp"

namespace Classes::Util {

namespace {
constexpr const char* kBackKey = "back";
}

Backbutton::Backbutton(engine::Runtime& rt) : rt_(rt) {}

Backbutton::~Backbutton() { removelistener(); }

void Backbutton::initlistener() {
    if (listener_) return;
    listener_ = rt_.input().addKeyListener([this](engine::KeyEvent& e) { return onKey(e); });
}

void Backbutton::removelistener() {
    if (!listener_) return;
    rt_.input().removeListener(listener_);
    listener_ = 0;
}

Backbutton::Token Backbutton::push(Handler handler) {
    const Token token = nextToken_++;
    stack_.push_back({token, std::move(handler)});
    return token;
}

void Backbutton::pop() {
    if (!stack_.empty()) stack_.pop_back();
}

bool Backbutton::popIfTop(Token token) {
    if (stack_.empty() || stack_.back().token != token) return false;
    stack_.pop_back();
    return true;
}

void Backbutton::reset() { stack_.clear(); }

void Backbutton::simulate_back() { callTopThenPop(); }

void Backbutton::callTopThenPop() {
    if (stack_.empty()) return;
    // A copy: the handler may reset or push, which would free the one being called.
    Handler top = stack_.back().handler;
    if (top) top();
    pop();
}

bool Backbutton::onKey(const engine::KeyEvent& e) {
    if (e.keyName != kBackKey) return false;
    AppContext& g = ctx();
    if (e.phase == engine::KeyPhase::Down) {
        g.downPress = true;
        return true;
    }
    // A key coming up that never went down since start belongs to the system.
    if (!g.downPress) return false;
    callTopThenPop();
    return true;
}

}  // namespace Classes::Util
