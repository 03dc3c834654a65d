// Cost of one physics step with 200 dynamic bodies piled in a box (contacts everywhere).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"

namespace {

using namespace engine;

class Block : public DisplayObject {
public:
    Block(double w, double h) : w_(w), h_(h) {}
    double width() const override { return w_; }
    double height() const override { return h_; }

private:
    double w_, h_;
};

// A 360 x 600 box with 200 boxes and balls of 16 to 24 units dropped into it in rows.
struct Pile {
    explicit Pile(bool sleeping) : world(physics(rt)) {
        world.start();
        wall(180, 610, 380, 20);
        wall(-10, 300, 20, 640);
        wall(370, 300, 20, 640);
        for (int i = 0; i < 200; ++i) {
            const double size = 16 + (i * 7) % 9;
            auto b = add(20 + (i % 13) * 26.0 + (i / 13 % 2) * 4, 20 + (i / 13) * 27.0, size, size);
            BodyDef def;
            def.isSleepingAllowed = sleeping;
            if (i % 3 == 0) def.fixtures = {FixtureDef::circle(size / 2)};
            def.fixtures[0].friction = 0.4;
            def.fixtures[0].bounce = 0.1;
            world.addBody(*b, def);
        }
    }
    std::shared_ptr<Block> add(double x, double y, double w, double h) {
        auto b = std::make_shared<Block>(w, h);
        b->x = x;
        b->y = y;
        rt.stage().insert(b);
        return b;
    }
    void wall(double x, double y, double w, double h) { world.addBody(*add(x, y, w, h), {.type = BodyType::Static}); }
    void steps(int n) {
        for (int i = 0; i < n; ++i) world.step(Physics::kStepMs);
    }

    Runtime rt;
    Physics& world;
};

// True when every body lies inside the box, i.e. the pile is a pile.
bool contained(const Pile& pile) {
    for (const auto& b : pile.world.snapshot())
        if (b.type == BodyType::Dynamic && (b.x < 0 || b.x > 360 || b.y < 0 || b.y > 600)) return false;
    return true;
}

// The pile kept awake after it has formed: the steady cost of its resting contacts.
void BM_PhysicsStepPileAwake(benchmark::State& state) {
    Pile pile(false);
    pile.steps(240);
    if (!contained(pile)) state.SkipWithError("a body left the box");
    for (auto _ : state) pile.steps(1);
}
BENCHMARK(BM_PhysicsStepPileAwake)->Unit(benchmark::kMicrosecond);

// Steps of the first four seconds from the drop: falling, impacts, settling (sleep allowed).
void BM_PhysicsStepFromDrop(benchmark::State& state) {
    constexpr int kSteps = 240;
    std::unique_ptr<Pile> pile;
    int done = kSteps;
    for (auto _ : state) {
        if (done == kSteps) {
            state.PauseTiming();
            pile.reset();
            pile = std::make_unique<Pile>(true);
            done = 0;
            state.ResumeTiming();
        }
        pile->steps(1);
        ++done;
    }
    // The timing has ended here.
    if (pile && done == kSteps && !contained(*pile)) state.SkipWithError("a body left the box");
}
BENCHMARK(BM_PhysicsStepFromDrop)->Unit(benchmark::kMicrosecond)->Iterations(2400);

}  // namespace

BENCHMARK_MAIN();
