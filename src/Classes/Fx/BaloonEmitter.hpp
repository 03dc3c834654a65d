#pragma once
// Physics balloons that pop on touch: each emit drops a balloon picture of the theme
// (ctx().legacy.themeConf) from above the top edge at a random place across the screen (the
// point given to emit places nothing), falling under gravity and turning; any touch on it, a
// finger landing on it or moving onto it, plays "baloon_pop" and takes it away. The physics world
// must be running.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Classes/Fx/EmitterFrame.hpp"

namespace engine { class Body; class Physics; }

namespace Classes::Fx::BaloonEmitter {

// setColor is stored and not read: balloons keep their pictures' own colours.
class Emitter : public EmitterFrame, public StoredColour {
public:
    engine::Physics* physics = nullptr;
    std::vector<std::string> baloons;  // read from the theme at creation
    double baloonWidth = 0, baloonHeight = 0;

private:
    void emitParticle(engine::Group* group, double x, double y, const Throw& t) override;
};

// With an empty list of balloon pictures, emit adds nothing.
std::shared_ptr<Emitter> createEmitter(double radius, double thickness, double duration, double initAlpha,
                                       double endAlpha, std::optional<std::string> picture, double pictureWidth,
                                       double pictureHeight, engine::Physics& physics);

// The body of a falling balloon or confetti: dynamic, turning at 50 degrees a second.
struct FallingBody {
    double density = 0, friction = 0, bounce = 0;
    int groupIndex = 0;
    double gravityScale = 1;
};
std::shared_ptr<engine::Body> addFallingBody(engine::Physics& physics, engine::DisplayObject& particle,
                                             const FallingBody& b);

// The turn of a balloon's or a confetti's flight: to -1 or +1 (4 chances in 10 for -1) times
// 90..270 degrees, linear, over the emitter's duration; `onEnd` when it ends.
void spinAway(const std::shared_ptr<engine::DisplayObject>& particle, double durationMs, std::function<void()> onEnd);

}  // namespace Classes::Fx::BaloonEmitter
