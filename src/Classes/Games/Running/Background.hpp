#pragma once
// The race's backdrop: the sky picture over the whole screen and, in front of it, a layer of
// ten hills that the track drifts at a quarter of the pony's speed.
#include <memory>

#include "engine/Display.hpp"

namespace Classes::Games::Running {

class Background : public engine::Group {
public:
    static constexpr int kHills = 10;
    static constexpr double kHillScale = 2, kBelowGround = 40, kSlideMs = 300;

    // The length of the track is not used: the ten hills are laid out the same for any.
    static std::shared_ptr<Background> construct(double trackLength);

    // The hills' bottoms 40 units below y (the ground's top edge).
    void setY(double y);
    // Does nothing; the track calls it.
    void setHillHeight(double) {}
    void moveTo(double x);
    void animatedMoveTo(double x);

    engine::Group* hills() const { return hills_.get(); }

private:
    void build();
    std::shared_ptr<engine::Group> hills_;
};

}  // namespace Classes::Games::Running
