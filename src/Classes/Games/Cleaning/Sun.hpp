#pragma once
// The sun: held, its halo swells and shrinks; its disc is its sensor. The whole sun grows in and
// out, and its bursts play in the game group, tinted orange, so that the last one plays out
// after the sun is gone.
#include <memory>

#include "Classes/Games/Cleaning/Tool.hpp"

namespace Classes::Games::Cleaning {

class Sun : public Tool {
public:
    static constexpr double kMoveWindowMs = 500;
    static constexpr const char* kBurstColour = "ffb400";

    static std::shared_ptr<Sun> construct();
    Sun() : Tool(kMoveWindowMs, "sun") {}

    void animate() override;
    void stopAnimate() override;

    engine::DisplayObject* halo() const { return halo_.get(); }
    engine::DisplayObject* disc() const { return disc_.get(); }

protected:
    engine::DisplayObject& explodingPicture() override { return *this; }
    double explodingRestScale() const override { return 1; }
    void burst() override;

private:
    friend class Tool;
    void build();
    std::shared_ptr<engine::DisplayObject> halo_, disc_;
};

}  // namespace Classes::Games::Cleaning
