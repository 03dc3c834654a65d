#pragma once
// The climber of the tower climb: the unicorn standing, jumping, and the goal's picture kept
// hidden inside it; its position is the middle of the unicorn. It falls off the screen after a
// miss and says so, and throws up puffs of cloud where it lands.
#include <memory>
#include <string>

#include "engine/Display.hpp"
#include "engine/Sheet.hpp"

namespace Classes::Games::JumpUp {

// Sent by the climber when a fall is over.
inline constexpr const char* kAnimalDownEvent = "onAnimalDown";

class Animal : public engine::Group {
public:
    static constexpr double kPlayMs = 500;
    static constexpr double kFallSoundMs = 500, kDropFromMs = 1000, kDropMs = 1000, kDropBelow = 100;
    static constexpr double kPuffFlightMs = 950, kPuffFadeMs = 750;

    static std::shared_ptr<Animal> construct();
    // A new goal picture ("end" at 1.25) in `parent`.
    static std::shared_ptr<engine::SheetImage> lastObject(engine::Group* parent);

    void lookLeft();
    void lookRight();
    bool looksLeft() const { return standing_->xScale < 0; }
    // The jumping picture instead of the standing one for 500 ms.
    void play();
    // The goal's picture instead of the unicorn, fading in, with micro stars.
    void hide();
    // A shake, the fall sound at 500 ms, the drop below the screen from 1000 to 2000 ms, then
    // kAnimalDownEvent.
    void fallDown();
    // 20 to 30 puffs of the colour (a tint text) in the climber's parent, under its feet.
    void makePuff(const std::string& colour);

    // The game's busy flag: true from a press to the landing, or to the return after a miss.
    bool isAnimating = false;

    engine::SheetImage* standing() const { return standing_.get(); }
    engine::SheetImage* jumping() const { return jumping_.get(); }
    engine::SheetImage* endPicture() const { return end_.get(); }

private:
    void face(double sign);

    std::shared_ptr<engine::SheetImage> standing_, jumping_, end_;
};

}  // namespace Classes::Games::JumpUp
