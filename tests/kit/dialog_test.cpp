// The pause and completion dialogs: layout, the timelines heard through the virtual audio
// backend, the backdrop that keeps every touch and tap from the game, and the sections chosen.
#include <gtest/gtest.h>

#include "Assets/Images/UI/UI.hpp"
#include "Classes/Games/CompletedDialog.hpp"
#include "Classes/Games/PauseDialog.hpp"
#include "engine/Effects.hpp"
#include "engine/Input.hpp"
#include "engine/Sheet.hpp"
#include "kit/kit_fixture.hpp"
#include "kit/kit_sound.hpp"

namespace {

namespace Pause = Classes::Games::PauseDialog;
namespace Completed = Classes::Games::CompletedDialog;
using Classes::Games::DialogParts::ModalDialog;
using engine::TouchPhase;
using kittest::Played;

// Every test here starts with a game already on the stage, so a dialog built later lies above it.
// The counters tell whether input got past the dialog, and the virtual sound log tells what was
// played and when.
class DialogFixture : public kittest::KitFixture {
protected:
    // A game beneath the dialog: a full-screen target that counts what reaches it.
    void SetUp() override {
        game = engine::newRect(nullptr, 0, 0, run.W(), run.H());
        // The comma expression counts the event and then returns true to mark it as handled.
        engine::addTouchListener(*game, [this](engine::TouchEvent&) { return ++gameTouches, true; });
        engine::addTapListener(*game, [this](engine::TapEvent&) { return ++gameTaps, true; });
        // The screen listeners add both kinds of event to one counter. They catch input that leaks
        // past the objects, even where the rectangle itself was not hit.
        rt.input().addScreenTouchListener([this](engine::TouchEvent&) { return ++screenTouches, true; });
        rt.input().addScreenTapListener([this](engine::TapEvent&) { return ++screenTouches, true; });
    }
    // A press and release on one point; the input code makes the tap itself, so one call can
    // produce three events.
    void tapAt(engine::Vec2 p) { dragBetween(p, p); }
    // Sends no moves in between, since the dialogs are judged by where a touch ends.
    void dragBetween(engine::Vec2 from, engine::Vec2 to) {
        rt.input().touch(TouchPhase::Began, from.x, from.y);
        rt.input().touch(TouchPhase::Ended, to.x, to.y);
    }
    // Uses the bounds on screen, so the point is right whatever scale and position the object's
    // parents have.
    static engine::Vec2 centreOf(const engine::DisplayObject& obj) {
        const engine::Bounds b = obj.contentBounds();
        return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    }
    // Records the sections that the dialog reports.
    void listen(ModalDialog& dialog) {
        dialog.addEventListener("onButtonSelected", [this](engine::Event& e) {
            sections.push_back(e["section"].get<std::string>());
            // The number of sounds logged when the event arrives. After the log is cleared, a zero
            // here proves that the listener ran before the button's sound.
            soundsAtDispatch = sound.played().size();
            return true;
        });
    }
    int reachedGame() const { return gameTouches + gameTaps + screenTouches; }

    kittest::KitSound sound{rt};
    std::shared_ptr<engine::Rect> game;
    int gameTouches = 0, gameTaps = 0, screenTouches = 0;
    std::vector<std::string> sections;
    std::size_t soundsAtDispatch = 0;
};

TEST_F(DialogFixture, PauseLayout) {
    auto d = Pause::construct();
    EXPECT_EQ(d->alpha(), 0);
    ASSERT_EQ(d->numChildren(), 2);
    // Children count from one and the first is the furthest back, so the backdrop lies behind the
    // content.
    EXPECT_EQ(d->child(1), d->backdrop);
    EXPECT_EQ(d->child(2), d->content);
    EXPECT_NEAR(d->content->width(), 407.5, 1e-9);
    EXPECT_NEAR(d->content->height(), 320, 1e-9);
    // The title is 140 wide and centred: (407.5 - 140) / 2 = 133.75.
    EXPECT_NEAR(d->title->x, 133.75, 1e-9);
    EXPECT_NEAR(d->title->y, 30, 1e-9);
    EXPECT_NEAR(d->title->width() * d->title->xScale, 140, 1e-9);
    EXPECT_NEAR(d->buttonRow->x, 39.375, 1e-9);
    EXPECT_NEAR(d->buttonRow->y, 103, 1e-9);
    EXPECT_NEAR(d->home->x, 0, 1e-9);
    // The buttons are evenly spaced, 116.25 from one left edge to the next.
    EXPECT_NEAR(d->replay->x, 116.25, 1e-9);
    EXPECT_NEAR(d->resume->x, 232.5, 1e-9);
    EXPECT_NEAR(d->content->x, (run.W() - 407.5) * 0.5, 1e-9);
    // The spare height is split 60 to 40, which puts this dialog a little below the middle; the
    // completion dialog is centred exactly.
    EXPECT_NEAR(d->content->y, (run.H() - 320) * 0.6, 1e-9);
}

TEST_F(DialogFixture, BackdropIsAMultipliedBrownRadialGradientOverTheWholeScreen) {
    auto d = Completed::construct(2);
    const auto& b = *d->backdrop;
    EXPECT_EQ(b.x, 0);
    EXPECT_EQ(b.y, 0);
    EXPECT_NEAR(b.width(), run.W(), 1e-9);
    EXPECT_NEAR(b.height(), run.H(), 1e-9);
    EXPECT_EQ(b.blendMode, engine::BlendMode::Multiply);
    EXPECT_TRUE(b.isHitTestable);
    const engine::FillEffect* g = engine::fillEffect(b);
    // The fill must be an effect before its fields can be read.
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->kind, engine::FillEffect::Kind::RadialGradient);
    EXPECT_EQ(g->color1, (engine::Color{75 / 255.f, 54 / 255.f, 32 / 255.f, 0.75f}));
    EXPECT_EQ(g->color2, (engine::Color{75 / 255.f, 54 / 255.f, 32 / 255.f, 1}));
    EXPECT_EQ(g->innerRadius, 0.5);
    EXPECT_EQ(g->outerRadius, 0.75);
    EXPECT_EQ(g->centerX, 0.5);
    EXPECT_EQ(g->centerY, 0.5);
    EXPECT_EQ(g->aspectRatio, 1);
}

