#pragma once
// A vertical progress bar of the UI sheet: the fill grows upward inside the frame and a marker
// rides on its top.
#include <memory>
#include <string>

#include "Classes/KitParts.hpp"
#include "engine/Container.hpp"
#include "engine/Display.hpp"

namespace Classes::Common::ProgressIndicatorVertical {

class VerticalBar : public engine::Group {
public:
    // A new marker of that UI frame, centred on the bar's top; the next full bar pulses it again.
    void setIcon(const std::string& frame);
    // The fill shows the frame's height x f from the bottom and the marker sits on its top, both
    // in 100 ms; at f exactly 1 the marker pulses, once until the next setIcon.
    void setPC(double f);
    // Fades the bar out in 600 ms.
    void hide();

    engine::DisplayObject* frame() const { return frame_.get(); }
    engine::Container* clip() const { return clip_.get(); }
    engine::DisplayObject* fill() const { return fill_.get(); }
    engine::DisplayObject* cap() const { return cap_.get(); }
    engine::DisplayObject* marker() const { return marker_.get().get(); }

private:
    friend std::shared_ptr<VerticalBar> construct();
    std::shared_ptr<engine::DisplayObject> frame_, fill_, cap_;
    std::shared_ptr<engine::Container> clip_;
    KitParts::BarMarker marker_;
};

// Frame, the fill (full until the first setPC), the cap, and the marker "bar-position".
std::shared_ptr<VerticalBar> construct();

}  // namespace Classes::Common::ProgressIndicatorVertical
