#pragma once
// A runtime with a started physics world, and plain boxes to put bodies on.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"

namespace engine::test {

// A leaf with a size and nothing to draw.
class TestBox : public DisplayObject {
public:
    TestBox(double w, double h) : w_(w), h_(h) {}
    double width() const override { return w_; }
    double height() const override { return h_; }

private:
    double w_, h_;
};

class PhysicsFixture : public ::testing::Test {
protected:
    PhysicsFixture() { world.start(); }

    // A box on the stage (or in `parent`) with its anchor at (x, y).
    std::shared_ptr<TestBox> box(double x, double y, double w, double h, double ax = 0.5, double ay = 0.5,
                                 Group* parent = nullptr) {
        auto b = std::make_shared<TestBox>(w, h);
        b->anchorX = ax;
        b->anchorY = ay;
        b->x = x;
        b->y = y;
        (parent ? *parent : rt.stage()).insert(b);
        return b;
    }

    std::shared_ptr<TestBox> floorAt(double top, double width = 600) {
        auto f = box(300, top + 10, width, 20);
        f->name = "floor";
        world.addBody(*f, {.type = BodyType::Static});
        return f;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.step();
    }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

    Runtime rt;
    Physics& world = physics(rt);
};

}  // namespace engine::test
