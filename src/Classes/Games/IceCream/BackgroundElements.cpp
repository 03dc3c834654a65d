#include "Classes/Games/IceCream/BackgroundElements.hpp"

#include <string>

#include "Assets/Images/Games/IceCream/IceCream.hpp"
#include "Classes/KitParts.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::IceCream {
namespace {

constexpr double kSteps[] = {5, -10, 5, 5, -10, 5};
constexpr double kTableWidthScale = 1.5, kTableHeightScale = 2;

// Six linear steps of 150 ms, each by its offset from where the property is when it starts.
void sixSteps(const std::shared_ptr<engine::DisplayObject>& part, const std::string& property) {
    for (int i = 0; i < 6; ++i) {
        engine::TweenOptions o;
        o.time = BackgroundElements::kStepMs;
        o.delay = i * BackgroundElements::kStepMs;
        o.delta = true;
        o.set(property, kSteps[i]);
        engine::rt().tweens().to(part, o);
    }
}

}  // namespace

std::shared_ptr<BackgroundElements> BackgroundElements::construct() {
    auto group = std::make_shared<BackgroundElements>();
    engine::placeNew(group, nullptr);
    group->build();
    return group;
}

void BackgroundElements::build() {
    const double W = engine::rt().content().width;
    auto& sheet = Assets::Images::Games::IceCream::IceCream();
    // The head turns about its neck: anchored at its bottom centre, on the box the top-left
    // anchor would give it.
    head_ = sheet.image(this, "unicorn-head");
    KitParts::setAnchor(*head_, 0.5, 1);
    head_->x = W - head_->width() - 5 + head_->width() / 2;
    head_->y = 0.25 * head_->height();

    table_ = sheet.image(this, "table");
    table_->setWidth(kTableWidthScale * table_->width());
    table_->setHeight(kTableHeightScale * table_->height());
    table_->y = -0.4 * table_->height();  // of the table as drawn, twice the frame's height

    leftLeg_ = sheet.image(this, "lleg");
    leftLeg_->x = W - leftLeg_->width() - 140, leftLeg_->y = -0.65 * leftLeg_->height();
    rightLeg_ = sheet.image(this, "rleg");
    rightLeg_->x = W - rightLeg_->width() - 20, rightLeg_->y = -0.7 * rightLeg_->height();
}

void BackgroundElements::playYes() {
    sixSteps(leftLeg_, "x");
    sixSteps(rightLeg_, "x");
    sixSteps(head_, "y");
}

void BackgroundElements::playNo() { sixSteps(head_, "rotation"); }

}  // namespace Classes::Games::IceCream
