// The older kit's celebrations: the smiley's timeline, sound and blocker, the glitter's sixty
// flakes, the spray's thirty stars and the cheer with and without cheer names.
#include <gtest/gtest.h>

#include <map>

#include "AppContext.hpp"
#include "Classes/Fx/Glitter.hpp"
#include "Classes/Fx/Smiley.hpp"
#include "Classes/functions.hpp"
#include "engine/Input.hpp"
#include "kit/kit_fixture.hpp"
#include "kit/kit_sound.hpp"

namespace {

using engine::TouchPhase;
constexpr double kFrame = engine::Clock::kFrameMs;

// Sounds are checked through the log of KitSound, which gives the times at which a file was
// played, so picture and sound can be compared on one clock.
class LegacyEffectsFixture : public kittest::KitFixture {
protected:
    void SetUp() override {
        for (const char* file : {"Assets/Sounds/Counting/smiley.mp3", "Assets/Sounds/aplause.mp3",
                                 "Assets/Sounds/Speech/en/cheer/hooray.mp3", "Assets/Sounds/Speech/de/cheer/super.mp3"})
            sound.addTone(file, 500);
        ctx().sound_controls->prepare_effect({{"smiley", "Assets/Sounds/Counting/smiley.mp3"}, {"aplause", "Assets/Sounds/aplause.mp3"}});
        // Starts each test with an empty log, so that nothing from the preparation counts as a
        // play.
        sound.audio().log.clear();
    }
    // Rounded to the nearest whole millisecond, to compare with the whole numbers of the sound
    // log.
    long long now() const { return static_cast<long long>(rt.now() + 0.5); }
    std::vector<long long> timesOfFile(const std::string& file) const { return sound.timesOf(file); }

