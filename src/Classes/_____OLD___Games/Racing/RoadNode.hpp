#pragma once
// A tile of the racing road: the ground beside the road, the road strip stretched to the screen's
// height (it stays 301 wide), the roadside scenery and, on one tile only, the finish line.
#include <memory>

#include "engine/Display.hpp"

namespace Classes::old_games::Racing {

inline constexpr double kRoadWidth = 301;

class RoadNode : public engine::Group {
public:
    // (W - 301) / 2: the ground's width on each side of the road.
    static double getOffset();
    static std::shared_ptr<RoadNode> construct();

    void addDetails();
    void addEnding();
    // The content y of the finish line's top edge (the tile must carry one).
    double getEndingY() const;
    bool hasEnding() const { return finish_ != nullptr; }

private:
    void addRow(const char* frame, int kinds, int items, double x);
    std::shared_ptr<engine::DisplayObject> finish_;
};

}  // namespace Classes::old_games::Racing
