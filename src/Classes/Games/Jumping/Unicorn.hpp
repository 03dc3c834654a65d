#pragma once
// The hopping unicorn of the stepping stones: standing and, in front of it, the picture in the
// air. A hop raises both pictures 50 px and lowers them again; the group itself stays, the row
// moves under it. At the top of every hop it says kLandedEvent.
#include <memory>

#include "engine/Display.hpp"
#include "engine/Sheet.hpp"

namespace Classes::Games::Jumping {

inline constexpr const char* kLandedEvent = "onLanded";

class Unicorn : public engine::Group {
public:
    static constexpr double kRise = 50, kDanceRise = 25, kDanceStepMs = 300;

    static std::shared_ptr<Unicorn> construct(double hopMs);
    // Writes the "jump" and "single-jump" sequences into the sheet's descriptor (no sprite uses them).
    static void injectSpriteData(double hopMs);

    bool canJump() const { return canJump_; }
    void stopJump() { canJump_ = false; }
    // A hop of a quarter (short) or half (long) of the hop time each way.
    void jumpShort();
    void jumpLong();
    // Four bounces with a tilt, to the "happy" tune.
    void happy();

    engine::SheetImage* standing() const { return normal_.get(); }
    engine::SheetImage* rising() const { return jump_.get(); }
    // Where the unicorn last stood on a stone.
    double lastX = 0, lastY = 0;

private:
    void hop(double upMs);
    void bounce(int step, double tilt);

    double hopMs_ = 0;
    bool canJump_ = true;
    std::shared_ptr<engine::SheetImage> normal_, jump_;
};

}  // namespace Classes::Games::Jumping
