#pragma once
// The tower climb's vertical timer bar, which no live path builds: a frame, a green fill masked
// to the bar's shape that grows from its foot, and a clock on top. The climb's sheet lacks both
// frames, so the bar shows the placeholder for each (the missing-frame rule: one line, no crash).
#include <memory>

#include "engine/Display.hpp"
#include "engine/Shapes.hpp"

namespace Classes::Games::JumpUp {

class Timer : public engine::Group {
public:
    static std::shared_ptr<Timer> construct();
    // The fill's height as a share f of the bar.
    void setProgress(double f);
    engine::Rect* fill() const { return fill_.get(); }

private:
    std::shared_ptr<engine::DisplayObject> frame_, clock_;
    std::shared_ptr<engine::Rect> fill_;
};

}  // namespace Classes::Games::JumpUp
