#pragma once
// One screen of space: the nebula picture, shown with the overlay blend at alpha 0.23, with three
// streaks of star dust; the last one carries the finish band across its top.
#include <memory>
#include <optional>

#include "Classes/Games/RiverRide/RoadNode.hpp"

namespace Classes::Games::Space {

class RoadNode : public RiverRide::RoadNode {
public:
    static std::shared_ptr<RoadNode> construct();

    void addDetails() override;
    // The band's top edge on the screen.
    std::optional<double> getEndingY() const override;
};

}  // namespace Classes::Games::Space
