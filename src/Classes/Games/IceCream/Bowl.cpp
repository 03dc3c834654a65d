/*
 * Builds the bowl from three pictures and drops scoops into fixed places, using the size of
 * `objects` as the index of the next free one. An accepted scoop becomes a child of the bowl, is
 * announced by an event at once, and ends its show tween in a burst of stars.
 */
#include "Classes/Games/IceCream/Bowl.hpp"

#include "Assets/Images/Games/IceCream/IceCream.hpp"
#include "Classes/Games/CartoonFX.hpp"
#include "Classes/KitParts.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::IceCream {
namespace {

struct Slot {
    double x, y;
};
constexpr Slot kPlaces[Bowl::kSlots] = {{50, 15}, {80, 20}, {110, 15}, {150, 25}, {60, 15}, {90, 15}, {140, 20}, {160, 15}};
constexpr double kShadowScale = 1.5, kBackY = -15;

}  // namespace

std::shared_ptr<Bowl> Bowl::construct() {
    auto bowl = std::make_shared<Bowl>();
    engine::placeNew(bowl, nullptr);
    bowl->build();
    return bowl;
}

void Bowl::build() {
    auto& sheet = Assets::Images::Games::IceCream::IceCream();
    auto front = sheet.image(this, "bowl-front");
    const double frontW = front->width(), frontH = front->height();
    KitParts::setScale(*front, kScale);
    auto shadow = sheet.image(this, "bowl-shadow");
    shadow->x = 0.75 * frontW - shadow->width();
    shadow->y = 0.8 * frontH;
    KitParts::setScale(*shadow, kShadowScale);
    front->toFront();
    auto back = sheet.image(this, "bowl-back");
    KitParts::setScale(*back, kScale);
    back->y = kBackY;
    front_ = front;
}

void Bowl::addFood(const std::shared_ptr<Food>& item) {
    const std::size_t n = objects.size();
    if (n >= kSlots) return;
    insert(item);
    // Set after the insert, because the places are in the bowl's own coordinates: the first scoop
    // goes to (50, 15), the fourth to (150, 25).
    item->x = kPlaces[n].x, item->y = kPlaces[n].y;
    objects.push_back(item);
    dispatchEvent(kFoodInBowlCompletedEvent);
    // The insert put the scoop on top of the bowl's pictures, so the front is raised over it
    // again.
    front_->toFront();
    engine::TweenOptions show;
    show.time = kShowMs;
    show.delay = kShowDelayMs;
    show.tag = kFoodTag;
    show.set("alpha", 1);
    show.onComplete = [this, place = kPlaces[n]] { insert(CartoonFX::emitSmallStarsFromPoint(place.x, place.y)); };
    engine::rt().tweens().to(item, show);
}

}  // namespace Classes::Games::IceCream
