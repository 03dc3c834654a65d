// The drag the older drag-and-drop games share: the focus taken and given back, the clamp
// under the banner strip, a cancel dropping like a lift, stray touches, and a piece that stops
// listening while held.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/_____OLD___Games/Utils/Drag.hpp"
#include "engine/Driver.hpp"
#include "engine/Shapes.hpp"
#include "kit/kit_fixture.hpp"

namespace {

using namespace Classes::old_games::Utils;

// Each test makes a piece, plays a finger through the driver and compares the whole list of what
// the hooks heard, so a missing, extra or misplaced call fails alike.
class LegacyDragFixture : public kittest::KitFixture {
protected:
    // A 100 x 100 piece at (100, 300) on the stage; the hooks write what they heard.
    engine::ListenerId makePiece(DragRules rules = {}) {
        piece = engine::newRect(&rt.stage(), 100, 300, 100, 100);
        // With both anchors at 0, x and y are the top left corner, so the piece covers 100 to 200
        // across and 300 to 400 down. A press at 150,350 hits its centre, one at 20,350 misses it.
        piece->anchorX = piece->anchorY = 0;
        piece->x = 100, piece->y = 300;
        // The returned id is what stopDragging needs later to take this listener off again.
        return makeDraggable(*piece,
                             {.pick = [this](const engine::TouchEvent& e) { heard.push_back("pick " + where(e)); },
                              .move = [this](const engine::TouchEvent& e) { heard.push_back("move " + where(e)); },
                              .drop = [this](const engine::TouchEvent& e) {
                                  // The suffix records whether some object had the finger's focus
                                  // at the moment of the drop, which shows the order: the hook
                                  // runs first, the focus is given back after it.
                                  heard.push_back("drop " + where(e) + (rt.input().focus(e.id) ? " held" : ""));
                              }},
                             rules);
    }
    // Cuts the coordinates to whole numbers so that they compare as plain text.
    static std::string where(const engine::TouchEvent& e) {
        return std::to_string(static_cast<int>(e.x)) + "," + std::to_string(static_cast<int>(e.y));
    }

    engine::Driver driver{rt};
    std::shared_ptr<engine::Rect> piece;
    std::vector<std::string> heard;
};

TEST_F(LegacyDragFixture, APieceHoldsTheFingerUntilLiftedOrCancelled) {
    for (const bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "lifted");
        heard.clear();
        makePiece();
        driver.press(150, 350);
        EXPECT_EQ(rt.input().focus(0), piece.get());
        driver.move(400, 700);  // far off the piece: the focus still brings it the move
        if (cancelled)
            driver.cancel(420, 720);
        else
            driver.release(420, 720);
        EXPECT_EQ(heard, (std::vector<std::string>{"pick 150,350", "move 400,700", "drop 420,720 held"}))
            << "the drop is heard while the piece still holds the finger";
        EXPECT_EQ(rt.input().focus(0), nullptr);
        // The next round puts a new piece at the same place; the old one must leave the stage
        // first or it could take part in the touches.
        piece->removeSelf();
    }
}

TEST_F(LegacyDragFixture, MovesIntoTheBannerStripAreDropped) {
    // The limit itself belongs to the strip: a move at 201 is heard, those at 200 and 10 are not.
    // The release at 10 still drops the piece, so a drag that ends in the strip does not leave it
    // held.
    makePiece({.lowestIgnoredY = 200});
    driver.press(150, 350);
    driver.move(150, 201);
    driver.move(150, 200);
    driver.move(150, 10);
    driver.release(150, 10);
    EXPECT_EQ(heard, (std::vector<std::string>{"pick 150,350", "move 150,201", "drop 150,10 held"}));
}

TEST_F(LegacyDragFixture, StrayTouchesReachOnlyAPieceThatAnswersThem) {
    for (const bool onlyOwn : {true, false}) {
        SCOPED_TRACE(onlyOwn ? "its own touches only" : "every touch");
        heard.clear();
        makePiece({.onlyItsOwnTouch = onlyOwn});
        // A finger that lands beside the piece and slides over it.
        driver.press(20, 350);
        driver.move(150, 350);
        driver.release(160, 350);
        const std::vector<std::string> stray{"move 150,350", "drop 160,350"};
        EXPECT_EQ(heard, onlyOwn ? std::vector<std::string>{} : stray);
        EXPECT_EQ(rt.input().focus(0), nullptr);
        piece->removeSelf();
    }
}

TEST_F(LegacyDragFixture, APieceThatStopsListeningGivesTheFingerBack) {
    const engine::ListenerId listener = makePiece();
    driver.press(150, 350);
    // The piece is held at this point, so taking off the listener alone would not be enough: the
    // focus has to be cleared as well. The release over the piece then brings no drop.
    stopDragging(*piece, listener);
    EXPECT_EQ(rt.input().focus(0), nullptr);
    driver.release(150, 350);
    EXPECT_EQ(heard, (std::vector<std::string>{"pick 150,350"}));
}

TEST_F(LegacyDragFixture, APieceThatMayNotBeTakenOnlyHearsTheTouch) {
    piece = engine::newRect(&rt.stage(), 100, 300, 100, 100);
    piece->anchorX = piece->anchorY = 0;
    piece->x = 100, piece->y = 300;
    // Captured by reference and asked at the press, so changing it between two touches decides the
    // second one without making the piece draggable again.
    bool mayTake = false;
    makeDraggable(*piece, {.touched = [this](const engine::TouchEvent&) { heard.push_back("touched"); },
                           .canTake = [&mayTake] { return mayTake; },
                           .pick = [this](const engine::TouchEvent&) { heard.push_back("pick"); },
                           .move = [this](const engine::TouchEvent&) { heard.push_back("move"); },
                           .drop = [this](const engine::TouchEvent&) { heard.push_back("drop"); }});
    driver.press(150, 350);
    EXPECT_EQ(rt.input().focus(0), nullptr);
    driver.move(160, 360);
    driver.release(160, 360);
    mayTake = true;
    driver.press(150, 350);
    driver.release(150, 350);
    // The first "touched" is the refused press, whose move and release bring nothing. The rest is
    // the second press: `touched` comes before `pick`, and the lift ends it.
    EXPECT_EQ(heard, (std::vector<std::string>{"touched", "touched", "pick", "drop"}));
}

TEST_F(LegacyDragFixture, TheFingerIsTakenIntoTheParentsCoordinates) {
    auto group = engine::newGroup(&rt.stage());
    group->x = 40, group->y = 60;
    group->xScale = group->yScale = 2;
    auto inside = engine::newRect(group.get(), 0, 0, 10, 10);
    // The event is filled in by hand, as only the conversion is tested. The group's offset is
    // taken off first and its scale divided out after: (140 - 40) / 2 = 50 and (260 - 60) / 2 =
    // 100.
    engine::TouchEvent e;
    e.x = 140, e.y = 260;
    const engine::Vec2 p = fingerInParent(*inside, e);
    EXPECT_DOUBLE_EQ(p.x, 50);
    EXPECT_DOUBLE_EQ(p.y, 100);
}

}  // namespace
