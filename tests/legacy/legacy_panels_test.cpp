// The older kit's pause and game-over panels: their layout, their timelines heard through the
// virtual audio backend for every count of stars, the backdrop that swallows what reaches the
// game, buttons dead until they rise, and one onButtonSelected per press before "button".
#include <gtest/gtest.h>

#include "Classes/_____OLD___Games/PanelGameOver.hpp"
#include "Classes/_____OLD___Games/PanelPause.hpp"
#include "engine/Input.hpp"
#include "kit/kit_fixture.hpp"
#include "kit/kit_sound.hpp"

namespace {

namespace GameOver = Classes::old_games::PanelGameOver;
namespace Pause = Classes::old_games::PanelPause;
using Classes::old_games::PanelParts::Panel;
using engine::TouchPhase;
using kittest::Played;

// A full-screen rectangle plays the game beneath the panels and counts what reaches it, while the
// sound log tells what was played and when. Panels are built after the rectangle, so they lie on
// top of it.
class LegacyPanelFixture : public kittest::KitFixture {
protected:
    void SetUp() override {
        game = engine::newRect(nullptr, 0, 0, run.W(), run.H());
        // The comma operator counts the event and then returns true, which marks it as handled.
        engine::addTouchListener(*game, [this](engine::TouchEvent&) { return ++gameTouches, true; });
        engine::addTapListener(*game, [this](engine::TapEvent&) { return ++gameTouches, true; });
    }
    void tapAt(engine::Vec2 p) {
        rt.input().touch(TouchPhase::Began, p.x, p.y);
        rt.input().touch(TouchPhase::Ended, p.x, p.y);
    }
    static engine::Vec2 centreOf(const engine::DisplayObject& obj) {
        const engine::Bounds b = obj.contentBounds();
        return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    }
    // Notes the section and how many sounds had been played when the event came, which lets a test
    // tell whether the event or the button's sound was first.
    void listen(Panel& panel) {
        panel.addEventListener("onButtonSelected", [this](engine::Event& e) {
            sections.push_back(e["section"].get<std::string>());
            soundsAtDispatch = sound.played().size();
            return true;
        });
    }
    // Adding 0.5 before the cast rounds to the nearest millisecond: 16.67 gives 17, not 16.
    long long now() const { return static_cast<long long>(rt.now() + 0.5); }

