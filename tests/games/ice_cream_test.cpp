// The ice cream on its scene: the waves, the win at a wave step and its end 4500 ms later, the
// loss freezing the items, the heart costs, a ninth scoop, a touch sliding over an item, the
// tutorial hand once a run, the pause, one ending whichever comes first, and leaving during the
// win's wait.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "AppContext.hpp"
#include "Classes/Games/CompletedDialog.hpp"
#include "Classes/Games/DialogParts.hpp"
#include "Classes/Games/IceCream/IceCream.hpp"
#include "Scenes/Games/IceCream.hpp"
#include "engine/Image.hpp"
#include "engine/Shapes.hpp"
#include "engine/Tween.hpp"
#include "games/game_fixture.hpp"

namespace {

using Classes::Games::IceCream::Food;
using Classes::Games::IceCream::IceCream;
using Ending = IceCream::Ending;

// The wait for a landing in the heart test counts from an item already gliding, so this full time
// from its making outlasts whatever is left of the glide.
constexpr double kLandsAfterMs = IceCream::kPopDelayMs + Food::kPopMs + Food::kGlideMs;  // 3550

// A stored "false" makes the tutorial hand's rule answer no and stay at "false". With `hand` the
// ice cream's key is left out instead, which the rule takes as a first play: it answers yes and
// stores "1".
engine::Value prefs(bool hand) {
    engine::Value p = {{"sefte", "false"}, {"seftecandy", "false"}};
    if (!hand) p["sefteicecream"] = "false";
    return p;
}

class IceCreamFixture : public ::testing::Test {
protected:
    // The frame orders are static in Food and so outlive a single game; they are reset before the
    // game is entered, so that each test begins from the same state.
    explicit IceCreamFixture(bool hand = false) : run({}, prefs(hand)) {
        Food::resetFrameOrders();
        enterGame();
    }

    // Also called again after a trip to the menu. The listener belongs to one game object, so each
    // new game needs its own, and both counters start over with it.
    void enterGame() {
        run.enter(Scenes::Games::IceCream::kSceneName);
        ends = 0;
        game().addEventListener(Classes::Games::IceCream::kGameEndEvent, [this](engine::Event&) { return ++ends, false; });
        clock = 0;
    }
    // Valid only while the ice cream's scene has its game: neither pointer is checked. A test that
    // leaves the scene has to take hold of the game beforehand.
    IceCream& game() { return *dynamic_cast<IceCream*>(run.gameScene()->game()); }
    // The clock knows only the time that passes through here. Time given by `run.advance` directly
    // is not counted, so a test that reads `clock` afterwards must use this.
    void step(double ms) {
        run.advance(ms);
        clock += ms;
    }
    Classes::Games::CompletedDialog::Dialog* completed() {
        return dynamic_cast<Classes::Games::CompletedDialog::Dialog*>(run.gameScene()->completedDialog());
    }
    static engine::Vec2 centre(const engine::DisplayObject& o) {
        const engine::Bounds b = o.contentBounds();
        return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    }
    // A touch begun on the item (and ended there).
    void touch(const Food& item) {
        const engine::Vec2 c = centre(item);
        run.driver.press(c.x, c.y);
        run.driver.release(c.x, c.y);
    }
    // Items that have popped in and are on their way.
    std::vector<std::shared_ptr<Food>> gliding() {
        // The result is a list of its own that shares ownership of the items, so a caller can
        // throw them while looping over it, whatever that does to the game's list.
        std::vector<std::shared_ptr<Food>> out;
        for (auto& item : game().itemsInPlay())
            if (item->alpha() > 0 && item->picture()->xScale >= Food::kPictureScale) out.push_back(item);
        return out;
    }
    // Plays well for `ms`: every thing that is no food is thrown as soon as it glides.
    void playWell(double ms, std::map<std::shared_ptr<Food>, double>* seen = nullptr) {
        // Time goes in rounds of 50 ms, each looking first and stepping last, so an item made
        // during a step is noted or thrown at the start of the next round.
        for (double t = 0; t < ms; t += 50) {
            // Only the first sighting is kept, so the time in `seen` is at most one round later
            // than the item's making.
            for (auto& item : game().itemsInPlay())
                if (seen && !seen->count(item)) (*seen)[item] = clock;
            for (auto& item : gliding())
                if (item->type == Classes::Games::IceCream::kBad) touch(*item);
            step(50);
        }
    }

