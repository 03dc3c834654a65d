#pragma once
// The stepping stones' dinosaur: a sprite that hops up and comes down, short or long, and says
// onLanded at the top of every hop (where the game looks at the stone below).
#include <memory>

#include "engine/Display.hpp"
#include "engine/Sprite.hpp"

namespace Classes::old_games::Jumping {

inline constexpr const char* kLandedEvent = "onLanded";

class Dino : public engine::Group {
public:
    static std::shared_ptr<Dino> construct(double jumpMs);

    // Rises 25 in a quarter of the jump time and comes down in as long.
    void jumpShort();
    // Rises 50 in half the jump time and comes down in as long.
    void jumpLong();
    bool canJump() const { return canJump_; }
    void stopJump() { canJump_ = false; }
    engine::Sprite& sprite() const { return *sprite_; }

    double lastX = 0, lastY = 0;  // the last safe place, kept by the game

private:
    void hop(double rise, double halfMs);
    std::shared_ptr<engine::Sprite> sprite_;
    double jumpMs_ = 0;
    bool canJump_ = true;
};

}  // namespace Classes::old_games::Jumping
