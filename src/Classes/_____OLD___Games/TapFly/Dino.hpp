#pragma once
// Tap the fly's big dinosaur, seen from the front: its origin is the middle of its feet. From
// back to front the tail, the body, the smile and the two pupils. It swats with its tail toward
// a point and follows a point with its eyes.
#include <memory>

#include "engine/Display.hpp"
#include "engine/Geometry.hpp"

namespace Classes::old_games::TapFly {

class Dino : public engine::Group {
public:
    // w x h: the visible screen, which the swat's strength depends on.
    static std::shared_ptr<Dino> construct(double w, double h);

    // The tail comes to the front, grows and turns toward (x, y) (screen units); 200 ms later
    // it is back behind the body as it was.
    void hitTail(double x, double y);
    // Both pupils move a tenth of the way from the left one toward (x, y), at most 7 each way.
    void lookAt(double x, double y);

    engine::DisplayObject& tail() const { return *tail_; }
    engine::DisplayObject& leftEye() const { return *leftEye_; }
    engine::DisplayObject& rightEye() const { return *rightEye_; }
    engine::Vec2 leftEyeRest() const { return leftRest_; }
    double tailRestY() const { return tailY_; }

private:
    void build();

    double w_ = 0, h_ = 0;
    std::shared_ptr<engine::DisplayObject> tail_, body_, mouth_, leftEye_, rightEye_;
    engine::Vec2 leftRest_, rightRest_;
    double tailY_ = 0, tailScale_ = 1;
};

}  // namespace Classes::old_games::TapFly