    gametest::GameRun run;
    int ends = 0;
    double clock = 0;  // ms since the game was built
};

TEST_F(IceCreamFixture, EachWaveBringsTwoScoopsAndOneOtherThingAndPlayingWellWinsAtAWaveStep) {
    std::map<std::shared_ptr<Food>, double> seen;  // held, so that no later item takes an address
    double winAt = -1;
    // One round per pass, so that `winAt` is at most 50 ms behind the win itself.
    for (double t = 0; t < 50000 && winAt < 0; t += 50) {
        playWell(50, &seen);
        if (game().ending() == Ending::Win) winAt = clock;
    }
    ASSERT_GT(winAt, 0) << "every scoop let through and every other thing thrown should win";
    // The win is found at a wave step: the fifth (34 s) or the sixth (42.5 s).
    EXPECT_TRUE(std::abs(winAt - 34000) <= 50 || std::abs(winAt - 42500) <= 50) << winAt;
    std::map<int, std::pair<int, int>> waves;  // wave -> scoops, others
    for (const auto& [item, at] : seen) {
        // Waves are 8500 ms apart and numbered from 0 here: an item first seen at 8550 gives 8550
        // / 8500, cut to 1, which the messages below call wave 2.
        const int wave = static_cast<int>(at / 8500);
        (item->type == Classes::Games::IceCream::kGood ? waves[wave].first : waves[wave].second)++;
    }
    for (const auto& [wave, count] : waves) {
        EXPECT_EQ(count.first, 2) << "wave " << wave + 1;
        EXPECT_EQ(count.second, 1) << "wave " << wave + 1;
    }
    // Four waves of two scoops already make eight, so the bowl can be full by the fifth step.
    // Scoops of a later wave do not raise the number.
    EXPECT_EQ(game().bowl()->objects.size(), 8u);
    EXPECT_EQ(game().hearts()->getCurrentLives(), 3);
    EXPECT_EQ(run.plays("aplauz.mp3"), 1);

    // Up to 50 ms of the win's 4500 ms may have passed before the loop saw it. 4450 ms more should
    // not yet reach the end, and the 100 ms after that carry past it.
    step(4500 - 50);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(completed(), nullptr);
    step(100);
    EXPECT_EQ(ends, 1);
    ASSERT_NE(completed(), nullptr);
    EXPECT_EQ(completed()->stars(), 3);
    EXPECT_TRUE(game().isPaused());
}

TEST_F(IceCreamFixture, WithNoInputTheThirdHeartEndsTheGameTwoSecondsLaterWithTheItemsFrozen) {
    while (game().ending() == Ending::None && clock < 60000) step(20);
    ASSERT_EQ(game().ending(), Ending::Loss);
    // The count goes from 3 to 2 to 1, and the loss of the third heart ends the game with the
    // count still at 1, not 0.
    EXPECT_EQ(game().hearts()->getCurrentLives(), 1) << "the last heart is gone";
    // Every item that has popped in: gliding, shaking or thrown.
    std::vector<std::shared_ptr<engine::DisplayObject>> items;
    // Goes through the game's children, which are numbered from 1, and not through `gliding()`,
    // because that sees only the items in play. The cast drops children that are no Food.
    for (int i = 1; i <= game().numChildren(); ++i)
        if (auto item = std::dynamic_pointer_cast<Food>(game().child(i));
            item && item->alpha() > 0 && item->picture()->xScale >= Food::kPictureScale)
            items.push_back(item);
    ASSERT_FALSE(items.empty());
    std::vector<engine::Vec2> where;
    for (auto& item : items) where.push_back({item->x, item->y});
    step(1900);
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->x, where[i].x);
        EXPECT_EQ(items[i]->y, where[i].y);
    }
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(run.plays("aplauz.mp3"), 0);
    // 1900 + 120 = 2020 ms, just past the two seconds between the loss and its end; the loop above
    // noticed the loss within 20 ms.
    step(120);
    EXPECT_EQ(ends, 1);
    ASSERT_NE(completed(), nullptr);
    EXPECT_EQ(completed()->stars(), 1);
}

