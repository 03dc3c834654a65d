#pragma once
// The back-key stack: each screen that wants the back key pushes a handler; a press calls the
// handler on top, then removes whatever is on top after the call (so a handler that pushes
// itself again stays). Once a back key has gone down, the key never leaves the app.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Events.hpp"
#include "engine/Input.hpp"

namespace engine { class Runtime; }

namespace Classes::Util {

class Backbutton {
public:
    using Handler = std::function<void()>;

    explicit Backbutton(engine::Runtime& rt);
    ~Backbutton();
    Backbutton(const Backbutton&) = delete;
    Backbutton& operator=(const Backbutton&) = delete;

    // Starts and stops listening to the app's key events.
    void initlistener();
    void removelistener();

    // What push gives back, to take off exactly that entry later.
    using Token = std::uint64_t;

    Token push(Handler handler);
    void pop();
    // Pops only while the entry of `token` is on top: a component whose entry may already be
    // gone (the back key took it) never pops its caller's.
    bool popIfTop(Token token);
    void reset();
    // What a press does to the stack, without a key.
    void simulate_back();

    std::size_t size() const { return stack_.size(); }
    bool empty() const { return stack_.empty(); }

    // The key listener: true when the event is consumed.
    bool onKey(const engine::KeyEvent& e);

private:
    void callTopThenPop();

    struct Entry {
        Token token;
        Handler handler;
    };

    engine::Runtime& rt_;
    std::vector<Entry> stack_;
    Token nextToken_ = 1;
    engine::ListenerId listener_ = 0;
};

}  // namespace Classes::Util
