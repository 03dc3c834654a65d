#pragma once
// A fruit of the fruit slicing: one of nine kinds, thrown up from the bottom edge with a gravity
// scale of its own. A touch on it (any phase, a swipe that crosses it included) cuts it 200 ms
// later into two masked halves with a slash, a juice stain and a burst; the moves in between
// set where the cut ends. A fruit that falls onto the bottom wall costs a heart, once.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.hpp"
#include "engine/Sheet.hpp"

namespace Classes::Games::FruitNinja {

inline constexpr const char* kLiveDecreaseEvent = "onLiveDecrease";
inline constexpr const char* kRemoveEvent = "onRemove";

struct FruitKind {
    const char* frame;
    const char* juice;  // "rrggbb"
};
// The nine kinds in order.
const std::vector<FruitKind>& fruitKinds();

// The cut's numbers that follow from where it began and ended.
struct CutGeometry {
    double slashLength;    // 70..150
    double slashRotation;  // degrees; 0 when the two points coincide
    double halfAngle;      // degrees, the direction from the end to the start
    bool mirrorX, mirrorY;
    static CutGeometry of(engine::Vec2 start, engine::Vec2 end);
};

class Fruit : public engine::SheetImage {
public:
    using engine::SheetImage::SheetImage;
    static constexpr double kScale = 1.25;
    static constexpr double kCutDelayMs = 200;
    static constexpr double kDensity = 0.3, kFriction = 0.5, kBounce = 0.3;

    // A fruit of a random kind at the bottom edge, not yet moving (kind 0: drawn at random).
    static std::shared_ptr<Fruit> construct(int kind = 0);

    // Body, impulses, listeners and the sound: the fruit flies.
    void toss();
    // Removes the body and the picture; nothing calls it.
    void remove();

    int kind() const { return kind_; }
    const FruitKind& look() const { return fruitKinds()[kind_ - 1]; }
    double g() const { return g_; }
    bool isCut() const { return cut_; }
    std::optional<engine::Vec2> cutStart() const { return start_; }
    engine::Vec2 cutEnd() const { return end_; }

    // The cut's pictures, for tests: the two halves once cut.
    std::shared_ptr<engine::SheetImage> halves[2];

private:
    void onTouch(double x, double y);
    void onBottomWall();
    void cut();
    void slash(engine::Group& into, const CutGeometry& c);
    void stain(engine::Group& into);
    void halve(engine::Group& into, const CutGeometry& c);

    int kind_ = 1;
    double g_ = 1;
    bool cut_ = false;
    std::optional<engine::Vec2> start_;
    engine::Vec2 end_{};
    engine::ListenerId bottomWatch_ = 0;
};

// A body like a fruit's on `obj`: its displayed box, never meeting another fruit or half.
void addFruitBody(engine::DisplayObject& obj, double gravityScale);

}  // namespace Classes::Games::FruitNinja
