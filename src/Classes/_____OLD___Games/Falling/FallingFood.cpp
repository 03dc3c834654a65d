/*
 * Makes a fruit above the screen, gives it a physics body when told to fall, and watches its
 * height each frame until it is low enough to be slowed. The body belongs to the picture, not to
 * the group around it, so heights and positions are read from the picture. The frame listener ends
 * itself after the one slowdown, or sooner through destroy or the item's removal.
 */
#include "Classes/_____OLD___Games/Falling/FallingFood.hpp"

#include "Classes/Sound/SoundControl.hpp"
#include "Classes/_____OLD___Games/Food.hpp"
#include "engine/Effects.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"

namespace Classes::old_games::Falling {
namespace {

constexpr double kDensity = 0.1, kFriction = 0.8, kBounce = 0.3;
constexpr double kSlowAt = 0.4, kSlowGravity = 0.5, kLift = 2;
constexpr double kLineWidth = 15, kLineAlpha = 0.8, kDashW = 15, kDashH = 60;
constexpr const char* kDash = "Assets/Images/Games/falling-objects/dashed.png";

}  // namespace

std::shared_ptr<FallingFood> FallingFood::construct(std::optional<double> x) {
    auto item = std::make_shared<FallingFood>();
    engine::placeNew(item, nullptr);
    engine::Random& random = engine::rt().random();
    const double W = engine::rt().content().width;
    item->kind_ = static_cast<int>(random.range(1, 9));
    auto food = Food::construct(item->kind_);
    item->insert(food);
    food->name = "food";
    food->x = x ? *x : static_cast<double>(random.range(0.1 * W, 0.9 * W));
    food->y = static_cast<double>(random.range(-100, -70));
    // Kept because the picture's x can change once the body bounces; the guide line is drawn at
    // this one.
    item->startX_ = food->x;
    item->picture = food;
    return item;
}

void FallingFood::fall() {
    engine::physics(engine::rt())
        .addBody(*picture, {.type = engine::BodyType::Dynamic,
                            .fixtures = {{.density = kDensity, .friction = kFriction, .bounce = kBounce}}});
    Sound::play("fruit-falling");
    const double slowAt = kSlowAt * engine::rt().content().height;
    // Holds the item weakly, so the listener does not keep a removed fruit alive. With a height of
    // 1000 it waits until y passes 400.
    check_ = engine::rt().addFrameListener([weak = weakSelf<FallingFood>(), slowAt](double) {
        const auto item = weak.lock();
        if (!item || item->isGone() || item->picture->y <= slowAt) return;
        if (const auto body = engine::physics(engine::rt()).bodyOf(*item->picture)) {
            body->setGravityScale(kSlowGravity);
            // Screen y grows downwards, so the negative impulse pushes up.
            body->applyLinearImpulse(0, -kLift, item->picture->x, item->picture->y);
        }
        // Ends the listener here, or the push would repeat in each later frame below the mark.
        item->destroy();
    });
}

void FallingFood::destroy() {
    if (check_ && engine::Runtime::current()) engine::rt().removeFrameListener(check_);
    check_ = 0;
}

void FallingFood::addWhiteArea() {
    const double H = engine::rt().content().height;
    auto line = engine::newRect(this, startX_, 0, kLineWidth, H);
    line->anchorX = 0.5, line->anchorY = 0;
    line->setAlpha(kLineAlpha);
    engine::setRepeatedFill(*line, kDash, kDashW, kDashH);
    line->toBack();
    eattingArea_ = line;
}

void FallingFood::removeWhiteArea() {
    if (eattingArea_) eattingArea_->removeSelf();
    eattingArea_.reset();
}

engine::Vec2 FallingFood::getFoodPosition() const {
    const engine::Bounds b = picture->contentBounds();
    return {b.xMin, b.yMin};
}

void FallingFood::whenRemoved() {
    destroy();
    removeWhiteArea();
}

}  // namespace Classes::old_games::Falling
