#pragma once
// The sack at the bottom centre: shadow, back, the hidden unicorn, the front with its body and an
// invisible catch strip across the opening. A candy counts when its contact with the strip ends
// while the sack is open; the sack then closes until the next cut.
#include <memory>

#include "engine/Display.hpp"
#include "engine/Physics.hpp"
#include "engine/Sheet.hpp"
#include "engine/Shapes.hpp"

namespace Classes::Games::CandyCatch {

inline constexpr const char* kSackAddedEvent = "onSackAdded";

class Sack : public engine::Group {
public:
    static constexpr double kScale = 1.5;
    static constexpr double kHeartsDelayMs = 1000, kRemoveCaughtMs = 1500;
    static constexpr double kBiteMs = 220;

    // The sack with its base line at baseY, centred on half the declared content width.
    static std::shared_ptr<Sack> construct(double baseY);

    // The chew: four bites widening and narrowing the sack, then "yummy1" or "yummy2".
    void eat();
    // Opens the sack for the next catch.
    void restartColide();
    // Puts the back picture behind everything else in the sack.
    void backToBack();
    // The unicorn pops out of the sack and bobs.
    void unicorn();

    bool isClosed() const { return closed_; }
    double restScale() const { return restScale_; }

    std::shared_ptr<engine::SheetImage> shadow, back, unicornImage, front;
    std::shared_ptr<engine::Rect> strip;

private:
    void onStripCollision(engine::CollisionEvent& e);
    void bite(int step);
    bool closed_ = false;
    double restScale_ = kScale;
};

}  // namespace Classes::Games::CandyCatch
