#pragma once
// The pony washing's sky: the picture stretched over the screen, and in front of it the clouds
// along the bottom with a rainbow rising from them, fitted to the screen's width.
#include <memory>

#include "engine/Display.hpp"

namespace Classes::Games::Cleaning {

class Background : public engine::Group {
public:
    static constexpr double kCloudsW = 768, kCloudsH = 250, kRainbowW = 708, kRainbowH = 238;
    static constexpr double kRainbowY = -125;  // the clouds' vertical middle
    static constexpr double kBelowScreen = 50;

    static std::shared_ptr<Background> construct();

    // Where the pony stands, from the screen's bottom: above the rainbow's top, whatever the
    // clouds' scale (-452.5 at globalScale 1.25).
    double bottomPosition = 0;

    engine::Group* clouds() const { return clouds_.get(); }

private:
    std::shared_ptr<engine::Group> clouds_;
};

}  // namespace Classes::Games::Cleaning
