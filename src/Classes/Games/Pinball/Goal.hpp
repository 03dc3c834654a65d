#pragma once
// A goal area: the net picture at half its height, with a static box body over it as shown. The
// ball bounces off it; the game counts the goal when the contact ends.
#include <memory>

#include "engine/Sheet.hpp"

namespace Classes::Games::Pinball {

class Goal : public engine::SheetImage {
public:
    static constexpr double kHeightScale = 0.5;

    using engine::SheetImage::SheetImage;
    // anchorY 1 for the top goal (it hangs from its bottom edge), 0 for the bottom one.
    static std::shared_ptr<Goal> construct(double anchorY);
};

}  // namespace Classes::Games::Pinball
