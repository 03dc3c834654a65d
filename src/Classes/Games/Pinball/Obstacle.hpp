#pragma once
// A bumper: the round star picture with a static circle body that throws the ball back harder
// than it came, and a glow that flares out from it when the ball leaves it.
#include <memory>

#include "engine/Display.hpp"

namespace Classes::Games::Pinball {

inline constexpr const char* kBumperMark = "obs";

class Obstacle : public engine::Group {
public:
    static constexpr double kRadius = 32, kBounce = 1.25;
    static constexpr double kGlowMs = 1200, kGlowScale = 2;

    static std::shared_ptr<Obstacle> construct();

    // A second picture over the first, in the screen blend, grows to twice the size and fades.
    void glow();

    engine::DisplayObject* picture() const { return picture_.get(); }

private:
    std::shared_ptr<engine::DisplayObject> picture_;
};

}  // namespace Classes::Games::Pinball
