#pragma once
// The race's progress bar: a grey frame, a rainbow fill shown from its left end up to the
// fraction run, the small princess standing on its right end and a marker riding on the fill.
#include <memory>
#include <string>

#include "Classes/KitParts.hpp"
#include "engine/Container.hpp"
#include "engine/Display.hpp"

namespace Classes::Games::Running {

class ProgressIndicator : public engine::Group {
public:
    static constexpr double kStartWidth = 100;

    static std::shared_ptr<ProgressIndicator> construct();

    // A new marker of a frame of the Running sheet at the end of the fill; the next full bar
    // pulses it again.
    void setIcon(const std::string& frame);
    // The fill and the marker to the frame's width x f at once; f is not held to 0..1. At f
    // exactly 1 the marker pulses, once until the next setIcon.
    void setPC(double f);
    // A second, smaller marker at fraction f (after setIcon); the main marker stays in front.
    void setAdditionalMarker(const std::string& frame, double f);
    // Fades the bar out in 600 ms.
    void hide();

    engine::DisplayObject* frame() const { return frame_.get(); }
    engine::Container* clip() const { return clip_.get(); }
    engine::DisplayObject* princess() const { return princess_.get(); }
    engine::DisplayObject* marker() const { return marker_.get().get(); }

private:
    void build();
    std::shared_ptr<engine::DisplayObject> frame_, princess_;
    std::shared_ptr<engine::Container> clip_;
    KitParts::BarMarker marker_;
    bool pulsed_ = false;
};

}  // namespace Classes::Games::Running
