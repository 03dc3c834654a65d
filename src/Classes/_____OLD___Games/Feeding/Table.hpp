#pragma once
// The feeding game's table: the table picture across the screen and, in front of it, the food
// group, where sets of three foods fly in, are dragged by the child, go back, are eaten or are
// cleared away. It tells the game through three callbacks: the third food of a set has
// arrived, a food was picked up, a food was released.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Classes/_____OLD___Games/Food.hpp"
#include "engine/Display.hpp"
#include "engine/Events.hpp"
#include "engine/Input.hpp"
#include "engine/Tween.hpp"

namespace Classes::old_games::Feeding {

class Table;

// A food on the table: the kit's food picture with its place on the table and its drag.
class TableFood {
public:
    std::shared_ptr<Food::FoodPicture> picture;
    double ox = 0, oy = 0;  // its place in the food group
    bool hasBegan = false;  // a drag is under way

    int getIndex() const { return kind_; }
    bool hasTouch() const { return touch_ != 0; }
    void placeBack();
    // Stops every food of the current set from listening, then shrinks into (x, its y).
    void eat(double x);

private:
    friend class Table;
    Table* table_ = nullptr;
    int kind_ = 0;
    engine::ListenerId touch_ = 0;
};

class Table : public engine::Group {
public:
    static std::shared_ptr<Table> construct();

    bool isPaused = false;  // set by the game
    std::function<void()> onFoodIn;
    std::function<void()> onFoodPickedUp;
    std::function<void(TableFood&)> onFoodDropped;

    // Three different kinds, `wanted` among them at a random place, flying in; stored under
    // `setNumber` and made the current set.
    void showFood(int wanted, int setNumber);
    void hideFood(int setNumber);

    const std::vector<std::shared_ptr<TableFood>>& currentSet() const { return current_; }
    const std::shared_ptr<engine::Group>& foodGroup() const { return foods_; }

private:
    friend class TableFood;
    engine::TweenHandle tween(const std::shared_ptr<engine::DisplayObject>& target, engine::TweenOptions o);
    void listenTo(const std::shared_ptr<TableFood>& food);
    bool onTouch(TableFood& food, engine::TouchEvent& e);
    void stopListening();

    std::shared_ptr<engine::Group> foods_;
    std::map<int, std::vector<std::shared_ptr<TableFood>>> sets_;
    std::vector<std::shared_ptr<TableFood>> current_;
};

}  // namespace Classes::old_games::Feeding
