#pragma once
// What the four washing tools share: a group the child drags by its origin, which reports that it
// was picked up, moved (at most once per move window) and let go, plays its loop sound and its
// animation exactly while it is held, and appears and vanishes with a burst from the FX sheet.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Color.hpp"
#include "engine/Display.hpp"
#include "engine/Input.hpp"
#include "engine/Sprite.hpp"

namespace Classes::Games::Cleaning {

inline constexpr const char* kPickedEvent = "picked";
inline constexpr const char* kMovedEvent = "onMoved";
inline constexpr const char* kReleasedEvent = "released";

// Writes the burst's sequence "explodeOut" (FX frames 1 to 7, 500 ms, endless) into the FX
// descriptor; every tool does it before it draws.
void injectSpriteData();

class Tool : public engine::Group {
public:
    static constexpr double kExplodeMs = 400, kBurstScale = 1.5, kVanishGrowth = 1.2, kPulseStepMs = 300;

    // The object whose screen bounds the pony's checks test.
    std::shared_ptr<engine::DisplayObject> sensor;

    virtual void explodeIn();
    virtual void explodeOut();
    // The animation while held; stopAnimate leaves the pictures as they stand.
    virtual void animate() = 0;
    virtual void stopAnimate() = 0;

    bool isGrabbed() const { return grabbed_; }
    bool isMoveWindowOpen() const { return windowOpen_; }
    double moveWindowMs() const { return moveWindowMs_; }
    const std::string& loopSound() const { return loopSound_; }
    double restingScale() const { return restingScale_; }

protected:
    Tool(double moveWindowMs, std::string loopSound);

    // A tool of class T: the burst's sequence written, T's pictures and sensor (its `build`),
    // then the touch handler.
    template <class T>
    static std::shared_ptr<T> assemble();
    // A picture of the washing sheet centred on the origin at the resting scale.
    std::shared_ptr<engine::DisplayObject> restingPicture(const char* frame);
    // `shape` as the tool's invisible sensor, anchored at (ax, ay).
    void useAsSensor(const std::shared_ptr<engine::DisplayObject>& shape, double ax, double ay);
    // The picture that grows in and out (the whole group for the sun) and its resting scale.
    virtual engine::DisplayObject& explodingPicture() = 0;
    virtual double explodingRestScale() const { return restingScale_; }
    // The picture pulse while held: to the resting scale + k / 100 (k from leastK to mostK) in
    // 300 ms and back in 300 ms, again and again; `atEachTurn` at the start, the top and the end
    // of each pulse. Cancelling the picture's tweens stops it where it stands.
    void pulse(const std::shared_ptr<engine::DisplayObject>& picture, int leastK, int mostK,
               std::function<void()> atEachTurn = {});
    // Right before a reported move (the sponge's bubbles).
    virtual void beforeReportedMove() {}
    // The burst at the end of an appear or vanish: here, or in the parent for the sun.
    virtual void burst();
    // A burst sprite in `into` centred at (x, y); it hides itself at the end of its first pass.
    static std::shared_ptr<engine::Sprite> playBurst(engine::Group& into, double x, double y);

    void onRemoved() override;

private:
    void listenToTouches();
    bool onTouch(engine::TouchEvent& e);
    void grab(const engine::TouchEvent& e);
    void follow(const engine::TouchEvent& e);
    void letGo(const engine::TouchEvent& e);
    void openMoveWindowLater();
    void scaleFor(const std::shared_ptr<engine::DisplayObject>& picture, double scale, std::function<void()> then);

    double moveWindowMs_;
    std::string loopSound_;
    double restingScale_;
    bool grabbed_ = false, windowOpen_ = true;
    int touchId_ = 0;
    std::optional<int> loopChannel_;
};

template <class T>
std::shared_ptr<T> Tool::assemble() {
    injectSpriteData();
    auto tool = std::make_shared<T>();
    engine::placeNew(tool, nullptr);
    tool->build();
    tool->listenToTouches();
    return tool;
}

// A picture of the washing game's sheet in `parent`, anchored at its centre at (0, 0).
std::shared_ptr<engine::DisplayObject> centredPicture(engine::Group* parent, const char* frame);
// A random whole number from lo to hi with the app's generator.
int randomWhole(int lo, int hi);

}  // namespace Classes::Games::Cleaning
