#pragma once
// The rain cloud: held, it swells and shrinks and drops fall from under it, behind it. Its sensor
// is the tall strip the rain falls through.
#include <memory>

#include "Classes/Games/Cleaning/Tool.hpp"

namespace Classes::Games::Cleaning {

class Rain : public Tool {
public:
    static constexpr double kMoveWindowMs = 200;
    static constexpr int kDropsPerTurn = 4;

    static std::shared_ptr<Rain> construct();
    Rain() : Tool(kMoveWindowMs, "rain") {}

    void animate() override;
    void stopAnimate() override;

    engine::DisplayObject* picture() const { return picture_.get(); }

protected:
    engine::DisplayObject& explodingPicture() override { return *picture_; }

private:
    friend class Tool;
    void build();
    void dropsFall();
    void dropFalls(double delayMs);

    std::shared_ptr<engine::DisplayObject> picture_;
};

}  // namespace Classes::Games::Cleaning