TEST_F(IceCreamFixture, HeartsAreLostByAThrownScoopAndALandedOtherThingOnly) {
    // The first wave's items, each touched as it glides or left to land, by kind.
    struct Case {
        std::string type;
        bool thrown;
        int heartsLost;
    };
    const Case cases[] = {{"good", true, 1}, {"bad", true, 0}, {"bad", false, 1}, {"good", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type + (c.thrown ? " thrown" : " landed"));
        // Each case gets a new game by way of the menu, so hearts lost in the case before do not
        // count, and the clock is back at 0 for the search's limit.
        run.enter("Scenes.scene-main-menu");
        enterGame();
        std::shared_ptr<Food> item;
        while (!item && clock < 20000) {
            step(50);
            for (auto& i : gliding())
                if (i->type == c.type) item = i;
        }
        ASSERT_TRUE(item);
        if (c.thrown) touch(*item);
        // Nothing else touched: count only what this item costs, before anything else lands.
        const int before = game().hearts()->getCurrentLives();
        // The hearts were read after the touch but before any further frame, so a thrown scoop's
        // cost has to show within this step. For a landing it is 3550 + 1000 = 4550 ms.
        step(c.thrown ? 1000 : kLandsAfterMs + 1000);
        EXPECT_FALSE(item->isGoing());
        EXPECT_EQ(before - game().hearts()->getCurrentLives(), c.heartsLost);
    }
}

TEST_F(IceCreamFixture, ANinthScoopStaysWhereItLandedWithoutAReaction) {
    auto& bowl = *game().bowl();
    std::vector<std::shared_ptr<Food>> scoops;
    for (int i = 0; i < 9; ++i) {
        scoops.push_back(Food::construct("g"));
        // The scoop is a child of the game first, as in play. Taking it moves it into the bowl, so
        // its parent tells afterwards whether it was accepted.
        game().insert(scoops.back());
        bowl.addFood(scoops.back());
    }
    EXPECT_EQ(bowl.objects.size(), 8u);
    EXPECT_EQ(scoops[7]->parent(), &bowl);
    EXPECT_EQ(scoops[8]->parent(), &game());
    EXPECT_EQ(bowl.front(), bowl.child(bowl.numChildren()).get()) << "the front covers the scoops";
    step(20);
    // One sound for each scoop taken; the ninth adds none.
    EXPECT_EQ(run.plays("yes1.mp3"), 8);
}

TEST_F(IceCreamFixture, ATouchBegunBesideAnItemOnlySoundsWhileItSlidesOverIt) {
    std::shared_ptr<Food> item;
    while (!item) {
        step(50);
        auto g = gliding();
        if (!g.empty()) item = g.front();
    }
    const int swipes = run.plays("swipe.mp3");
    const engine::Vec2 c = centre(*item);
    // The press and the release lie 150 to either side of the centre, off the item, and only the
    // two moves at 5 from the centre are over it.
    run.driver.press(c.x - 150, c.y);
    run.driver.move(c.x - 5, c.y);
    run.driver.move(c.x + 5, c.y);
    run.driver.release(c.x + 150, c.y);
    run.advance(20);
    EXPECT_TRUE(item->isGoing()) << "only a touch begun on the item throws it";
    EXPECT_EQ(run.plays("swipe.mp3") - swipes, 2) << "one for each move over it";
    // The counterpart: the same item does go once a touch begins on it, so it was not merely past
    // throwing before.
    touch(*item);
    run.advance(20);
    EXPECT_FALSE(item->isGoing());
}

TEST_F(IceCreamFixture, ThePauseDialogAnimatesOverAGameHeldWhole) {
    // Short of the 3550 ms an item needs to land, so the first wave is still under way when the
    // pause comes.
    step(3000);
    auto items = game().itemsInPlay();
    ASSERT_FALSE(items.empty());
    run.driver.back();
    ASSERT_TRUE(game().isPaused());
    const double y = items.front()->y;
    auto* dialog = run.gameScene()->pauseDialog();
    ASSERT_NE(dialog, nullptr);
    const double alpha = dialog->alpha();
    // Longer than the 8500 ms between waves, so a wave timer that ran on through the pause would
    // bring new items.
    run.advance(10000);
    EXPECT_EQ(items.front()->y, y);
    EXPECT_EQ(game().itemsInPlay().size(), items.size()) << "no item comes while paused";
    EXPECT_GT(dialog->alpha(), alpha) << "the dialog's own tweens run";
    auto* modal = dynamic_cast<Classes::Games::DialogParts::ModalDialog*>(dialog);
    run.tap(*modal->button("Resume"));
    run.advance(100);
    EXPECT_FALSE(game().isPaused());
    EXPECT_NE(items.front()->y, y);
}

