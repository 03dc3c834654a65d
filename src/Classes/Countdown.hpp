#pragma once
// The three-two-one before a medal game, like a film leader: a dial (cross lines, two rings,
// the digit), a white sweep shrinking round it by 2 % a frame and two white veils that lift
// one a digit. "countdown" sounds for every digit, "whistle" at the end, then one
// onCountdownComplete. It starts when made and is paced by frames, not by time: 50 frames a
// digit. The veils swallow every touch and tap while they last.
#include <memory>
#include <vector>

#include "Classes/TextUtils.hpp"
#include "engine/Container.hpp"
#include "engine/Shapes.hpp"

namespace Classes::Countdown {

inline constexpr const char* kCompleteEvent = "onCountdownComplete";

class Countdown : public engine::Container {
public:
    using engine::Container::Container;
    std::shared_ptr<engine::Group> dial;
    std::shared_ptr<TextUtils::Label> digit;
    std::vector<std::shared_ptr<engine::Rect>> veils;  // lower first
    std::shared_ptr<engine::DisplayObject> sweep;

    void pause();
    // For a paused countdown that has not completed.
    void resume();
    // Stops the steps and releases "countdown" and "whistle"; the pictures stay.
    void clean();
    double percent() const { return percent_; }
    double sweepAlpha() const { return alpha_; }
    bool isComplete() const { return complete_; }

private:
    friend std::shared_ptr<Countdown> construct();
    void step();
    void drawSweep(double value);
    void nextDigit();
    void listen();
    void unlisten();

    double percent_ = 100, alpha_ = 0.6;
    bool complete_ = false;
    engine::ListenerId frames_ = 0;
};

// Made over the whole screen, already running.
std::shared_ptr<Countdown> construct();

// A white rectangle over the whole screen, anchored top-left, swallowing touches and taps.
std::shared_ptr<engine::Rect> getOverlay();

}  // namespace Classes::Countdown
