#pragma once
// A transparent full-screen blocker that swallows input, and timed waits that call back after a
// delay, keeping fingers off the screen meanwhile unless asked not to. Waits are app-wide: their
// groups sit on the stage above every scene and are listed in ctx().global_overlays until they
// end.
#include <functional>
#include <memory>

#include "engine/Shapes.hpp"
#include "engine/Timer.hpp"

namespace Classes::Util::Overlay {

// A rectangle over the whole screen, transparent but hit-testable, whose touch and tap handlers
// consume every event.
class Blocker : public engine::Rect {
public:
    using engine::Rect::Rect;
    // Removes both handlers.
    void clean();

private:
    friend std::shared_ptr<Blocker> getOverlay();
    engine::ListenerId touch_ = 0, tap_ = 0;
};

class WaitGroup : public engine::Group {
public:
    std::shared_ptr<Blocker> gr;  // absent for an invisible wait
    engine::TimerHandle timer;
    // `clean` exists until the wait has ended.
    bool hasClean() const { return !ended_; }
    // Ends the wait without calling back: cancels the timer, removes the blocker's handlers,
    // leaves the registry and the screen. Only the first call does anything.
    void clean();

private:
    friend std::shared_ptr<WaitGroup> overlayAndWait(double, std::function<void()>, bool,
                                                     const std::shared_ptr<engine::DisplayObject>&);
    void fire();
    bool ownerGone() const;
    std::function<void()> callback_;
    std::weak_ptr<engine::DisplayObject> owner_;
    bool hasOwner_ = false;
    bool ended_ = false;
};

// A blocker in no group: the caller inserts it where it must block.
std::shared_ptr<Blocker> getOverlay();

// After `ms` the callback (if any) runs, then the wait ends. Unless `invisible`, a blocker
// covers the screen for the whole wait; an invisible wait draws and blocks nothing.
//
// With an owner (a game group or a scene view), the callback does nothing once the owner has
// been removed or marked cleaned (markCleaned): the wait still ends at its time and leaves the
// registry. A wait whose timer is cancelled from outside (every app timer cancelled) ends too.
std::shared_ptr<WaitGroup> overlayAndWait(double ms, std::function<void()> callback = {}, bool invisible = false,
                                          const std::shared_ptr<engine::DisplayObject>& owner = nullptr);

// Enter a group in the registry (by its identity text) and take it out.
void add(const std::shared_ptr<engine::DisplayObject>& group);
void remove(const std::shared_ptr<engine::DisplayObject>& group);

// Ends every registered wait without calling back, and starts an empty registry.
void clean();

// For owners: a game object's clean marks it, so that waits it started call back no more.
void markCleaned(engine::DisplayObject& owner);
bool isCleaned(const engine::DisplayObject& owner);

}  // namespace Classes::Util::Overlay
