#pragma once
// The sponge: held, it swells and shrinks; every reported move lets four soap bubbles rise. Its
// sensor is a small disc to the lower right of its centre.
#include <memory>

#include "Classes/Games/Cleaning/Tool.hpp"

namespace Classes::Games::Cleaning {

class Sponge : public Tool {
public:
    static constexpr double kMoveWindowMs = 500;
    static constexpr int kBubbles = 4;

    static std::shared_ptr<Sponge> construct();
    Sponge() : Tool(kMoveWindowMs, "sponge-loop") {}

    void animate() override;
    void stopAnimate() override;
    void emitSoapBubbles();

    engine::DisplayObject* picture() const { return picture_.get(); }

protected:
    engine::DisplayObject& explodingPicture() override { return *picture_; }
    void beforeReportedMove() override { emitSoapBubbles(); }

private:
    friend class Tool;
    void build();
    std::shared_ptr<engine::DisplayObject> picture_;
};

}  // namespace Classes::Games::Cleaning
