/*
 * Drives the runtime without a renderer, through step() and advance(), and checks what can be seen
 * from outside: frame counts, clock, object positions, folders and the order of callbacks.
 * Services, timers, tweens and listeners append names to a vector owned by the test, and that
 * sequence is then compared as a whole. Such a vector has to be declared before the runtime when
 * services write to it, because they note their shutdown while the runtime is being destroyed.
 * Constructing a runtime also makes it the current one, so the tests keep theirs in local scopes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "AllocationCounter.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "engine/Storage.hpp"
#include "engine/Value.hpp"

namespace {

using namespace engine;
namespace fs = std::filesystem;

// A service that notes each step under its own name.
class Recorder : public Service {
public:
    // Holds a reference to the list, not a copy, so the list must outlive the service.
    Recorder(std::vector<std::string>& out, std::string name) : out_(out), name_(std::move(name)) {}
    void step(double) override { out_.push_back(name_); }
    void shutdown() override { out_.push_back(name_ + " shutdown"); }

private:
    std::vector<std::string>& out_;
    std::string name_;
};
// The runtime keeps one service per type, so two plain Recorders would replace each other. Each N
// makes a distinct type with the same behaviour.
template <int N>
struct RecorderOf : Recorder {
    using Recorder::Recorder;
};

TEST(RuntimeFrames, AdvanceStepsWholeFramesAndKeepsTheFraction) {
    struct Case { const char* what; std::vector<double> calls; std::uint64_t frames; };
    // A frame lasts 1000 / 60 = 16.67 ms. For 25 twice, the first call runs one frame and leaves
    // 8.33 ms; with the next 25 that makes 33.3 ms, two more frames. A call of 1 ms on a fresh
    // runtime runs a whole frame, which puts the world 15.67 ms ahead, so further calls run
    // nothing until the asked time has caught up.
    const Case cases[] = {
        {"a second, three times", {1000, 1000, 1000}, 180},
        {"one frame's length", {1000.0 / 60}, 1},
        {"a frame and a half, twice", {25, 25}, 3},
        {"the fraction is carried", {340, 20}, 21},
        {"a short advance still steps", {1}, 1},
        {"but not again while the world is ahead", {1, 1, 1}, 1},
        {"1003 ms in all", {1, 1, 1, 1000}, 60},
        {"nothing", {0}, 0},
        {"negative time", {-50}, 0},
        {"9996 ms in 7 ms bites", std::vector<double>(1428, 7), 600},
    };
    for (const auto& c : cases) {
        Runtime r;
        double asked = 0;
        for (double ms : c.calls) {
            r.advance(ms);
            // Negative time counts as zero, in step with the runtime, which neither runs nor goes
            // back for it.
            asked += std::max(ms, 0.0);
            // Checked after each call and not just at the end, so a drift that later cancels out
            // would still be found.
            ASSERT_LT(std::abs(r.now() - asked), Clock::kFrameMs) << c.what << ": the clock stays within a frame";
        }
        EXPECT_EQ(r.frameCount(), c.frames) << c.what;
        EXPECT_NEAR(r.now(), c.frames * Clock::kFrameMs, 1e-6) << c.what;
    }
}

TEST(RuntimeFrames, PhasesRunInFrameOrder) {
    std::vector<std::string> order;  // outlives the runtime: services note their shutdown
    Runtime r;
    // Added out of order: the frame sorts them by phase and keeps the order within one.
    r.addService(FramePhase::Render, std::make_unique<RecorderOf<1>>(order, "render"));
    r.addService(FramePhase::Physics, std::make_unique<RecorderOf<2>>(order, "physics"));
    r.addService(FramePhase::Input, std::make_unique<RecorderOf<3>>(order, "input"));
    r.addService(FramePhase::Audio, std::make_unique<RecorderOf<4>>(order, "audio"));
    r.addService(FramePhase::Physics, std::make_unique<RecorderOf<5>>(order, "physics 2"));
    // A delay of 0 is due in the very next frame, so one step is enough to hear both timers.
    r.timers().performWithDelay(0, [&](TimerEvent&) { order.push_back("timer"); });
    r.systemTimers().performWithDelay(0, [&](TimerEvent&) { order.push_back("system timer"); });
    // One millisecond is shorter than a frame, so these tweens complete within the single step.
    // The name is captured by value because the parameter is gone when the callback runs.
    auto waitFor = [&](const char* name) {
        TweenOptions o;
        o.time = 1;
        o.onComplete = [&order, name] { order.push_back(name); };
        return o;
    };
    // Started before the app's tween yet expected after it: the order between the two managers is
    // fixed by the frame, not by who was first.
    r.systemTweens().wait(waitFor("system tween"));
    r.tweens().wait(waitFor("tween"));
    r.addFrameListener([&](double) { order.push_back("frame"); });
    r.step();
    EXPECT_EQ(order, (std::vector<std::string>{"input", "timer", "system timer", "tween", "system tween", "frame",
                                               "physics", "physics 2", "audio", "render"}));
}

TEST(RuntimeFrames, FrameListenersMayComeAndGoDuringACall) {
    Runtime r;
    std::vector<std::string> heard;
    // The ids are captured by reference because they are only known once addFrameListener has
    // returned, after the lambda was made.
    ListenerId self = 0, next = 0;
    self = r.addFrameListener([&](double now) {
        heard.push_back("first " + std::to_string(static_cast<int>(now)));
        r.removeFrameListener(self);
        // Removal takes effect at once: "next" is due later in this same frame and is never heard.
        r.removeFrameListener(next);
        // Addition waits: a listener added during the call is first heard in the following frame.
        // The time 16.67 is cut to 16 in the note.
        r.addFrameListener([&](double) { heard.push_back("added"); });
    });
    next = r.addFrameListener([&](double) { heard.push_back("next"); });
    r.step();
    r.step();
    EXPECT_EQ(heard, (std::vector<std::string>{"first 16", "added"}));
}

TEST(RuntimeFrames, IdleStepAllocatesNothing) {
    Runtime r;
    // One step before counting keeps any first-frame setup out of the measurement.
    r.step();
    {
        engine::test::AllocationCounter allocations;
        for (int i = 0; i < 120; ++i) r.step();
        EXPECT_EQ(allocations.count(), 0u) << "no services, nothing running";
    }
    // Running work that neither starts nor ends allocates nothing either.
    auto g = newGroup();
    TweenOptions o;
    // 120 frames are 2000 ms, so neither tween ends while allocations are counted.
    o.time = 100000;
    o.set("x", 100);
    r.tweens().to(g, o);
    r.systemTweens().to(g, o);
    // A count of 0 repeats without end. At 50 ms the timer fires many times in the measured two
    // seconds, so the repeat itself is covered too.
    r.timers().performWithDelay(50, [](TimerEvent&) {}, 0);
    r.addFrameListener([](double) {});
    r.step();
    engine::test::AllocationCounter allocations;
    for (int i = 0; i < 120; ++i) r.step();
    EXPECT_EQ(allocations.count(), 0u);
}

TEST(RuntimeManagers, AppCancelAndPauseAllSpareThePlatformsOwn) {
    Runtime r;
    auto g = newGroup();
    std::vector<std::string> fired;
    auto note = [&](const char* who) { return [&fired, who](TimerEvent&) { fired.push_back(who); }; };
    r.timers().performWithDelay(100, note("app"), 0);
    r.systemTimers().performWithDelay(100, note("system"), 0);
    TweenOptions o;
    o.time = 1000;
    // set() is applied to a copy, so the shared options do not carry "x" over into the system
    // tween.
    r.tweens().to(g, TweenOptions(o).set("x", 100));
    r.systemTweens().to(g, TweenOptions(o).set("y", 100));
    r.tweens().pauseAll();
    r.timers().pauseAll();
    r.advance(500);
    // The first 500 ms test the pause and the second 500 the cancel. The app's timer and tween
    // thus never move, while the system timer fires at every 100 ms of the 1000, ten times, and
    // its tween reaches 100.
    r.tweens().cancelAll();
    r.timers().cancelAll();
    r.advance(500);
    EXPECT_EQ(std::count(fired.begin(), fired.end(), "app"), 0);
    EXPECT_EQ(std::count(fired.begin(), fired.end(), "system"), 10);
    EXPECT_EQ(g->x, 0);
    EXPECT_EQ(g->y, 100);
}

TEST(RuntimeServices, OnePerTypeFoundByTypeAndShutDown) {
    std::vector<std::string> log;
    {
        Runtime r;
        EXPECT_EQ(r.service<RecorderOf<1>>(), nullptr);
        auto& a = r.addService(FramePhase::Audio, std::make_unique<RecorderOf<1>>(log, "a"));
        EXPECT_EQ(r.service<RecorderOf<1>>(), &a);
        // The replaced service is shut down during this call, which is why "a shutdown" comes
        // first in the log, before any step. The reference to it must not be used from here on.
        r.addService(FramePhase::Audio, std::make_unique<RecorderOf<1>>(log, "a2"));  // replaces a
        r.addService(FramePhase::Render, std::make_unique<RecorderOf<2>>(log, "b"));
        r.step();
        // Shutdown is noted straight away, between the two steps, and the second step then reaches
        // only "a2". Leaving the scope shuts that one down as well.
        r.removeService<RecorderOf<2>>();
        r.step();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"a shutdown", "a2", "b", "b shutdown", "a2", "a2 shutdown"}));
}

// Removes itself from the runtime in the middle of its own step.
class SelfRemover : public Service {
public:
    // The service keeps a reference to the runtime that owns it, which is valid for as long as the
    // service itself is.
    explicit SelfRemover(Runtime& r) : r_(r) {}
    void step(double) override {
        r_.removeService<SelfRemover>();
        ++steps;  // still alive here: the runtime frees it after the frame
    }
    Runtime& r_;
    int steps = 0;
};

TEST(RuntimeServices, AServiceMayRemoveItselfWhileStepping) {
    Runtime r;
    r.addService(FramePhase::Physics, std::make_unique<SelfRemover>(r));
    // The first step removes the service while the runtime is walking its list; the second shows
    // that the frame still works with it gone.
    r.step();
    r.step();
    EXPECT_EQ(r.service<SelfRemover>(), nullptr);
}

TEST(RuntimeCurrent, ARuntimeRestoresThePreviousOneWhenDestroyed) {
    EXPECT_EQ(Runtime::current(), nullptr);
    auto outer = std::make_unique<Runtime>();
    auto middle = std::make_unique<Runtime>();
    {
        Runtime inner;
        EXPECT_EQ(Runtime::current(), &inner);
        EXPECT_EQ(&rt(), &inner);
    }
    EXPECT_EQ(Runtime::current(), middle.get());
    auto last = std::make_unique<Runtime>();
    // Destroying a runtime that is not the current one leaves the current one alone, but it must
    // also drop out of the chain: when "last" goes, the one restored is "outer" and not the
    // destroyed "middle".
    middle.reset();  // out of order
    EXPECT_EQ(Runtime::current(), last.get());
    last.reset();
    EXPECT_EQ(Runtime::current(), outer.get());
    outer.reset();
    EXPECT_EQ(Runtime::current(), nullptr);
}

TEST(RuntimeFolders, FreshDataAndTempFoldersGoWithTheRuntime) {
    // The paths are copied out because they are needed after the runtime, and its folder settings,
    // are gone.
    std::string data, temp;
    {
        Runtime r;
        data = r.system().folders.data;
        temp = r.system().folders.temp;
        EXPECT_TRUE(fs::is_directory(data));
        EXPECT_TRUE(fs::is_directory(temp));
        EXPECT_NE(data, temp);
        r.preferences().save({{"run_count", 1}});
        EXPECT_EQ(r.preferences().path(), data + "/preferences.json");
        EXPECT_TRUE(fs::exists(data + "/preferences.json"));
    }
    // With no folders configured the runtime made these itself, and it deletes them with their
    // contents, the saved preferences included.
    EXPECT_FALSE(fs::exists(data));
    EXPECT_FALSE(fs::exists(temp));
}

TEST(RuntimeFolders, GivenFoldersAreMadeAndKept) {
    std::string base = (fs::temp_directory_path() / "runtime-folders-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so it needs the string's writable buffer, and base
    // holds the real path afterwards.
    ASSERT_NE(::mkdtemp(base.data()), nullptr);
    RuntimeConfig cfg;
    cfg.folders = {base + "/res", base + "/data/deep", base + "/tmp"};
    {
        Runtime r(cfg);
        r.preferences().save({{"bgSound", 2}});
        EXPECT_EQ(r.system().folders.resource, base + "/res");
    }
    {
        // The first runtime has been destroyed by now, so the value can only come from the file it
        // left in the given data folder.
        Runtime again(cfg);
        EXPECT_EQ(again.preferences().get("bgSound"), Value(2)) << "a second start reads the first one's values";
    }
    EXPECT_TRUE(fs::is_directory(base + "/tmp"));
    // Folders named in the configuration outlive the runtime, so the test clears up after itself.
    fs::remove_all(base);
}

TEST(RuntimeFolders, ResourceFolderFromConfigThenEnvironmentThenBuild) {
    const char* saved = std::getenv("MINIGAMES_ASSET_DIR");
    // Copied because the pointer from getenv may stop being valid once the environment is changed
    // below. Afterwards only its being null or not is used.
    const std::string keep = saved ? saved : "";
    ::unsetenv("MINIGAMES_ASSET_DIR");
    // With neither configuration nor environment set, the folder is the macro of the same name,
    // fixed at build time.
    EXPECT_EQ(Runtime().system().folders.resource, MINIGAMES_ASSET_DIR);
    ::setenv("MINIGAMES_ASSET_DIR", "/from/env", 1);
    EXPECT_EQ(Runtime().system().folders.resource, "/from/env");
    RuntimeConfig cfg;
    cfg.folders.resource = "/from/config";
    // The environment still says "/from/env" here, so the result shows that the configuration goes
    // first.
    EXPECT_EQ(Runtime(cfg).system().folders.resource, "/from/config");
    // The environment is shared by the whole process, so later tests need it back as it was, unset
    // included.
    if (saved) ::setenv("MINIGAMES_ASSET_DIR", keep.c_str(), 1); else ::unsetenv("MINIGAMES_ASSET_DIR");
}

TEST(RuntimeContent, LetterBoxFitsTheDeclaredArea) {
    struct Case { int pw, ph; double dw, dh; double scale, w, h; };
    // The scale is the smaller of the two ratios. For 640 x 960 over 244 x 730 these are 2.62 and
    // 1.32, so height decides and the width grows to 640 / 1.315 = 486.7. For 540 x 960 over 486.4
    // x 827 they are 1.11 and 1.16, so width decides and the height grows to about 865.
    const Case cases[] = {
        {540, 960, 486.4, 827, 540 / 486.4, 486.4, 960 / (540 / 486.4)},
        {640, 960, 244, 730, 960 / 730.0, 640 / (960 / 730.0), 730},  // W about 486.7
        {768, 1024, 547, 710.4, 768 / 547.0, 547, 1024 / (768 / 547.0)},
        {360, 780, 486.4, 1022, 360 / 486.4, 486.4, 780 / (360 / 486.4)},
    };
    for (const auto& c : cases) {
        RuntimeConfig cfg;
        cfg.pixelWidth = c.pw;
        cfg.pixelHeight = c.ph;
        Runtime r(cfg);
        EXPECT_EQ(r.content().width, c.pw) << "before: the pixel size";
        EXPECT_EQ(r.content().scale, 1);
        r.setContentArea(c.dw, c.dh);
        EXPECT_DOUBLE_EQ(r.content().scale, c.scale) << c.pw << "x" << c.ph;
        EXPECT_DOUBLE_EQ(r.content().width, c.w) << c.pw << "x" << c.ph;
        EXPECT_DOUBLE_EQ(r.content().height, c.h) << c.pw << "x" << c.ph;
        // The first case, at 1.11, is just over the limit of 1.1; the last, at 0.74, is under it.
        EXPECT_EQ(r.useHdPictures(), c.scale >= 1.1) << c.pw << "x" << c.ph;
    }
    Runtime r;
    LogCapture log;
    // A zero or negative side is refused: each call logs one line, and the content keeps the
    // default pixel width of 540.
    r.setContentArea(0, 500);
    r.setContentArea(300, -1);
    EXPECT_EQ(r.content().width, 540);
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST(RuntimeRemoval, RemovingAnObjectCancelsWhatTargetsIt) {
    Runtime r;
    auto doomed = newGroup();
    auto child = newGroup(doomed.get());
    auto bystander = newGroup();
    std::vector<std::string> heard;
    auto tween = [&](const std::shared_ptr<Group>& g, TweenManager& m, const char* name) {
        TweenOptions o;
        o.time = 1000;
        o.set("x", 10);
        o.onCancel = [&heard, name] { heard.push_back(name); };
        m.to(g, o);
    };
    tween(child, r.tweens(), "app tween");
    tween(child, r.systemTweens(), "system tween");
    tween(bystander, r.tweens(), "bystander tween");
    auto timer = r.timers().performWithDelay(100, [&](TimerEvent&) { heard.push_back("fired"); }, 0, child);
    r.timers().setOnCancel(timer, [&] { heard.push_back("timer"); });
    auto sysTimer = r.systemTimers().performWithDelay(100, [&](TimerEvent&) { heard.push_back("fired"); }, 0, doomed);
    r.systemTimers().setOnCancel(sysTimer, [&] { heard.push_back("system timer"); });
    auto observer = r.addRemovalObserver([&](DisplayObject& o) { heard.push_back(o.identity() == child->identity() ? "child" : "group"); });
    doomed->removeSelf();
    // Children go before their parent. For each object its work is cancelled first, app before
    // system, and the observer hears of the object after that. So the child's four entries come
    // before the system timer that targets the group.
    EXPECT_EQ(heard, (std::vector<std::string>{"app tween", "system tween", "timer", "child", "system timer", "group"}));
    r.removeRemovalObserver(observer);
    // Runs past the time when the cancelled timers would have fired; the count staying at 6 shows
    // that none did.
    r.advance(1000);
    EXPECT_EQ(heard.size(), 6u);
    EXPECT_EQ(bystander->x, 10) << "others run on";
}

TEST(RuntimeRandom, SeededFromTheConfig) {
    auto draws = [](std::uint64_t seed) {
        RuntimeConfig cfg;
        cfg.seed = seed;
        Runtime r(cfg);
        std::vector<long long> out;
        for (int i = 0; i < 8; ++i) out.push_back(r.random().range(1, 1000));
        return out;
    };
    // A fresh runtime is made for each call, so equal sequences come from the seed and not from
    // shared state. The seeds are fixed, so the outcome is the same on every run.
    EXPECT_EQ(draws(7), draws(7));
    EXPECT_NE(draws(7), draws(8));
}

TEST(RuntimeClock, WallClockFollowsTheSimulatedClock) {
    Runtime r;
    r.clock().setWallStart(1'800'000'000);
    r.advance(2500);
    // 2500 ms are 2.5 s, and the wall clock gives whole seconds rounded down: the start plus 2.
    EXPECT_EQ(r.clock().wallSeconds(), 1'800'000'002);
}

}  // namespace
