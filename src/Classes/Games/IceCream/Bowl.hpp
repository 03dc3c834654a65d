#pragma once
// The bowl on the table: its back, its shadow and its front, and eight places for scoops between
// the back and the front. `onFoodInBowlCompleted` says a scoop has been placed.
#include <memory>
#include <vector>

#include "Classes/Games/IceCream/Food.hpp"
#include "engine/Display.hpp"

namespace Classes::Games::IceCream {

inline constexpr const char* kFoodInBowlCompletedEvent = "onFoodInBowlCompleted";

class Bowl : public engine::Group {
public:
    static constexpr int kSlots = 8;
    static constexpr double kScale = 1.25, kShowDelayMs = 150, kShowMs = 500;

    static std::shared_ptr<Bowl> construct();

    // Places a scoop in the next free place; a ninth scoop is left where it is.
    void addFood(const std::shared_ptr<Food>& item);

    std::vector<std::shared_ptr<Food>> objects;
    engine::DisplayObject* front() const { return front_.get(); }

private:
    void build();

    std::shared_ptr<engine::DisplayObject> front_;
};

}  // namespace Classes::Games::IceCream
