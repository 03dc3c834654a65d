#pragma once
// One screen of river: the river picture as high as the screen, centred; the last one also
// carries the finish band across its top.
#include <memory>
#include <optional>
#include <string>

#include "engine/Display.hpp"

namespace Classes::Games::RiverRide {

class RoadNode : public engine::Group {
public:
    static constexpr double kBandHeight = 86.5, kBandAlpha = 0.5;

    // The walls' inner edge for a wall of width w: w itself.
    static double getOffset(double w) { return w; }
    static std::shared_ptr<RoadNode> construct();

    // Nothing in the river.
    virtual void addDetails() {}
    // The finish band: two pictures of W x 86.5 at the segment's top-left, half transparent, the
    // second with the screen blend; the second is the band's reference.
    void addEnding();
    // The height the segment takes in the road: its picture's, whatever its details reach past.
    double span() const { return picture_->height(); }
    // H/2 minus the band's top edge on the screen; nothing before addEnding.
    virtual std::optional<double> getEndingY() const;

protected:
    // The segment's picture, and the finish band's.
    void build(const std::string& picture, std::string bandPicture);
    std::shared_ptr<engine::Group> picture_;
    std::shared_ptr<engine::DisplayObject> band_;

private:
    std::string bandPicture_;
};

}  // namespace Classes::Games::RiverRide
