#pragma once
// Tap the fly's fly: two fluttering wing groups and a round body. It wanders about a home in
// legs of 1200 to 1500 ms and dashes off when a fly close by is swatted. Its wandering, its
// dash and its first wings' flutter carry the game's tag, so the game's pause holds them; the
// second wings flutter on.
#include <memory>

#include "engine/Display.hpp"
#include "engine/Geometry.hpp"
#include "engine/Tween.hpp"

namespace Classes::old_games::TapFly {

inline constexpr const char* kFlyTag = "flyTransition";

class Fly : public engine::Group {
public:
    static std::shared_ptr<Fly> construct();

    // The fly's place now becomes its home; it wanders up to `range` from it, leg after leg.
    void move(double range);
    void doMove();
    // Draws a place 100 away from here, held inside the play area of a w x h screen; only when
    // (x, y) is closer than 50 does the fly dash there and then wander again about its home.
    void runAway(double x, double y, double w, double h);
    // Ends every motion of the fly (it has been swatted).
    void stop();

    engine::Vec2 home() const { return home_; }
    bool isDashing() const { return dashing_; }
    bool swatted = false;

private:
    void build();
    engine::TweenHandle tagged(const std::shared_ptr<engine::DisplayObject>& obj, engine::TweenOptions o);

    engine::Vec2 home_;
    double range_ = 0;
    bool dashing_ = false;
    engine::TweenHandle leg_;
    std::shared_ptr<engine::Group> wings1_, wings2_;
};

}  // namespace Classes::old_games::TapFly
