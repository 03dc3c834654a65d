#pragma once
// The three caves of the shape-match game, each taking one shape: the first (upper left) takes
// circles, the second (on the left edge) triangles, the third (on the right edge) rectangles.
// Each has a hole, an invisible circle of radius 10 that a dropped carrier must overlap.
#include <memory>
#include <string>
#include <vector>

#include "engine/Display.hpp"
#include "engine/Shapes.hpp"

namespace Classes::old_games::ShapeMatch {

struct Cave {
    std::string type;                     // the shape it takes
    std::shared_ptr<engine::DisplayObject> picture;
    std::shared_ptr<engine::Circle> hole;
};

class ShapeTargets : public engine::Group {
public:
    void construct(double W, double H);
    const std::vector<Cave>& getCaves() const { return caves_; }

private:
    Cave& addCave(const char* frame, const char* type, double x, double y, double holeDx, double holeDy);
    std::vector<Cave> caves_;
};

}  // namespace Classes::old_games::ShapeMatch