TEST_F(DialogFixture, CompletionLayoutAndStarSlots) {
    auto d = Completed::construct(0);
    EXPECT_NEAR(d->content->width(), 407.5, 1e-9);
    EXPECT_NEAR(d->content->height(), 386.25, 1e-9);
    EXPECT_NEAR(d->title->x, 96.875, 1e-9);
    EXPECT_NEAR(d->buttonRow->x, 95, 1e-9);
    EXPECT_NEAR(d->buttonRow->y, 250, 1e-9);
    EXPECT_NEAR(d->replay->x, 121.25, 1e-9);
    EXPECT_NEAR(d->starRow->y, 140, 1e-9);
    // The row is centred and then moved 10 to the right.
    EXPECT_NEAR(d->starRow->x, (407.5 - d->starRow->width()) * 0.5 + 10, 1e-9);
    EXPECT_NEAR(d->content->x, (run.W() - 407.5) * 0.5, 1e-9);
    EXPECT_NEAR(d->content->y, (run.H() - 386.25) * 0.5, 1e-9);
    // The slots are 110 apart. The outer two sit 10 lower than the middle one and lean 15 degrees,
    // to the left and to the right.
    const struct { double x, y, angle; } slots[] = {{0, 10, -15}, {110, 0, 0}, {220, 10, 15}};
    for (int i = 0; i < 3; ++i) {
        const auto& s = *d->slots[i];
        EXPECT_NEAR(s.x, slots[i].x, 1e-9) << i;
        EXPECT_NEAR(s.y, slots[i].y, 1e-9) << i;
        EXPECT_DOUBLE_EQ(s.xScale, 1.25);
        EXPECT_NEAR(s.empty->x, 42.5, 1e-9);
        EXPECT_NEAR(s.full->x, 40.5, 1e-9);
        for (const auto& image : {s.empty, s.full, s.glow}) EXPECT_DOUBLE_EQ(image->rotation, slots[i].angle) << i;
        // With no stars earned yet, only the empty images show; the full star and its glow are
        // present but transparent.
        EXPECT_EQ(s.full->alpha(), 0);
        EXPECT_EQ(s.glow->alpha(), 0);
        EXPECT_EQ(s.glow->blendMode, engine::BlendMode::Add);
    }
}

TEST_F(DialogFixture, PauseTimelineHeard) {
    auto d = Pause::construct();
    d->show();
    // Straight after show(), before the clock moves, the buttons are already clear and 40 below
    // their places.
    for (const auto& b : {d->home, d->replay, d->resume}) {
        EXPECT_EQ(b->alpha(), 0);
        EXPECT_EQ(b->y, 40);
    }
    rt.advance(400);
    EXPECT_NEAR(d->alpha(), 1, 1e-9);
    // The last button starts at 700 and has arrived by 1100, so the advance covers the rest of
    // that time.
    rt.advance(1100 - 400);
    for (const auto& b : {d->home, d->replay, d->resume}) {
        EXPECT_NEAR(b->alpha(), 1, 1e-9);
        EXPECT_NEAR(b->y, 0, 1e-9);
    }
    // One sound marks the start of each button's rise, 150 apart, and nothing else is played.
    EXPECT_EQ(sound.played(), (std::vector<Played>{{"button-appearing", 400}, {"button-appearing", 550},
                                                   {"button-appearing", 700}}));
}

