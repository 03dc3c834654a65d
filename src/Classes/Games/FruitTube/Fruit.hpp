#pragma once
// A fruit of the fruit pipe: the frame "f<colour>" of the pipe's sheet with a round body, named
// "egg" for the contacts. The spawner makes it and hears its contacts; the game feeds it.
#include <memory>

#include "engine/Sheet.hpp"

namespace Classes::Games::FruitTube {

class FruitManager;

class Fruit : public engine::SheetImage {
public:
    using engine::SheetImage::SheetImage;
    static constexpr double kRadius = 18, kFriction = 0.1;
    static constexpr double kRemoveMs = 2500;
    static constexpr const char* kName = "egg";

    // A fruit of `color` (1..6), the index-th made, at (x, y) in `spawner` with its body.
    static std::shared_ptr<Fruit> construct(FruitManager& spawner, int color, int index, double x, double y);

    // Knocked out: leaves play, hears no more pre-collision reports, is no longer at the flap,
    // and is removed 2500 ms later unless it has gone already.
    void delayedRemove();
    // Fed: leaves play, hears no more pre-collision reports and loses its body.
    void softRemove();

    int color = 0;
    int index = 0;
    bool hasFinished = false;    // it has reached the flap
    bool hasTouchedCap = false;  // it touched another fruit, or the game heard its arrival

private:
    void leavePlay();
    void onContact(const std::shared_ptr<engine::DisplayObject>& other);
    void onPreContact(const std::shared_ptr<engine::DisplayObject>& other);

    std::weak_ptr<FruitManager> spawner_;
    engine::ListenerId preCollision_ = 0;
};

}  // namespace Classes::Games::FruitTube