TEST_F(IceCreamFixture, AHeartLostDuringTheWinsWaitStartsNoLoss) {
    while (game().ending() == Ending::None && clock < 50000) playWell(50);
    ASSERT_EQ(game().ending(), Ending::Win);
    // Three lost hearts would end a game still being played. Here the win is already decided and
    // must stand.
    for (int i = 0; i < 3; ++i) game().hearts()->decrease();
    // As long as a loss waits before its end. With the 3000 ms below it makes 5000, past the win's
    // 4500, so a second ending would show in `ends`.
    step(2000);
    EXPECT_EQ(game().ending(), Ending::Win);
    step(3000);
    EXPECT_EQ(ends, 1);
    ASSERT_NE(completed(), nullptr);
    EXPECT_EQ(completed()->stars(), 3);
}

TEST_F(IceCreamFixture, AFrozenScoopThrownAfterTheLossStartsNoSecondEnding) {
    while (game().ending() == Ending::None && clock < 60000) step(20);
    ASSERT_EQ(game().ending(), Ending::Loss);
    for (auto& item : gliding())
        if (item->type == Classes::Games::IceCream::kGood) {
            touch(*item);
            break;
        }
    // Outlasts both the loss's 2000 ms and a win's 4500 ms, so a second ending of either kind
    // would be counted.
    step(5000);
    EXPECT_EQ(ends, 1);
    ASSERT_NE(completed(), nullptr);
    EXPECT_EQ(completed()->stars(), 1);
}

TEST_F(IceCreamFixture, LeavingDuringTheWinsWaitEndsNothingAndPausesNoTween) {
    while (game().ending() == Ending::None && clock < 50000) playWell(50);
    ASSERT_EQ(game().ending(), Ending::Win);
    // Keeps the game alive after its scene has gone, so the wait has to end through the leaving
    // itself and not because the object was destroyed.
    const auto keep = game().self();
    // The first press opens the pause dialog; the second, with the dialog open, goes home.
    run.driver.back();
    run.driver.back();  // home
    run.advance(1000);
    ASSERT_NE(run.current(), Scenes::Games::IceCream::kSceneName);
    // A tween of the scene now showing, made before the win's wait is over, runs to its end.
    auto probe = engine::newRect(nullptr, 0, 0, 10, 10);
    engine::TweenOptions o;
    o.time = 6000;
    o.set("x", 100);
    run.rt.tweens().to(probe, o);
    // With the 1000 ms above this is 7100 ms since leaving, well past the win's 4500. Had that end
    // still come and paused every tween, the probe would have stopped short of 100.
    run.advance(6100);
    EXPECT_EQ(probe->x, 100);
    EXPECT_EQ(ends, 0);
    probe->removeSelf();
}

class IceCreamHandFixture : public IceCreamFixture {
protected:
    IceCreamHandFixture() : IceCreamFixture(true) {}
    // Knows the hand by its type, as an Image directly under the item. This holds only as long as
    // an item has no other Image among its direct children.
    bool handOn(const Food& item) {
        for (int i = 1; i <= item.numChildren(); ++i)
            if (dynamic_cast<engine::Image*>(item.child(i).get())) return true;
        return false;
    }
    // The first thing that is no food to glide in this game.
    std::shared_ptr<Food> firstOther() {
        while (clock < 30000) {
            step(50);
            for (auto& item : gliding())
                if (item->type == Classes::Games::IceCream::kBad) return item;
        }
        return nullptr;
    }
};

TEST_F(IceCreamHandFixture, TheHandShowsOnTheFirstOtherThingOfARunAndNotAfterAReplay) {
    auto first = firstOther();
    ASSERT_TRUE(first);
    EXPECT_TRUE(handOn(*first));
    EXPECT_TRUE(ctx().GHASICEHelped);
    EXPECT_EQ(run.rt.preferences().get("sefteicecream")->get<std::string>(), "1");
    run.enter("Scenes.scene-main-menu");
    enterGame();
    auto again = firstOther();
    ASSERT_TRUE(again);
    EXPECT_FALSE(handOn(*again)) << "once a run";
    // The preference alone would not hold the hand back: at "1" the rule still answers yes and
    // then stores "false". That it is still "1" shows the rule was not asked again in this run.
    EXPECT_EQ(run.rt.preferences().get("sefteicecream")->get<std::string>(), "1");
}

}  // namespace
