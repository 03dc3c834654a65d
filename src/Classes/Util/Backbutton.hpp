#pragma once
// The back-key stack: each screen that wants the back key pushes a handler; a press calls the
// handler on top, then removes whatever is on top after the call (so a handler that pushes
// itself again stays). Once a back key has gone down, the key never leaves the app.
#include <cstddef>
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

    void push(Handler handler);
    void pop();
    void reset();
    // What a press does to the stack, without a key.
    void simulate_back();

    std::size_t size() const { return stack_.size(); }
    bool empty() const { return stack_.empty(); }

    // The key listener: true when the event is consumed.
    bool onKey(const engine::KeyEvent& e);

private:
    void callTopThenPop();

    engine::Runtime& rt_;
    std::vector<Handler> stack_;
    engine::ListenerId listener_ = 0;
};

}  // namespace Classes::Util
