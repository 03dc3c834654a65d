#pragma once
// The pony washing's stage bar: the kit's horizontal bar with the current tool's icon riding
// on the end of the fill instead of a ring.
#include <memory>
#include <string>

#include "Classes/Common/ProgressIndicator.hpp"

namespace Classes::Games::Cleaning::ProgressIndicator {

class Bar : public Common::ProgressIndicator::Bar {
public:
    // The named frame of the washing sheet, centred on the fill's end with its top 10 above the
    // bar; the next full bar pulses it once.
    void setIcon(const std::string& frame);
    engine::DisplayObject* icon() const { return marker_.get().get(); }

private:
    friend std::shared_ptr<Bar> construct();
};

std::shared_ptr<Bar> construct();

}  // namespace Classes::Games::Cleaning::ProgressIndicator