    kittest::KitSound sound{rt};
    std::shared_ptr<engine::Rect> game;
    int gameTouches = 0;
    std::vector<std::string> sections;
    std::size_t soundsAtDispatch = 0;
};

TEST_F(LegacyPanelFixture, BothPanelsStandTransparentOverABackdropWithTheDinosaurOverTheirTop) {
    const std::shared_ptr<Panel> panels[] = {Pause::construct(), GameOver::construct(2)};
    const double downFactors[] = {0.6, 0.8};
    for (int i = 0; i < 2; ++i) {
        const Panel& p = *panels[i];
        EXPECT_EQ(p.alpha(), 0);
        // Child 1 is the rearmost, so the backdrop is drawn behind the content.
        EXPECT_EQ(p.child(1), p.backdrop);
        EXPECT_EQ(p.backdrop->alpha(), 0.8);
        EXPECT_EQ(p.backdrop->fillColor(), (engine::Color{0, 0, 0, 0.8f}));
        EXPECT_TRUE(p.backdrop->isHitTestable);
        EXPECT_NEAR(p.panel->xScale, 1.25, 1e-12);
        EXPECT_NEAR(p.dino->x, p.panel->width() * 1.25 / 2, 1e-9) << "centred across the panel";
        EXPECT_LT(p.dino->y, 0) << "above the panel's top edge";
        const engine::Bounds b = p.content->contentBounds();
        EXPECT_NEAR(b.xMin + b.xMax, run.W(), 1e-6) << "centred across the screen";
        // The content sits at a fraction of the height left free. With 960 of screen and 500 of
        // content, 460 is free, so Pause sits at 276 and GameOver at 368.
        EXPECT_NEAR(p.content->y, downFactors[i] * (run.H() - (b.yMax - b.yMin)), 1e-6);
        for (const char* s : {"Home", "Replay"}) EXPECT_NE(p.button(s), nullptr) << s;
    }
    EXPECT_NE(panels[0]->button("Resume"), nullptr);
    EXPECT_NE(panels[1]->button("Next"), nullptr);
}

TEST_F(LegacyPanelFixture, TheStarPlacesTiltTheOuterTwoAndRestWithTheSecondStarCentre80BelowTheTop) {
    auto p = GameOver::construct(3);
    const double tilts[] = {-15, 0, 15};
    for (int i = 0; i < 3; ++i) {
        const auto& place = p->places[i];
        EXPECT_NEAR(place.group->xScale, 1.25, 1e-12);
        for (const auto& image : {place.empty, place.full, place.glow}) EXPECT_EQ(image->rotation, tilts[i]) << i;
        EXPECT_EQ(place.full->alpha(), 0);
        EXPECT_EQ(place.glow->alpha(), 0);
        EXPECT_EQ(place.glow->blendMode, engine::BlendMode::Add);
        EXPECT_EQ(place.group->y, i == 1 ? 0 : 10);
    }
    // Neighbouring stars are one scaled width plus 25 apart: an image 100 wide gives 125 + 25 =
    // 150.
    EXPECT_NEAR(p->places[1].group->x - p->places[0].group->x, p->places[0].empty->width() * 1.25 + 25, 1e-9);
    EXPECT_EQ(p->starRow->y, 80);
    EXPECT_EQ(p->buttonRow->y, 200);
    EXPECT_NEAR(p->buttonRow->x, p->starRow->x + 10, 1e-12);
}

TEST_F(LegacyPanelFixture, GameOverTimelineHeardForEachCountOfStars) {
    const struct { int given, shown; } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {-2, 0}, {7, 3}};
    for (const auto& c : cases) {
        sound.audio().log.clear();
        // The clock runs on from case to case, so the expected times are counted from here.
        const long long t0 = now();
        auto p = GameOver::construct(c.given);
        EXPECT_EQ(p->stars, c.shown) << "outside 0..3: the nearer end";
        p->show();
        ASSERT_NE(p->confetti, nullptr);
        EXPECT_EQ(p->child(p->numChildren()), p->confetti) << "confetti in front of the content";
        EXPECT_EQ(p->confetti->numChildren(), 8);
        // 3200 leaves 600 ms after the last button sounds at 2600, time for the fades to finish.
        rt.advance(3200);
        std::vector<Played> want{{"endPanel", t0}};
        // Two stars give 1200 and 1400. The button times do not depend on the count, so fewer
        // stars do not bring 2200, 2400 and 2600 forward.
        for (int i = 1; i <= c.shown; ++i) want.push_back({"star", t0 + 1000 + 200 * i});
        for (int k = 0; k < 3; ++k) want.push_back({"button-appearing", t0 + 2200 + 200 * k});
        EXPECT_EQ(sound.played(), want) << c.given << " stars";
        EXPECT_NEAR(p->alpha(), 1, 1e-9);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(p->places[i].full->alpha(), i < c.shown ? 1 : 0, 1e-9) << c.given << " place " << i;
            EXPECT_NEAR(p->places[i].glow->alpha(), 0, 1e-9);
        }
        p->removeSelf();
    }
}

TEST_F(LegacyPanelFixture, PauseTimelineHeardWithNoSoundOfItsOwn) {
    const long long t0 = now();
    auto p = Pause::construct();
    p->show();
    rt.advance(1200);
    // The list is compared whole, so an extra sound, such as one for the panel's opening, would
    // fail as well.
    EXPECT_EQ(sound.played(), (std::vector<Played>{{"button-appearing", t0 + 400}, {"button-appearing", t0 + 550},
                                                   {"button-appearing", t0 + 700}}));
    for (const char* s : {"Home", "Replay", "Resume"}) {
        EXPECT_NEAR(p->button(s)->alpha(), 1, 1e-9) << s;
        EXPECT_NEAR(p->button(s)->y, 0, 1e-9) << s;
    }
}

