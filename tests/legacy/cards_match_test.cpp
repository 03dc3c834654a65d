// The cards-match game on its legacy scene: the drops by card and distance with their sounds, a
// tap without a move, a cancelled drag, a pause, leaving with a finger down, and the whole game
// played from the menu by its test view to the panel, then Replay and Home.
#include <gtest/gtest.h>

#include <set>

#include "Classes/_____OLD___Games/CardsMatch/CardsMatch.hpp"
#include "Scenes/Games/___OLD/CardsMatch.hpp"
#include "legacy/drag_games_fixture.hpp"

namespace {

using Classes::old_games::CardsMatch::CardsMatch;
using Classes::old_games::CardsMatch::View;
// Plays the old cards-match game with a simulated finger and judges it by the View that shown()
// gives and by the sounds in the audio log. The fixture enters the scene and waits until the first
// turn can be played. dropOnSlot then finds a card in a snapshot and drags it to the slot, and the
// test advances the clock before looking again. Those waits are tied to the game's own timings:
// too short a wait catches cards still moving, too long a one sees the next turn.
constexpr const char* kMenu = "Scenes.scene-main-menu";
// From the start of a turn until its cards lie still and its target has grown and shrunk back.
constexpr double kTurnSettlesMs = 4300;
// From a right drop to the next turn's start: stars, then the sweep.
constexpr double kRightToNextTurnMs = 3000;

// GoogleTest builds a new fixture for each test, so the run and its audio log start afresh. A test
// that plays one game can compare plays() with a plain number; one that enters the scene
// repeatedly needs a count from before.
class CardsMatchFixture : public dragtest::DragGameFixture<CardsMatch> {
protected:
    // The base constructor has already entered the scene when this wait runs, so a test body
    // starts 4300 ms into the first turn, with the cards at rest.
    CardsMatchFixture() : DragGameFixture(Scenes::Games::old::CardsMatch::kSceneName) { run.advance(kTurnSettlesMs); }

