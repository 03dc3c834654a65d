#pragma once
// The drag that the older drag-and-drop games share: a touch that begins on a piece captures the
// finger for it, its moves go to the game (unless the finger is in the strip kept for the banner),
// and its end, lifted or cancelled, is a drop; the focus goes when the drop has been handled.
// What a pick, a move and a drop do is each game's own.
#include <functional>

#include "engine/Display.hpp"
#include "engine/Input.hpp"

namespace Classes::old_games::Utils {

struct DragHooks {
    std::function<void(const engine::TouchEvent&)> touched;  // any touch began on it, first
    std::function<bool()> canTake;  // empty: always; false: the touch is only `touched`
    std::function<void(const engine::TouchEvent&)> pick;  // the touch began and took the piece
    std::function<void(const engine::TouchEvent&)> move;  // a move the clamp let through
    std::function<void(const engine::TouchEvent&)> drop;  // ended or cancelled
};

struct DragRules {
    // Moves with the finger at or above this y are dropped (the piece stays where it was).
    double lowestIgnoredY = -1e9;
    // False: moves and ends are answered whether or not this touch began on the piece (the
    // dress-up pieces answer stray touches so).
    bool onlyItsOwnTouch = true;
};

// Listens to touches on `piece`, which claims every phase; the listener goes with the piece.
engine::ListenerId makeDraggable(engine::DisplayObject& piece, DragHooks hooks, DragRules rules = {});
// Takes the listener away (a piece placed for good); a focus the piece holds is released.
void stopDragging(engine::DisplayObject& piece, engine::ListenerId listener);

// The finger's point in the coordinates of the piece's parent (the screen's without one).
engine::Vec2 fingerInParent(const engine::DisplayObject& piece, const engine::TouchEvent& e);

// The height of the strip over the game kept for the banner (0 when the run has none).
double bannerSlotHeight();

}  // namespace Classes::old_games::Utils