    kittest::KitSound sound{rt};
};

TEST_F(LegacyEffectsFixture, TheSmileySoundsAt950SwallowsTapsAndCompletesOnceAtTheLastFade) {
    // Covers the whole screen and is made before the smiley, so it lies beneath it and counts each
    // touch that gets through.
    auto under = engine::newRect(nullptr, 0, 0, run.W(), run.H());
    int reached = 0;
    engine::addTouchListener(*under, [&reached](engine::TouchEvent&) { return ++reached, true; });
    const long long t0 = now();
    auto smiley = Classes::Fx::Smiley::construct();
    std::vector<double> completes;
    smiley->addEventListener("onEffectComplete", [&](engine::Event&) { return completes.push_back(rt.now()), true; });
    // Children count from 1, so the blocker is the rearmost child, behind the smiley's own
    // pictures.
    EXPECT_EQ(smiley->child(1), smiley->blocker);
    for (const auto& p : {smiley->firstRays, smiley->secondRays, smiley->glow}) EXPECT_EQ(p->blendMode, engine::BlendMode::Add);
    EXPECT_NEAR(smiley->smiley->xScale, 0.1, 1e-12);
    // Times since t0, each reached by advancing the difference. The last tap comes 10 ms before
    // the effect ends at 2800, so the blocker is tried almost to the end.
    for (double at : {100.0, 900.0, 2000.0, 2790.0}) {
        rt.advance(at - (rt.now() - t0));
        rt.input().touch(TouchPhase::Began, run.W() / 2, run.H() / 2);
        rt.input().touch(TouchPhase::Ended, run.W() / 2, run.H() / 2);
    }
    EXPECT_EQ(reached, 0) << "taps swallowed for the whole effect";
    EXPECT_TRUE(completes.empty());
    rt.advance(2800 + 2 * kFrame - (rt.now() - t0));
    ASSERT_EQ(completes.size(), 1u);
    EXPECT_NEAR(completes[0] - t0, 2800, kFrame);
    EXPECT_EQ(timesOfFile("Assets/Sounds/Counting/smiley.mp3"), std::vector<long long>{t0 + 950})
        << "200 ms after the smiley reached full size";
    EXPECT_NEAR(smiley->alpha(), 0, 1e-9);
    // A long wait after the end, to show that the event does not come a second time.
    rt.advance(3000);
    EXPECT_EQ(completes.size(), 1u);
    // The faded smiley is taken away by the test; the touch that follows now reaches the
    // rectangle, so no blocker is left behind.
    smiley->removeSelf();
    rt.input().touch(TouchPhase::Began, 5, 5);
    EXPECT_EQ(reached, 1);
}

TEST_F(LegacyEffectsFixture, GlitterAddsSixtyFlakesOverTwentyFramesEachGone2000MsAfterItCame) {
    auto group = engine::newGroup();
    Classes::Fx::Glitter::generateGlitterFoam(*group, 200, 300);
    std::map<const engine::DisplayObject*, double> came, went;
    // Holding the flakes here keeps them readable after their removal, and keeps an address from
    // being used again, which would mix up the two maps keyed by pointer.
    std::vector<std::shared_ptr<engine::DisplayObject>> flakes;
    // The run has to cover the twenty frames of arrivals and the 2000 ms life of the last flake,
    // or some flakes would have no time in `went`.
    for (int frame = 0; frame < 200; ++frame) {
        rt.advance(kFrame);
        // Both times are read once a frame, after the advance, so a life can be off by up to one
        // frame; the check below allows for that.
        for (const auto& c : group->children())
            if (!came.count(c.get())) came[c.get()] = rt.now(), flakes.push_back(c);
        for (const auto& f : flakes)
            if (f->isRemoved() && !went.count(f.get())) went[f.get()] = rt.now();
    }
    ASSERT_EQ(flakes.size(), 60u);
    ASSERT_EQ(went.size(), 60u);
    for (const auto& f : flakes) {
        EXPECT_NEAR(went[f.get()] - came[f.get()], 2000, kFrame + 1e-6);
        EXPECT_EQ(f->blendMode, engine::BlendMode::Add);
        EXPECT_NEAR(f->yScale, 0.8 * f->xScale, 1e-12);
    }
    // Twenty frames of arrivals lie 19 intervals apart from first to last. Sixty flakes over them
    // make three a frame on average.
    double first = 1e18, last = 0;
    for (const auto& [f, t] : came) first = std::min(first, t), last = std::max(last, t);
    EXPECT_NEAR(last - first, 19 * kFrame, 1e-6) << "a timer shorter than a frame fires once a frame";
}

TEST_F(LegacyEffectsFixture, TheSprayThrowsThirtyStarsIntoANewGroupThatStays) {
    auto group = engine::newGroup();
    Classes::functions::SprayStyleEmitter(100, 100, *group);
    ASSERT_EQ(group->numChildren(), 1);
    // The emitter does not put its stars into the group it is given but into a new child of it, so
    // that child is the one to count.
    auto* spray = static_cast<engine::Group*>(group->child(1).get());
    // The highest count seen in any of the twelve frames. A peak of 30 means that all the stars
    // are in the air together, the first still there when the last arrives.
    int most = 0;
    for (int frame = 0; frame < 12; ++frame) {
        rt.advance(kFrame);
        most = std::max(most, spray->numChildren());
    }
    EXPECT_EQ(most, 30);
    rt.advance(1000);
    EXPECT_EQ(spray->numChildren(), 0);
    EXPECT_EQ(group->numChildren(), 1) << "the spray's group stays, empty";
}

TEST_F(LegacyEffectsFixture, ACheerOfTheSelectedLanguageThenApplauseOrApplauseAlone) {
    auto& s = *ctx().sound_controls;
    // No source of cheer names has been set yet, so this call covers the branch that plays the
    // applause alone. It has to come before the cases, which set one.
    Classes::functions::play_cheer();
    rt.advance(2000);
    EXPECT_FALSE(s.isRegistered("cheer")) << "nothing given: nothing registered";
    EXPECT_EQ(timesOfFile("Assets/Sounds/aplause.mp3").size(), 1u);

    // Language and name both change from case to case, so the file that is played shows that the
    // folder follows the selected language.
    const struct { const char* language; std::vector<std::string> names; const char* file; } cases[] = {
        {"en", {"hooray"}, "Assets/Sounds/Speech/en/cheer/hooray.mp3"},
        {"de", {"super"}, "Assets/Sounds/Speech/de/cheer/super.mp3"},
    };
    for (const auto& c : cases) {
        // The log is emptied for each case; otherwise the applause of the earlier calls would be
        // counted again.
        sound.audio().log.clear();
        ctx().legacy.GSelectedLanguage = c.language;
        // The names are copied into the function, so it does not depend on the loop's variable.
        ctx().legacy.get_random_cheer = [names = c.names] { return std::optional<std::vector<std::string>>(names); };
        const long long t0 = now();
        Classes::functions::play_cheer();
        rt.advance(2000);
        EXPECT_TRUE(s.isRegistered("cheer"));
        const auto cheer = timesOfFile(c.file), applause = timesOfFile("Assets/Sounds/aplause.mp3");
        ASSERT_EQ(cheer.size(), 1u) << c.language;
        ASSERT_EQ(applause.size(), 1u) << c.language;
        // The cheer starts in the call itself, with no frame in between. The applause must wait
        // for the 500 ms tone to end, and 2000 ms leave room for both.
        EXPECT_EQ(cheer[0], t0);
        EXPECT_GE(applause[0], t0 + 500) << "applause after the cheer";
    }
}

}  // namespace
