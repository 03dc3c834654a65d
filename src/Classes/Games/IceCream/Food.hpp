#pragma once
// One item of the ice-cream game: a scoop ("good"), which is to land in the bowl, or something
// that is no food ("bad"), which is to be swiped away. It pops in, glides to the bowl and sends
// `onFoodInBowl` when the glide ends there.
#include <memory>
#include <string>

#include "engine/Display.hpp"
#include "engine/Sheet.hpp"

namespace Classes::Games::IceCream {

inline constexpr const char* kFoodInBowlEvent = "onFoodInBowl";
inline constexpr const char* kFoodTag = "food";  // the items' glides and throws
inline constexpr const char* kGood = "good";
inline constexpr const char* kBad = "bad";
inline constexpr const char* kTutorialKey = "sefteicecream";
// The name of an item's picture while it glides, for scripts (the hand widens the item's box).
inline constexpr const char* kScoopName = "icecream-scoop";
inline constexpr const char* kOtherName = "icecream-other";

class Food : public engine::Group {
public:
    static constexpr double kPictureScale = 1.5, kPopMs = 500, kGlideMs = 3000, kHandGlideMs = 2000;
    static constexpr double kThrowMs = 1500;

    // "b": a thing that is no food; any other letter: a scoop. Each kind's pictures come in the
    // order of a list shuffled once a run, one after the other.
    static std::shared_ptr<Food> construct(const std::string& kind);
    // Forgets the shuffled orders, so that the next item shuffles them again (for tests).
    static void resetFrameOrders();

    std::string type;

    // "pop": the picture grows in, then the glide to (x, y) starts, unless the item has been
    // thrown meanwhile.
    void showFood(double x, double y);
    // "fall": the glide to (x, y), tag "food"; the first thing that is no food to glide in a run
    // may bring the tutorial hand.
    void moveObject(double x, double y);
    // Once thrown (or landed) an item goes nowhere else, and loses its name.
    void stopGoing() {
        going_ = false;
        picture_->name.clear();
    }
    bool isGoing() const { return going_; }

    engine::SheetImage* picture() const { return picture_.get(); }
    const std::string& frame() const { return frame_; }

private:
    void build(bool bad);
    void showHand(double x, double y);

    std::shared_ptr<engine::SheetImage> picture_;
    std::string frame_;
    bool going_ = true;
};

// Sends the item off the screen's left or right side (even chances), tag "food"; then it goes.
void throwFood(const std::shared_ptr<Food>& item);

}  // namespace Classes::Games::IceCream
