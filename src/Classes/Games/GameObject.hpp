#pragma once
// The game object: the display group a game class builds, which owns the whole game. A game
// scene inserts it into its view, calls what the game offers and listens on it for its one
// completion event, which carries the field `stars` (0 to 3).
#include <string>

#include "engine/Display.hpp"

namespace Classes::Games {

class GameObject : public engine::Group {
public:
    // Freezes and unfreezes the game; games that cannot pause keep these empty.
    virtual void pause() {}
    virtual void resume() {}
    virtual bool isPaused() const { return false; }
    // Releases what the game holds beyond its display objects (listeners, timers, joints).
    virtual void clean() {}
    // Called by a scene that tells its game when it has been shown.
    virtual void show() {}

protected:
    // Dispatches the completion event `eventName` on this group with {stars}.
    void sendCompletion(const std::string& eventName, int stars);
};

inline constexpr const char* kStarsField = "stars";

}  // namespace Classes::Games
