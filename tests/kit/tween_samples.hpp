#pragma once
// A kit run with one rectangle whose tweens a test steps by hand and samples: at (100, 200),
// 40 x 20, scale 1, rotation 0.
#include <memory>

#include "engine/Shapes.hpp"
#include "engine/Tween.hpp"
#include "kit/kit_fixture.hpp"

namespace kittest {

// A property's value at a time from the start.
struct Sample {
    double at;
    const char* property;
    double value;
};

class TweenSamplesFixture : public KitFixture {
protected:
    std::shared_ptr<engine::Rect> obj = engine::newRect(nullptr, 100, 200, 40, 20);

    // Tweens step in 10 ms updates, so that every step boundary falls on an update.
    void runTo(double ms) {
        for (; now_ + 1e-9 < ms; now_ += 10) rt.tweens().update(10);
    }
    double value(const char* name) const {
        double v = 0;
        obj->getProperty(name, v);
        return v;
    }

    double now_ = 0;
};

}  // namespace kittest
