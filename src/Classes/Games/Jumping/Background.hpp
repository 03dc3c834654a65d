#pragma once
// The sky of the stepping stones, back to front: the twilight picture, the star overlay added
// with the "screen" blend, a layer of clouds, balloons and stars, a layer of far-off towers and
// houses standing in the clouds, and the foreground clouds along the bottom. The two middle
// layers slide left more slowly than the row as the unicorn hops on.
#include <memory>

#include "engine/Display.hpp"

namespace Classes::Games::Jumping {

class Background : public engine::Group {
public:
    static constexpr double kCloudFactor = 0.15, kFarFactor = 0.25;

    struct Options {
        double length = 0;     // the row's length the sky is laid out for, px
        int clouds_count = 0;  // sections of the sky
        double jumpTime = 0;   // the hop time, ms
    };

    static std::shared_ptr<Background> construct(const Options& options);
    // Adds `distance` to the way gone and slides each moving layer to its share of it.
    void moveFor(double distance);

    engine::Group* cloudLayer() const { return clouds_.get(); }
    engine::Group* farLayer() const { return far_.get(); }
    engine::DisplayObject* foreground() const { return foreground_.get(); }
    double moved() const { return moved_; }

private:
    void build(const Options& options);
    void addClouds(const Options& options);
    void addFarObjects(const Options& options, double foregroundTop);

    double jumpMs_ = 0, moved_ = 0;
    std::shared_ptr<engine::Group> clouds_, far_;
    std::shared_ptr<engine::DisplayObject> foreground_;
};

}  // namespace Classes::Games::Jumping
