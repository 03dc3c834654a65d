/*
 * Turns the touch phases on a piece into calls of a game's hooks. A begin that is accepted records
 * the touch and takes the focus, moves and ends are checked against that record, and an end clears
 * it, calls the drop and then releases the focus.
 */
#include "Classes/_____OLD___Games/Utils/Drag.hpp"

#include <memory>

#include "AppContext.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"

namespace Classes::old_games::Utils {
namespace {

// What one piece's listener remembers between the phases of a touch.
struct DragState {
    DragHooks hooks;
    DragRules rules;
    bool held = false;
    int touchId = 0;
};

// With the default rules, a piece held by touch 1 ignores the moves and end of touch 2, and a
// piece not held ignores both.
bool answers(const DragState& s, const engine::TouchEvent& e) {
    return !s.rules.onlyItsOwnTouch || (s.held && e.id == s.touchId);
}

void begin(engine::DisplayObject& piece, DragState& s, const engine::TouchEvent& e) {
    if (s.hooks.touched) s.hooks.touched(e);
    // A refusal returns before the state or focus changes, so a free piece stays free.
    if (s.hooks.canTake && !s.hooks.canTake()) return;
    s.held = true;
    s.touchId = e.id;
    engine::rt().input().setFocus(&piece, e.id);
    if (s.hooks.pick) s.hooks.pick(e);
}

void end(engine::DisplayObject& piece, DragState& s, const engine::TouchEvent& e) {
    s.held = false;
    if (s.hooks.drop) s.hooks.drop(e);
    // The drop may have moved the piece into another group or removed it: the focus is asked
    // of the input again rather than remembered.
    if (engine::rt().input().focus(e.id) == &piece) engine::rt().input().setFocus(nullptr, e.id);
}

}  // namespace

engine::ListenerId makeDraggable(engine::DisplayObject& piece, DragHooks hooks, DragRules rules) {
    // The state is shared because a stored callback may be copied; every copy must see the same
    // held flag and touch id.
    auto state = std::make_shared<DragState>(DragState{std::move(hooks), rules});
    return engine::addTouchListener(piece, [&piece, state](engine::TouchEvent& e) {
        DragState& s = *state;
        switch (e.phase) {
            case engine::TouchPhase::Began: begin(piece, s, e); break;
            case engine::TouchPhase::Moved:
                // With a limit of 100, a finger at y 100 is ignored and one at 101 moves the
                // piece. Ends skip this test, so a release inside the strip still drops.
                if (answers(s, e) && e.y > s.rules.lowestIgnoredY && s.hooks.move) s.hooks.move(e);
                break;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Cancelled:
                if (answers(s, e)) end(piece, s, e);
                break;
        }
        return true;
    });
}

void stopDragging(engine::DisplayObject& piece, engine::ListenerId listener) {
    piece.removeEventListener(listener);
    engine::rt().input().forget(&piece);
}

// A piece's x and y are in its parent's coordinates, so a hook can set them from this point
// directly.
engine::Vec2 fingerInParent(const engine::DisplayObject& piece, const engine::TouchEvent& e) {
    if (!piece.parent()) return {e.x, e.y};
    return piece.parent()->contentToLocal(e.x, e.y);
}

double bannerSlotHeight() { return hasCtx() && ctx().grayRect ? ctx().grayRect->height() : 0; }

}  // namespace Classes::old_games::Utils
