/*
 * Checks that a scene in which nothing changes costs no heap allocation per frame, first for logic
 * and the event pump alone and then with a renderer attached. Each check enters StillScene, steps
 * the runtime until it has settled, and counts allocations over the following frames. A last test
 * proves that the counter notices an allocation at all.
 */
#include <gtest/gtest.h>

#include "AllocationCounter.hpp"
#include "engine/App.hpp"
#include "engine/Driver.hpp"
#include "engine/Shapes.hpp"
#include "engine/Text.hpp"

using namespace engine;

namespace {

// A scene that shows things but changes nothing: shapes, a text, a group, a listener.
class StillScene : public Scene {
public:
    void create(SceneEvent&) override {
        Group* v = view();
        newRect(v, 270, 480, 540, 960)->setFillColor(Color::rgb255(30, 90, 180));
        newRoundedRect(v, 270, 300, 300, 120, 20);
        auto row = newGroup(v);
        for (int i = 0; i < 5; ++i) newCircle(row.get(), 60 + i * 100, 700, 40)->setFillColor(Color::rgb255(220, 60, 80));
        addTouchListener(*row, [](TouchEvent&) { return true; });
        TextOptions t;
        t.text = "hello";
        t.fontSize = 48;
        newText(v, t, 270, 300);
    }
};

std::size_t allocationsOverFrames(Runtime& rt, int frames) {
    for (int i = 0; i < 30; ++i) rt.step();  // warm-up: caches, buffers, the scene's entry
    // Counting starts after the warm-up, since first frames may allocate what later ones reuse.
    engine::test::AllocationCounter allocations;
    for (int i = 0; i < frames; ++i) rt.step();
    return allocations.count();
}

void enterStillScene(Runtime& rt) {
    rt.scenes().registerScene("still", [] { return std::make_unique<StillScene>(); });
    rt.scenes().gotoScene("still");
}

TEST(IdleFrame, LogicAndTheWindowPumpAllocateNothing) {
    Runtime rt;
    rt.addService(FramePhase::Input, std::make_unique<EventPump>(rt, nullptr));
    enterStillScene(rt);
    EXPECT_EQ(allocationsOverFrames(rt, 120), 0u);
}

TEST(IdleFrame, DrawingAStaticSceneHeadlessAllocatesNothing) {
    Runtime rt;
    // An assertion, because without a renderer the count below would prove nothing about drawing.
    ASSERT_TRUE(Driver(rt).attachRenderer());
    enterStillScene(rt);
    EXPECT_EQ(allocationsOverFrames(rt, 60), 0u);
}

TEST(IdleFrame, CounterSeesAnAllocation) {
    static int* volatile kept = nullptr;  // volatile: the pair of new and delete stays
    engine::test::AllocationCounter allocations;
    kept = new int(3);
    // The count is taken before the expectation, so that nothing the test library allocates can
    // enter it.
    const std::size_t n = allocations.count();
    delete kept;
    EXPECT_EQ(n, 1u);
}

}  // namespace