// Each button is tapped just before it starts to rise (swallowed by the backdrop) and once it
// has risen (one section, then "button").
TEST_F(LegacyPanelFixture, ButtonsAreDeadUntilTheyRiseAndEachPressReportsOnceThenSounds) {
    // make builds a fresh panel for each button, so that each rise is met from the start of the
    // timeline. The numbers are milliseconds after show().
    struct Case {
        std::function<std::shared_ptr<Panel>()> make;
        std::vector<std::pair<std::string, double>> rises;
    };
    const Case cases[] = {
        {[] { return std::static_pointer_cast<Panel>(Pause::construct()); },
         {{"Home", 400}, {"Replay", 550}, {"Resume", 700}}},
        {[] { return std::static_pointer_cast<Panel>(GameOver::construct(1)); },
         {{"Home", 2200}, {"Replay", 2400}, {"Next", 2600}}},
    };
    for (const auto& c : cases) {
        for (const auto& [section, rise] : c.rises) {
            auto p = c.make();
            listen(*p);
            p->show();
            sections.clear();
            // Stops two frames before the rise, close enough to catch a button that wakes early.
            rt.advance(rise - 2 * engine::Clock::kFrameMs);
            tapAt(centreOf(*p->button(section)));
            EXPECT_TRUE(sections.empty()) << section << ": not yet risen";
            // This carries the clock well past the rise. The button's centre is then measured
            // again, since rising may have moved it.
            rt.advance(600);
            // Clearing the log drops the button-appearing sounds, so soundsAtDispatch is 0 when
            // the event comes before the press's own sound.
            sound.audio().log.clear();
            tapAt(centreOf(*p->button(section)));
            ASSERT_EQ(sections, std::vector<std::string>{section});
            EXPECT_EQ(soundsAtDispatch, 0u) << "the section is sent before the sound";
            EXPECT_EQ(sound.timesOf("button").size(), 1u);
            p->removeSelf();
        }
    }
    // Covers twelve taps: six panels, each tapped once too early and once in time.
    EXPECT_EQ(gameTouches, 0) << "nothing reached the game beneath";
}

TEST_F(LegacyPanelFixture, ThePressedPictureShowsWhileTheFingerIsDown) {
    auto p = Pause::construct();
    p->show();
    // Resume starts to rise at 700, so by 1200 it takes touches.
    rt.advance(1200);
    auto resume = p->button("Resume");
    const engine::Vec2 at = centreOf(*resume);
    rt.input().touch(TouchPhase::Began, at.x, at.y);
    EXPECT_TRUE(resume->on->isVisible);
    EXPECT_FALSE(resume->off->isVisible);
    rt.input().touch(TouchPhase::Ended, at.x, at.y);
    EXPECT_TRUE(resume->off->isVisible);
}

TEST_F(LegacyPanelFixture, TheBackdropSwallowsTouchesFromTheMomentThePanelIsInserted) {
    auto p = GameOver::construct(3);
    // Tapped before show(), while the panel's alpha is still 0: the backdrop is hit-testable, so
    // it has to take touches even when it cannot be seen.
    tapAt({5, 5});
    p->show();
    rt.advance(100);
    tapAt({run.W() - 5, run.H() - 5});
    EXPECT_EQ(gameTouches, 0);
    p->removeSelf();
    tapAt({5, 5});
    // One tap can be counted more than once, by the touch listener for its phases and by the tap
    // listener, so the check asks just for more than zero.
    EXPECT_GT(gameTouches, 0);
}

}  // namespace
