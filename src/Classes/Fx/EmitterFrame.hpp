#pragma once
// What every emitter of the kit shares (the radial stars emitter and the older kit's cloud,
// crumbs, balloon and confetti emitters): the settings made at creation, the switch on and
// off, the direction rule and the throw each emit draws. An emitter is a plain object, not a
// display object; each emit adds one particle, which lives by its own tween.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/Display.hpp"
#include "engine/Tween.hpp"

namespace engine { class Stage; }

namespace Classes::Fx {

struct EmitterSettings {
    double radiusRange = 0;       // mean throw distance
    double thickness = 0;         // side of a square particle
    double particleDuration = 0;  // flight time, ms
    double initAlpha = 1;         // start alpha of a square particle
    double endAlpha = 0;
    std::optional<std::string> particleImage;  // none: plain shapes
    double particleImageWidth = 0, particleImageHeight = 0;

    // The settings in createEmitter's order of arguments.
    static EmitterSettings of(double radius, double thickness, double duration, double initAlpha, double endAlpha,
                              std::optional<std::string> picture, double pictureWidth, double pictureHeight);
};

class EmitterFrame : public EmitterSettings {
public:
    bool isactive = true;

    virtual ~EmitterFrame() = default;
    // (cos(angle + 90°), sin(angle + 90°)) x length: 0 degrees points down the screen, 90 left.
    static engine::Vec2 VecFromAngleFixed(double angleDegrees, double length = 1);
    void Activate() { isactive = true; }
    void Deactivate() { isactive = false; }
    // Particles in flight finish.
    void Destroy() { Deactivate(); }
    // One particle from (x, y) into `group` (the stage when null); nothing while inactive or
    // without an x.
    void emit(engine::Group* group, std::optional<double> x, double y);

protected:
    // The direction (whole degrees 0..359) and the point thrown at, 0.7 to 1.3 times the radius
    // from (x, y).
    struct Throw {
        double angle = 0;
        engine::Vec2 target;
    };
    virtual void emitParticle(engine::Group* group, double x, double y, const Throw& t) = 0;
};

// A colour stored by setColor (a missing component as -1), for the emitters that keep one.
struct StoredColour {
    std::optional<std::array<double, 3>> color;  // unset until setColor
    void setColor(std::optional<double> r = std::nullopt, std::optional<double> g = std::nullopt,
                  std::optional<double> b = std::nullopt);
};

// An emitter module's load: on its first use in a run (told apart by the run's stage) the app's
// generator is reseeded with the wall clock's whole seconds. `loadedFor` is the module's own.
void loadEmitterModule(std::weak_ptr<engine::Stage>& loadedFor);

// The shape of a crumb or a piece of confetti at (x, y) in `parent` (the stage when null): a
// rectangle (wide.x..wide.y by high.x..high.y) 7 times in 10, else a circle of radius 2..5.
std::shared_ptr<engine::DisplayObject> rectOrCircle(engine::Group* parent, double x, double y, engine::Vec2 wide,
                                                    engine::Vec2 high);

// What every createEmitter does: the module's load, then an active emitter with `settings`.
template <class E>
std::shared_ptr<E> makeEmitter(std::weak_ptr<engine::Stage>& loadedFor, EmitterSettings settings) {
    loadEmitterModule(loadedFor);
    auto e = std::make_shared<E>();
    static_cast<EmitterSettings&>(*e) = std::move(settings);
    return e;
}

// Starts the particle's flight `o`; the particle removes itself when the flight ends and, when
// `goesWhenCancelled`, when it is cancelled too.
void launch(const std::shared_ptr<engine::DisplayObject>& particle, engine::TweenOptions o, bool goesWhenCancelled = false);

// A whole number from lo to hi, both included, of the app's generator.
double randomWhole(double lo, double hi);

}  // namespace Classes::Fx