    // The pointer leads into v.cards, so v must outlive it. Null means that no card with this
    // index is on the field, which the tests read as "placed in the target".
    static const View::Card* cardOf(const View& v, int index) {
        for (const auto& c : v.cards)
            if (c.index == index) return &c;
        return nullptr;
    }
    static const View::Card* anotherCard(const View& v) {
        for (const auto& c : v.cards)
            if (c.index != v.target) return &c;
        return nullptr;
    }
    // Drags card `index` to the slot's point moved by (dx, dy).
    void dropOnSlot(int index, double dx = 0, double dy = 0, bool cancelled = false) {
        const View v = game().shown();
        const View::Card* card = cardOf(v, index);
        // A failed ASSERT returns from this helper only; the calling test goes on without a drag
        // and fails at its later checks.
        ASSERT_NE(card, nullptr) << index;
        drag({card->x, card->y}, {v.slotX + dx, v.slotY + dy}, cancelled);
    }
};

TEST_F(CardsMatchFixture, ADropIsRightOnlyForTheTargetsHalfWithin40OfTheSlot) {
    struct Case {
        const char* what;
        bool rightCard;
        double dx, dy;
        bool right;
    };
    // The rows at 39 and 40 pin the edge on both axes: the distance must be below 40, as exactly
    // 40 already counts as wrong. The last row shows that a perfect position does not help another
    // card.
    const Case cases[] = {
        {"right card on the point", true, 0, 0, true},
        {"right card 39 across", true, 39, 0, true},
        {"right card 40 across", true, 40, 0, false},
        {"right card 39 down", true, 0, -39, true},
        {"right card 40 up", true, 0, -40, false},
        {"another card on the point", false, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        run.enter(kMenu);
        run.enter(sceneName());
        run.advance(kTurnSettlesMs);
        // This snapshot is taken before the drag, so `card` still gives the home position when the
        // rolled-back card is compared with it below.
        const View before = game().shown();
        const View::Card* card = c.rightCard ? cardOf(before, before.target) : anotherCard(before);
        ASSERT_NE(card, nullptr);
        const int rights = plays("right-placed"), wrongs = plays("wrong-placed");
        dropOnSlot(card->index, c.dx, c.dy);
        // 400 ms is enough for a wrong card to roll home, yet ends before the sweep after a right
        // drop. A card gone by now was therefore placed, not swept away.
        run.advance(400);
        const View after = game().shown();
        EXPECT_EQ(plays("right-placed"), rights + (c.right ? 1 : 0));
        EXPECT_EQ(plays("wrong-placed"), wrongs + (c.right ? 0 : 1));
        const View::Card* still = cardOf(after, card->index);
        if (c.right) {
            EXPECT_EQ(still, nullptr) << "placed in the target";
        } else {
            ASSERT_NE(still, nullptr);
            EXPECT_NEAR(still->x, card->x, 0.01) << "rolled back home";
            EXPECT_NEAR(still->y, card->y, 0.01);
        }
    }
}

TEST_F(CardsMatchFixture, ATapWithoutAMoveDropsTheCardAtHomeAndItRollsBack) {
    const View v = game().shown();
    const View::Card& card = *cardOf(v, v.target);
    const auto before = played().size();
    run.driver.tap(card.x, card.y);
    run.advance(400);
    // Kept in one variable because played() builds a new vector on each call, and both iterators
    // below must come from the same one.
    const auto sounds = played();
    EXPECT_EQ(std::vector<std::string>(sounds.begin() + static_cast<long>(before), sounds.end()),
              (std::vector<std::string>{"pick-up", "wrong-placed"}));
    const View after = game().shown();
    const View::Card* back = cardOf(after, v.target);
    ASSERT_NE(back, nullptr);
    EXPECT_NEAR(back->x, card.x, 0.01);
    EXPECT_NEAR(back->y, card.y, 0.01);
    EXPECT_EQ(run.rt.input().focus(0), nullptr);
}

TEST_F(CardsMatchFixture, ACancelledDragDropsLikeALift) {
    const int target = game().shown().target;
    dropOnSlot(target, 0, 0, true);
    EXPECT_EQ(plays("right-placed"), 1);
    EXPECT_EQ(cardOf(game().shown(), target), nullptr);
    EXPECT_EQ(run.rt.input().focus(0), nullptr);
}

TEST_F(CardsMatchFixture, OtherCardsCanBePickedInTheSecondAfterARightDrop) {
    const View v = game().shown();
    const View::Card other = *anotherCard(v);
    dropOnSlot(v.target);
    run.advance(200);
    drag({other.x, other.y}, {other.x + 30, other.y + 30});
    EXPECT_EQ(plays("wrong-placed"), 1) << "picked and dropped: it rolls back";
    // With the 200 ms above, this passes the 3000 ms from a right drop to the next turn, so a new
    // target must be showing.
    run.advance(kRightToNextTurnMs);
    EXPECT_NE(game().shown().target, v.target) << "then swept away with the field";
}

TEST_F(CardsMatchFixture, APauseHoldsTheCardsTheWaitAndTheSecondsButNotTheCuesOrTheBlock) {
    run.enter(kMenu);
    run.enter(sceneName());
    run.advance(300);  // the cards are on their way in
    const int seconds = game().seconds();
    scene()->openPausePanel();
    const View held = game().shown();
    // Counted after the pause has begun, so the one extra cue expected below can only have sounded
    // while the game was held.
    const int cues = plays("bottom-left-card-appearing");
    run.advance(3000);
    EXPECT_EQ(game().seconds(), seconds);
    const View still = game().shown();
    for (std::size_t i = 0; i < held.cards.size(); ++i) {
        EXPECT_DOUBLE_EQ(still.cards[i].x, held.cards[i].x);
        EXPECT_DOUBLE_EQ(still.cards[i].y, held.cards[i].y);
    }
    EXPECT_EQ(plays("bottom-left-card-appearing"), cues + 1) << "the sound cues are untagged";
    // 300 + 3000 + 1000 makes 4300 ms since the entry, just past the 4000 ms for which the first
    // turn keeps fingers off, though the cards stood still for most of it.
    run.advance(1000);
    EXPECT_TRUE(ctx().global_overlays.empty()) << "the first turn's block ended on time";
    // After a right drop the 1000 ms before the sweep holds too.
    run.tap(*scene()->pausePanel()->button("Resume"));
    run.advance(kTurnSettlesMs);
    const View turn = game().shown();
    dropOnSlot(turn.target);
    scene()->openPausePanel();
    // Longer than the 3000 ms that normally lead to the next turn, so an unchanged target shows
    // that the wait was held and not merely unfinished.
    run.advance(5000);
    EXPECT_EQ(game().shown().target, turn.target) << "no sweep while paused";
}

TEST_F(CardsMatchFixture, LeavingWithAFingerOnACardLeavesNoFocus) {
    const View v = game().shown();
    leaveWhileHolding({v.cards[0].x, v.cards[0].y}, {v.cards[0].x + 40, v.cards[0].y - 40});
}

TEST_F(CardsMatchFixture, PlayedFromTheMenuEveryPictureComesOnceThenTheStarsReplayAndHome) {
    run.enter(kMenu);
    run.enter(sceneName());
    run.advance(kTurnSettlesMs);
    std::multiset<int> asked;
    for (int turn = 0; turn < 9; ++turn) {
        const View v = game().shown();
        ASSERT_NE(v.target, 0) << "turn " << turn;
        asked.insert(v.target);
        // The picture being asked for is already taken off the count: 8 are left in the first turn
        // and 0 in the ninth.
        EXPECT_EQ(v.picturesLeft, 8 - turn);
        dropOnSlot(v.target);
        // 3000 + 4300 ms carries the game to the next turn with its cards at rest; after the ninth
        // drop the same wait brings the game-over panel.
        run.advance(kRightToNextTurnMs + kTurnSettlesMs);
    }
    EXPECT_EQ(asked, (std::multiset<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    auto* panel = gameOverPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->stars, Classes::old_games::CardsMatch::kStars.starsFor(game().seconds()));
    EXPECT_EQ(plays("right-placed"), 9);
    EXPECT_EQ(plays("wrong-placed"), 0);

    replayThenHome(
        [this] {
            EXPECT_LT(game().seconds(), 3) << "a fresh game";
            EXPECT_EQ(game().shown().picturesLeft, 8);
        },
        kTurnSettlesMs);  // the first turn keeps fingers off for 4000 ms
}

}  // namespace
