#pragma once
// The stepping stones' own scenery: a still sky, clouds, the water with its islands and the sea
// bottom, which slide left at a quarter, a half and the whole of the distance the dinosaur has
// gone; and the swimmer going to and fro below, in front of them.
#include <memory>

#include "Classes/_____OLD___Games/Jumping/Swimmer.hpp"
#include "engine/Display.hpp"

namespace Classes::old_games::Jumping {

class Background : public engine::Group {
public:
    struct Options {
        double length = 10000;
        int islands_count = 40;
        double jumpTime = 650;
    };
    static constexpr double kCloudsFactor = 0.25, kWaterFactor = 0.5, kBottomFactor = 1;

    static std::shared_ptr<Background> construct(const Options& options);

    // The distance grows by d and each layer slides to its share of it (never back).
    void moveFor(double d);
    void stopSwimmer() { swimmer_->stop(); }
    void startSwimmer() { swimmer_->swim(); }

    double distance() const { return distance_; }
    engine::Group& clouds() const { return *clouds_; }
    engine::Group& water() const { return *water_; }
    engine::Group& bottom() const { return *bottom_; }
    Swimmer& swimmer() const { return *swimmer_; }

private:
    void build(const Options& o);
    void addClouds(const Options& o);
    void addWater(const Options& o);
    void addBottom(const Options& o);
    void swimLeft();
    void swimRight();
    void swimTo(double x, void (Background::*next)());

    std::shared_ptr<engine::Group> clouds_, water_, bottom_;
    std::shared_ptr<Swimmer> swimmer_;
    double jumpMs_ = 0, distance_ = 0;
};

}  // namespace Classes::old_games::Jumping
