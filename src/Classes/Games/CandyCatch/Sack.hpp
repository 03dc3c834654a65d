#pragma once
// The sack at the bottom centre: shadow, back, the hidden unicorn, the front with its body, an
// invisible catch strip across the inside and an invisible sensor filling the opening. A candy
// that has entered the sack counts, once, while the sack is open: when it first touches the
// strip, or when it comes to rest inside the opening without touching it (wedged between the
// walls, or lying on another candy). The sack then closes until the next cut, and the caught
// candy goes 1500 ms later.
#include <memory>
#include <vector>

#include "engine/Display.hpp"
#include "engine/Physics.hpp"
#include "engine/Sheet.hpp"
#include "engine/Shapes.hpp"

namespace Classes::Games::CandyCatch {

class Candy;

inline constexpr const char* kSackAddedEvent = "onSackAdded";

class Sack : public engine::Group {
public:
    static constexpr double kScale = 1.5;
    static constexpr double kHeartsDelayMs = 1000, kRemoveCaughtMs = 1500;
    static constexpr double kBiteMs = 220;
    // At rest: slower than this (units per second) for this many frames in a row.
    static constexpr double kRestSpeed = 30;
    static constexpr int kRestFrames = 12;

    // The sack with its base line at baseY, centred across the screen.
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
    std::shared_ptr<engine::Rect> strip, opening;

private:
    struct Inside {
        std::weak_ptr<Candy> candy;
        int stillFrames = 0;
    };
    void buildOpening();
    void onStripCollision(engine::CollisionEvent& e);
    void onOpeningCollision(engine::CollisionEvent& e);
    void checkResting();
    bool restsInside(const Candy& candy) const;
    void take(const std::shared_ptr<Candy>& candy);
    void bite(int step);
    bool closed_ = false;
    double restScale_ = kScale;
    std::vector<Inside> inside_;  // candies overlapping the opening
};

}  // namespace Classes::Games::CandyCatch