TEST_F(DialogFixture, ResumeIsTheLastToRise) {
    auto d = Pause::construct();
    d->show();
    // One millisecond before its start at 700 the last button has not moved, while the middle one,
    // which began at 550, is already fading in.
    rt.advance(699);
    EXPECT_EQ(d->resume->y, 40);
    EXPECT_GT(d->replay->alpha(), 0);
    rt.advance(20);
    EXPECT_LT(d->resume->y, 40);
}

TEST_F(DialogFixture, CompletionTimelineHeardForEachCountOfStars) {
    // Counts outside 0 to 3 are clamped: -1 shows none, and 4 or 99 show three.
    const struct { int given, shown; } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {-1, 0}, {4, 3}, {99, 3}};
    for (const auto& c : cases) {
        sound.audio().log.clear();
        // The clock runs on from case to case, so the expected times are measured from here.
        // Adding a half before the cast rounds to the nearest millisecond.
        const long long t0 = static_cast<long long>(rt.now() + 0.5);
        auto d = Completed::construct(c.given);
        EXPECT_EQ(d->stars(), c.shown);
        d->show();
        ASSERT_NE(d->confetti, nullptr);
        // The last child is the one drawn on top.
        EXPECT_EQ(d->child(d->numChildren()), d->confetti) << "confetti above the content";
        EXPECT_EQ(d->confetti->numChildren(), 8);
        rt.advance(3000);

        std::vector<Played> want{{"endPanel", t0}};
        // With three stars these fall at 1200, 1400 and 1600 after the start.
        for (int i = 1; i <= c.shown; ++i) want.push_back({"star", t0 + 1000 + 200 * i});
        // The buttons keep their times whatever the count, so a dialog with no stars still waits
        // until 2200.
        want.push_back({"button-appearing", t0 + 2200});
        want.push_back({"button-appearing", t0 + 2400});
        EXPECT_EQ(sound.played(), want) << c.given << " stars";
        for (int i = 0; i < 3; ++i) {
            const bool earned = i < c.shown;
            EXPECT_NEAR(d->slots[i]->full->alpha(), earned ? 1 : 0, 1e-9) << c.given << " slot " << i;
            EXPECT_NEAR(d->slots[i]->glow->alpha(), 0, 1e-9);
            if (earned) {
                EXPECT_NEAR(d->slots[i]->full->rotation, d->slots[i]->angle, 1e-9);
            }
        }
        for (const auto& b : {d->home, d->replay}) EXPECT_NEAR(b->alpha(), 1, 1e-9);
        // Removed before the next case, so that its timeline and picture cannot mix with the new
        // dialog's.
        d->removeSelf();
    }
}

TEST_F(DialogFixture, AStarTurnsInFromFiftyBackAndItsGlowFlaresToAThirdAndFades) {
    auto d = Completed::construct(3);
    d->show();
    const auto& slot = *d->slots[0];  // turned -15
    // The slot leans -15, so fifty further back is -65.
    EXPECT_NEAR(slot.full->rotation, -65, 1e-9);
    EXPECT_NEAR(slot.glow->rotation, -65, 1e-9);
    EXPECT_NEAR(slot.full->xScale, 0.1, 1e-9);
    // The first star starts at 1200 and its glow peaks 500 later; by 2100 the glow has faded out
    // again.
    rt.advance(1200 + 500);
    EXPECT_NEAR(slot.glow->alpha(), 0.3, 1e-9);
    rt.advance(400);
    EXPECT_NEAR(slot.glow->alpha(), 0, 1e-9);
    rt.advance(300);
    // The glow goes on turning and growing after it has faded, and ends 30 past the slot's own
    // angle: -15 + 30 = 15.
    EXPECT_NEAR(slot.glow->rotation, 15, 1e-9);
    EXPECT_NEAR(slot.glow->xScale, 1.4, 1e-9);
    EXPECT_NEAR(slot.full->xScale, 1, 1e-9);
}

