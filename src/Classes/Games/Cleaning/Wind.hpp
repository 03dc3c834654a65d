#pragma once
// The blower: held, its air stream flickers and puffs of air fly off to the right; its sensor is
// a strip in front of the nozzle.
#include <memory>

#include "Classes/Games/Cleaning/Tool.hpp"

namespace Classes::Games::Cleaning {

class Wind : public Tool {
public:
    static constexpr double kMoveWindowMs = 500;
    // The stream's corner and the puffs' start, from the blower's centre.
    static constexpr double kStreamX = 45, kStreamY = -10;

    static std::shared_ptr<Wind> construct();
    Wind() : Tool(kMoveWindowMs, "wind") {}

    void animate() override;
    void stopAnimate() override;

    engine::DisplayObject* blower() const { return blower_.get(); }
    engine::DisplayObject* stream() const { return stream_.get(); }

protected:
    engine::DisplayObject& explodingPicture() override { return *blower_; }

private:
    friend class Tool;
    void build();
    void streamStep(double xScale, double alpha, std::function<void()> then);
    void puffs();
    void puff(double delayMs);

    std::shared_ptr<engine::DisplayObject> blower_, stream_;
};

}  // namespace Classes::Games::Cleaning
