#pragma once
// What a falling fruit and a falling rock share: a group holding one picture with a body,
// named "food" or "rock", which the game registers while it lives. remove() tells the game
// (onDestroyed), then takes the picture away; a second call does nothing.
#include <functional>
#include <memory>
#include <string>

#include "engine/Display.hpp"

namespace Classes::old_games::Falling {

class FallingItem : public engine::Group {
public:
    std::shared_ptr<engine::DisplayObject> picture;
    std::function<void(FallingItem&)> onDestroyed;

    virtual void fall() = 0;
    virtual std::string getName() const = 0;
    // Ends the item's own per-frame work (the game's destroy calls it).
    virtual void destroy() {}
    void remove();
    bool isGone() const { return gone_; }

    // The item a body's object belongs to, when it is one of ours.
    static FallingItem* of(const std::shared_ptr<engine::DisplayObject>& bodyObject);

protected:
    virtual void whenRemoved() {}

private:
    bool gone_ = false;
};

}  // namespace Classes::old_games::Falling