TEST_F(DialogFixture, TheBackdropSwallowsTouchesAndTapsBeforeAndAfterShow) {
    auto pause = Pause::construct();
    const std::vector<engine::Vec2> points{{2, 2}, {run.W() / 2, 20}, {run.W() - 2, run.H() - 2}, {10, run.H() / 2}};
    // The dialog has alpha 0 until show(), so this round checks that the backdrop takes input
    // while it cannot be seen.
    for (auto p : points) tapAt(p);
    EXPECT_EQ(reachedGame(), 0) << "transparent at first, yet it blocks";
    pause->show();
    rt.advance(1200);
    for (auto p : points) tapAt(p);
    tapAt(centreOf(*pause->panel));
    EXPECT_EQ(reachedGame(), 0);
    pause->removeSelf();
    tapAt(points[0]);
    EXPECT_EQ(reachedGame(), 3) << "began, ended and the tap reach the game once the dialog has gone";

    auto completed = Completed::construct(3);
    completed->show();
    rt.advance(3000);
    for (auto p : points) tapAt(p);
    // Still the 3 from the tap above, so the completion dialog let nothing through.
    EXPECT_EQ(reachedGame(), 3);
}

TEST_F(DialogFixture, EachButtonReportsItsSectionThenPlaysButton) {
    using Shown = std::pair<std::shared_ptr<ModalDialog>, double>;  // a dialog and when it is fully up
    // The second value is when the last button has settled: it starts at 700 here and at 2400 in
    // the completion dialog, and takes 400 to rise.
    const auto pause = [] { auto d = Pause::construct(); d->show(); return Shown{d, 1100}; };
    const auto completed = [] { auto d = Completed::construct(1); d->show(); return Shown{d, 2800}; };
    const struct { std::function<Shown()> make; const char* frame; const char* section; } cases[] = {
        {pause, "big-home", "Home"},         {pause, "big-replay", "Replay"}, {pause, "big-play", "Resume"},
        {completed, "big-home", "Home"}, {completed, "big-replay", "Replay"},
    };
    for (const auto& c : cases) {
        const auto [dialog, upAt] = c.make();
        listen(*dialog);
        rt.advance(upAt);
        sections.clear();
        // Clears the sounds of the opening timeline, so only those of the tap are counted.
        sound.audio().log.clear();
        const auto button = dialog->button(c.section);
        ASSERT_NE(button, nullptr) << c.section;
        const auto* image = dynamic_cast<const engine::SheetImage*>(button.get());
        ASSERT_NE(image, nullptr);
        // Compares the picture on the button with the one its section calls for, which would catch
        // two buttons that had swapped images.
        EXPECT_EQ(image->frameIndex(), Assets::Images::UI::UI().getFrameIndex(c.frame)) << c.section;
        tapAt(centreOf(*button));
        EXPECT_EQ(sections, std::vector<std::string>{c.section});
        EXPECT_EQ(soundsAtDispatch, 0u) << "the sound follows the event";
        EXPECT_EQ(sound.played(), (std::vector<Played>{{"button", static_cast<long long>(rt.now() + 0.5)}}));
        tapAt(centreOf(*button));
        // A choice does not disable the button or close the dialog; that is left to whoever
        // listens.
        EXPECT_EQ(sections.size(), 2u) << "chosen again";
        dialog->removeSelf();
    }
    EXPECT_EQ(reachedGame(), 0);
}

TEST_F(DialogFixture, ATouchCountsWhereItEnds) {
    auto d = Pause::construct();
    listen(*d);
    d->show();
    rt.advance(1200);
    // A touch that begins on the backdrop and ends on a button chooses that button.
    dragBetween({5, 5}, centreOf(*d->replay));
    EXPECT_EQ(sections, std::vector<std::string>{"Replay"});
    dragBetween(centreOf(*d->home), {5, 5});
    dragBetween(centreOf(*d->home), centreOf(*d->title));
    EXPECT_EQ(sections, std::vector<std::string>{"Replay"}) << "ended off the button: nothing chosen";
    // Starts on home and ends on resume: only the button under the release is reported.
    dragBetween(centreOf(*d->home), centreOf(*d->resume));
    EXPECT_EQ(sections, (std::vector<std::string>{"Replay", "Resume"}));
}

TEST_F(DialogFixture, TheSceneMayRemoveTheDialogFromItsHandler) {
    auto d = Pause::construct();
    // The handler removes the dialog while it is still dispatching, so the button code that runs
    // afterwards must cope with a dialog already off the stage.
    d->addEventListener("onButtonSelected", [&d](engine::Event& e) {
        if (e["section"] == "Resume") d->removeSelf();
        return true;
    });
    d->show();
    rt.advance(1200);
    sound.audio().log.clear();
    tapAt(centreOf(*d->resume));
    EXPECT_TRUE(d->isRemoved());
    // The sound comes after the event, yet it is still played, and only once.
    EXPECT_EQ(sound.timesOf("button").size(), 1u);
    // The count is taken as a baseline because the release removes the dialog before its tap is
    // delivered. The next full tap must then add exactly 3.
    const int before = reachedGame();  // the tap that follows the touch finds the game already
    tapAt(centreOf(*d->resume));
    EXPECT_EQ(reachedGame(), before + 3) << "the game is played again";
}

}  // namespace
