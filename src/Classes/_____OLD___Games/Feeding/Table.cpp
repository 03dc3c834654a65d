/*
 * Moves foods on and off a table and turns touches into drags. showFood makes a set, files it
 * under its number and as the current set, and gives each picture a listener; onTouch then follows
 * the finger and reports pick-ups and drops through the callbacks. A drop moves nothing by itself:
 * its receiver can call placeBack or eat on the food it is handed. Apart from the drag, every
 * movement goes through tween, which puts one shared tag on it so that a pause can hold them all.
 */
#include "Classes/_____OLD___Games/Feeding/Table.hpp"

#include "AppContext.hpp"
#include "Assets/Images/Games/feed-the-dino/Feeding.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/_____OLD___Games/Feeding/Dino.hpp"
#include "Classes/utils.hpp"
#include "config.hpp"
#include "engine/Easing.hpp"
#include "engine/Input.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"

namespace Classes::old_games::Feeding {
namespace {

namespace Sheet = Assets::Images::Games::feed_the_dino;
using engine::TweenOptions;

constexpr double kFoodsInset = 25, kFoodsTop = 20, kFoodY = 20;
constexpr double kSpacing = 120, kGap = 10, kFirstX = -70, kTabletShift = 20;
constexpr double kFlyInFromX = 600, kFlyInTurn = 720, kFlyInMs = 1500, kFlyInStagger = 200;
constexpr double kBackMs = 500, kEatMs = 500, kEatScale = 0.01;
constexpr double kAwayX = -300, kAwayTurn = 360, kAwayMs = 700, kAwayStagger = 100;
constexpr double kDragMargin = 20;
constexpr int kKinds = 9;

// The three kinds of a set: two others drawn from the eight, with the wanted one, shuffled.
std::vector<int> kindsFor(int wanted) {
    std::vector<int> others;
    for (int k = 1; k <= kKinds; ++k)
        if (k != wanted) others.push_back(k);
    utils::tableShuffle(others);
    std::vector<int> set = {others[0], others[1], wanted};
    return utils::tableShuffle(set);
}

}  // namespace

std::shared_ptr<Table> Table::construct() {
    auto table = std::make_shared<Table>();
    engine::placeNew(table, nullptr);
    auto picture = Sheet::Feeding().image(table.get(), "table");
    const double frameWidth = picture->width();
    // Scales both ways alike to fill the screen's width: a frame 960 wide on a screen 480 wide
    // gets 0.5. The food group hangs on the table, not on the picture, so this scale does not
    // reach it.
    const double scale = engine::rt().content().width / frameWidth;
    picture->xScale = picture->yScale = scale;
    table->foods_ = engine::newGroup(table.get());
    table->foods_->x = frameWidth / 2 - kFoodsInset;
    table->foods_->y = kFoodsTop;
    return table;
}

// Wraps the caller's onStart instead of replacing it. A tween whose delay runs out during a pause
// would otherwise start to move, so the tag is paused again at that moment.
engine::TweenHandle Table::tween(const std::shared_ptr<engine::DisplayObject>& target, TweenOptions o) {
    o.tag = kFeedingTag;
    auto started = std::move(o.onStart);
    o.onStart = [weak = weakSelf<Table>(), started = std::move(started)] {
        if (started) started();
        const auto t = weak.lock();
        if (t && t->isPaused) engine::rt().tweens().pauseTag(kFeedingTag);
    };
    return engine::rt().tweens().to(target, std::move(o));
}

void Table::showFood(int wanted, int setNumber) {
    const double gs = ctx().globalScale;
    const double shift = isTabletWidth(ctx().aspectRatio) ? kTabletShift : 0;
    const std::vector<int> kinds = kindsFor(wanted);
    std::vector<std::shared_ptr<TableFood>> set;
    for (int i = 1; i <= 3; ++i) {
        auto food = std::make_shared<TableFood>();
        food->table_ = this;
        food->kind_ = kinds[i - 1];
        food->picture = Food::construct(food->kind_);
        foods_->insert(food->picture);
        food->picture->xScale = food->picture->yScale = gs;
        // With globalScale 1 and no tablet shift the places are -70, 60 and 190. The gap of 10 and
        // the shift do not grow with the scale.
        food->ox = (i - 1) * (kSpacing * gs + kGap) + kFirstX * gs + shift;
        food->oy = kFoodY;
        food->picture->x = kFlyInFromX, food->picture->y = food->oy;
        food->picture->rotation = kFlyInTurn;
        TweenOptions in;
        in.time = kFlyInMs;
        in.delay = kFlyInStagger * i;
        in.easing = engine::easing::outExpo;
        in.set("x", food->ox).set("y", food->oy).set("rotation", 0);
        in.onStart = [] { Sound::playSingle("food-come"); };
        // The third food has the longest delay, 600 ms, and flies as long as the others, so its
        // end at 2100 ms means the whole set is in.
        if (i == 3)
            in.onComplete = [weak = weakSelf<Table>()] {
                const auto t = weak.lock();
                if (t && t->onFoodIn) t->onFoodIn();
            };
        tween(food->picture, std::move(in));
        listenTo(food);
        set.push_back(food);
    }
    // Both lists share the same foods, so current_ still holds them after hideFood has erased the
    // number.
    sets_[setNumber] = set;
    current_ = std::move(set);
}

// An unknown or already cleared number does nothing. The foods leave 100 ms apart, and each
// picture removes itself when its slide ends.
void Table::hideFood(int setNumber) {
    const auto found = sets_.find(setNumber);
    if (found == sets_.end()) return;
    int i = 0;
    for (const auto& food : found->second) {
        ++i;
        TweenOptions away;
        away.time = kAwayMs;
        away.delay = kAwayStagger * i;
        away.easing = engine::easing::outExpo;
        away.set("x", kAwayX).set("rotation", kAwayTurn);
        away.onComplete = [p = food->picture.get()] { p->removeSelf(); };
        tween(food->picture, std::move(away));
    }
    sets_.erase(found);
}

void Table::listenTo(const std::shared_ptr<TableFood>& food) {
    // The food owns its picture, so a listener holding the food strongly would close an ownership
    // circle.
    food->touch_ = engine::addTouchListener(*food->picture, [weak = std::weak_ptr(food)](engine::TouchEvent& e) {
        const auto f = weak.lock();
        return f && f->table_ ? f->table_->onTouch(*f, e) : false;
    });
}

// Never claims the touch: the whole-screen eye follower sees the drag too.
bool Table::onTouch(TableFood& food, engine::TouchEvent& e) {
    auto& picture = *food.picture;
    switch (e.phase) {
        case engine::TouchPhase::Began:
            Sound::playSingle("pick-up");
            // A food can be caught while it still flies in or goes back; that tween must stop or
            // it would pull against the finger.
            engine::rt().tweens().cancel(&picture);
            picture.toFront();
            food.hasBegan = true;
            if (onFoodPickedUp) onFoodPickedUp();
            engine::rt().input().setFocus(&picture, e.id);
            break;
        case engine::TouchPhase::Moved: {
            if (!food.hasBegan) break;
            const double bannerSlot = ctx().grayRect ? ctx().grayRect->height() : 0;
            // Higher up the food stays where it is, sideways too. With a banner 50 high and a
            // picture 80 high, the finger must be below 50 + 40 + 20 = 110.
            if (e.y > bannerSlot + picture.height() / 2 + kDragMargin) {
                const engine::Vec2 at = foods_->contentToLocal(e.x, e.y);
                picture.x = at.x, picture.y = at.y;
            }
            break;
        }
        case engine::TouchPhase::Ended:
            if (!food.hasBegan) break;
            food.hasBegan = false;
            if (onFoodDropped) onFoodDropped(food);
            engine::rt().input().setFocus(nullptr, e.id);
            break;
        case engine::TouchPhase::Cancelled: break;
    }
    return false;
}

void Table::stopListening() {
    for (const auto& food : current_) {
        if (food->touch_) food->picture->removeEventListener(food->touch_);
        // Zero marks the food as not listening, so a second call skips it and hasTouch() turns
        // false.
        food->touch_ = 0;
    }
}

void TableFood::placeBack() {
    if (!table_) return;
    TweenOptions back;
    back.time = kBackMs;
    back.easing = engine::easing::outExpo;
    back.set("x", ox).set("y", oy);
    table_->tween(picture, std::move(back));
}

void TableFood::eat(double x) {
    if (!table_) return;
    // Done first, so that no other food of the set can be picked up while this one shrinks.
    table_->stopListening();
    TweenOptions eat;
    eat.time = kEatMs;
    eat.easing = engine::easing::outExpo;
    eat.set("x", x).set("xScale", kEatScale).set("yScale", kEatScale);
    table_->tween(picture, std::move(eat));
}

}  // namespace Classes::old_games::Feeding
