#pragma once
// A horizontal progress bar drawn from the washing game's sheet, with a round marker riding on
// the end of its fill.
#include <memory>
#include <string>

#include "Classes/KitParts.hpp"
#include "engine/Container.hpp"
#include "engine/Display.hpp"
#include "engine/Shapes.hpp"

namespace Classes::Common::ProgressIndicator {

class Bar : public engine::Group {
public:
    // A new round marker at the end of the fill (the argument is not used); the next full bar
    // pulses it again.
    void setIcon(const std::string& unused = {});
    // The fill and the marker go to the base's width x f in 100 ms; at f exactly 1 the marker
    // pulses, once until the next setIcon.
    void setPC(double f);
    // Fades the bar out in 600 ms.
    void hide();

    engine::DisplayObject* base() const { return base_.get(); }
    engine::Container* clip() const { return clip_.get(); }
    engine::DisplayObject* fill() const { return fill_.get(); }
    engine::DisplayObject* target() const { return target_.get(); }
    engine::Circle* marker() const;

protected:
    friend std::shared_ptr<Bar> construct();
    // The base, the clipped fill and the target mark into this group (a twin bar builds the same).
    void build();
    std::shared_ptr<engine::DisplayObject> base_, fill_, target_;
    std::shared_ptr<engine::Container> clip_;
    KitParts::BarMarker marker_;
};

// Base, the fill clipped to 100 units, the target mark at the base's right end; no marker yet.
std::shared_ptr<Bar> construct();

}  // namespace Classes::Common::ProgressIndicator
