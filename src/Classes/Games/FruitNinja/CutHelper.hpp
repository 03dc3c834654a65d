#pragma once
// An earlier cut test of the fruit slicing, which nothing loads: it follows a stroke over a list
// of items, marks where the stroke entered each, and lays a slash there when it leaves it.
#include <memory>
#include <optional>
#include <vector>

#include "engine/Display.hpp"
#include "engine/Geometry.hpp"

namespace Classes::Games::FruitNinja {

class CutHelper : public engine::Group {
public:
    static constexpr double kShortest = 70, kLongest = 150, kAspect = 0.123;
    static constexpr const char* kSlash = "Assets/Food/Games/Ninja/slice.png";

    // Whether the content point lies inside the object's content bounds; false for none.
    static bool hasCoordsCollided(const engine::DisplayObject* object, double x, double y);

    static std::shared_ptr<CutHelper> construct(std::vector<std::weak_ptr<engine::DisplayObject>> items);

    void updateFoodList(std::vector<std::weak_ptr<engine::DisplayObject>> items);
    // A point of the stroke: entering an item marks the point; leaving it lays the slash from
    // the mark, 70 to 150 long, turned along the stroke.
    void checkForCollision(double x, double y);

private:
    struct Item {
        std::weak_ptr<engine::DisplayObject> object;
        std::optional<engine::Vec2> entered;
    };
    std::vector<Item> items_;
};

}  // namespace Classes::Games::FruitNinja
