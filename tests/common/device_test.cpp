// Device flags from the model name, the screen and the environment.
#include <gtest/gtest.h>

#include "common/comp_device.hpp"
#include "common_fixture.hpp"

namespace {

namespace dev = common::comp_device;

// The order of the fields matters, as the table fills them by position. In its rows a model is
// either Apple or Android, and an Android one is Google when it is neither Kindle nor Nook.
struct Expect { bool apple, iPad, android, google, kindle, nook; };

TEST(DeviceFlags, FromTheModelName) {
    const std::pair<const char*, Expect> cases[] = {
        {"iPhone12,1", {true, false, false, false, false, false}},
        {"iPad8,1", {true, true, false, false, false, false}},
        {"iPod touch", {true, false, false, false, false, false}},
        {"KFTT", {false, false, true, false, true, false}},
        {"Kindle Fire", {false, false, true, false, true, false}},
        {"WFJWI", {false, false, true, false, true, false}},
        {"Nook HD", {false, false, true, false, false, true}},
        {"BNRV200", {false, false, true, false, false, true}},
        {"ipad", {false, false, true, true, false, false}},  // the tests are case-sensitive
        {"kftt", {false, false, true, true, false, false}},
        {"nook", {false, false, true, true, false, false}},
        {"Kindle", {false, false, true, true, false, false}},
        {"Pixel 7", {false, false, true, true, false, false}},
        {"desktop", {false, false, true, true, false, false}},
        {"", {false, false, true, true, false, false}},
    };
    for (const auto& [model, e] : cases) {
        // Screen, simulator and effects arguments stay the same for each row, so only the model
        // name can change the flags.
        const dev::Flags f = dev::flagsFor(model, 1080, 1920, false, true);
        EXPECT_EQ(f.isApple, e.apple) << model;
        EXPECT_EQ(f.is_iPad, e.iPad) << model;
        EXPECT_EQ(f.isAndroid, e.android) << model;
        EXPECT_EQ(f.isGoogle, e.google) << model;
        EXPECT_EQ(f.isKindleFire, e.kindle) << model;
        EXPECT_EQ(f.isNook, e.nook) << model;
    }
}

TEST(DeviceFlags, TallAboveOneAndAHalfAndTheSimulatorAndEffects) {
    // The ratio is height over width and the limit itself is excluded: 1500 / 1000 = 1.5 fails,
    // 1920 / 1080 = 1.78 passes.
    EXPECT_FALSE(dev::flagsFor("x", 1000, 1500, false, true).isTall) << "exactly 1.5 is not tall";
    EXPECT_TRUE(dev::flagsFor("x", 1080, 1920, false, true).isTall);
    // Being a simulator does not hide the model: the name still makes it Apple.
    const dev::Flags sim = dev::flagsFor("iPhone", 540, 960, true, false);
    EXPECT_TRUE(sim.isSimulator);
    EXPECT_TRUE(sim.isApple);
    EXPECT_FALSE(sim.hasEffects);
}

TEST(DeviceFlags, WorkedOutOnceARunFromTheSystemsInformation) {
    {
        // The inner block ends this run, and its destructor clears the context, before the next
        // run is built.
        commontest::BareRun run("", 1000, 1500);
        run.rt.system().device.modelName = "KF-test";
        run.rt.system().device.highPrecisionFragments = true;
        // A reference to the stored flags, so the write to hasEffects below is seen by later
        // loads. The model and the fragment precision have to be set before this first load.
        dev::Flags& f = dev::load();
        EXPECT_TRUE(f.isKindleFire);
        EXPECT_FALSE(f.isTall);
        EXPECT_TRUE(f.hasEffects);
        f.hasEffects = false;  // as the celebration effects do
        // Working the flags out again would turn isKindleFire off and hasEffects back on, so the
        // two checks below would both catch it.
        run.rt.system().device.modelName = "iPad";
        EXPECT_FALSE(dev::load().hasEffects) << "not worked out again";
        EXPECT_TRUE(dev::load().isKindleFire);
    }
    // The default 540 by 960 screen has a ratio of 1.78, hence tall. None of the first run's flags
    // may carry over.
    commontest::BareRun next;  // a new run: "desktop", no renderer has looked
    EXPECT_TRUE(dev::load().isGoogle);
    EXPECT_FALSE(dev::load().hasEffects);
    EXPECT_TRUE(dev::load().isTall);
}

}  // namespace
