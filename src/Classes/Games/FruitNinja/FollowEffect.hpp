#pragma once
// The swipe's trail: sparkles laid from each touch point back toward the last one, at most about
// ten a move however long it is, each fading, shrinking and turning away in 300 ms. A stroke
// longer than 30 units sounds the blade once while it plays.
#include <memory>
#include <optional>

#include "engine/Display.hpp"
#include "engine/Geometry.hpp"
#include "engine/Input.hpp"

namespace Classes::Games::FruitNinja {

class FollowEffect : public engine::Group {
public:
    static constexpr double kSparkleSize = 20, kSparkleMs = 300, kBladeLength = 30;
    static constexpr int kMostPerMove = 10;
    static constexpr const char* kSparkle = "Assets/Images/Games/FruitNinja/star.png";

    static std::shared_ptr<FollowEffect> construct();

    // "began" starts a stroke at the point, "moved" draws to it, "ended" forgets the last point.
    void update(const engine::TouchEvent& e);
    std::optional<engine::Vec2> getLastXY() const { return last_; }
    // The trail holds nothing that needs letting go.
    void clean() {}

    // How many sparkles a stroke of `length` lays.
    static int sparklesFor(double length);

private:
    void segmentTo(engine::Vec2 q);
    void sparkle(double x, double y);

    std::optional<engine::Vec2> last_;
};

}  // namespace Classes::Games::FruitNinja
