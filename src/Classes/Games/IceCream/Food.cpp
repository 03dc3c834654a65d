/*
 * Takes an item from its picture to its landing or its throw. The steps are chained by tween
 * callbacks: showFood grows the picture, its end starts moveObject, and the end of that glide
 * dispatches the landing event. `going_` is the switch between the two fates: once it is cleared,
 * a pop that is still growing no longer leads to a glide. The picture orders are shared by all
 * items and outlive any single game.
 */
#include "Classes/Games/IceCream/Food.hpp"

#include <vector>

#include "AppContext.hpp"
#include "Assets/Images/Games/IceCream/IceCream.hpp"
#include "Classes/Games/TutorialHand.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/utils.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::IceCream {
namespace {

constexpr double kHidden = 0.01, kHandSweep = 0.7;

// One kind's pictures, shuffled at the first item of the kind in a run; the position carries on
// from game to game.
struct FrameOrder {
    const char* prefix;
    int count;
    std::vector<std::string> frames{};
    std::size_t next = 0;

    // Fills and shuffles the list on the first call, then walks it in a ring: with 8 frames, the
    // call that returns index 7 sets `next` back to 0, so no picture repeats before all have been
    // used.
    const std::string& take() {
        if (frames.empty()) {
            for (int i = 1; i <= count; ++i) frames.push_back(prefix + std::to_string(i));
            utils::tableShuffle(frames);
        }
        const std::string& frame = frames[next];
        next = (next + 1) % frames.size();
        return frame;
    }
};

FrameOrder scoops{"icecream", 8}, noFood{"no-food", 5};

}  // namespace

void Food::resetFrameOrders() {
    scoops = {"icecream", 8};
    noFood = {"no-food", 5};
}

std::shared_ptr<Food> Food::construct(const std::string& kind) {
    auto item = std::make_shared<Food>();
    engine::placeNew(item, nullptr);
    item->build(kind == "b");
    return item;
}

void Food::build(bool bad) {
    type = bad ? kBad : kGood;
    frame_ = (bad ? noFood : scoops).take();
    picture_ = Assets::Images::Games::IceCream::IceCream().image(this, frame_);
    KitParts::setAnchor(*picture_, 0.5, 0.5);
    KitParts::setScale(*picture_, kPictureScale);
}

void Food::showFood(double x, double y) {
    Sound::play("pop");
    KitParts::setScale(*picture_, kHidden);
    setAlpha(1);
    engine::TweenOptions grow;
    grow.time = kPopMs;
    grow.set("xScale", kPictureScale).set("yScale", kPictureScale);
    // This tween belongs to the picture, not to the item, so cancelling the item's own tweens is
    // not relied on to stop it. The flag keeps an item thrown during the 500 ms pop from starting
    // a glide against its throw.
    grow.onComplete = [this, x, y] {
        if (going_) moveObject(x, y);
    };
    engine::rt().tweens().to(picture_, grow);
}

void Food::moveObject(double x, double y) {
    picture_->name = type == kBad ? kOtherName : kScoopName;
    Sound::play("fall");
    engine::TweenOptions glide;
    glide.time = kGlideMs;
    glide.easing = engine::easing::outSine;
    glide.tag = kFoodTag;
    glide.set("x", x).set("y", y);
    glide.onComplete = [this] { dispatchEvent(kFoodInBowlEvent); };
    engine::rt().tweens().to(self(), glide);
    // The flag is set before the hand is decided on, so a refusal also uses up the chance and
    // later items do not ask again.
    if (type == kBad && !ctx().GHASICEHelped) {
        ctx().GHASICEHelped = true;
        if (TutorialHand::decide(kTutorialKey)) showHand(x, y);
    }
}

void Food::showHand(double x, double y) {
    // A faster glide beside the slow one: made later, it wins while both run, so the item comes
    // down sooner while the hand shows the swipe on it.
    engine::TweenOptions quick;
    quick.time = kHandGlideMs;
    quick.tag = kFoodTag;
    quick.set("x", x).set("y", y);
    // This glide has no onComplete: the landing event is left to the 3000 ms glide, although this
    // one takes only 2000 ms.
    engine::rt().tweens().to(self(), quick);
    auto hand = TutorialHand::make(this);
    TutorialHand::swipe(hand, 0, 0, kHandSweep * engine::rt().content().width, {.fadeIn = 500, .sweep = 1000, .fadeOut = 500});
}

void throwFood(const std::shared_ptr<Food>& item) {
    const double W = engine::rt().content().width;
    engine::TweenOptions away;
    away.time = Food::kThrowMs;
    away.easing = engine::easing::outExpo;
    away.tag = kFoodTag;
    // Both targets lie a fifth of the width outside the screen: with a width of 1000, x ends at
    // 1200 or -200. The height is left as it was.
    away.set("x", engine::rt().random().range(1, 10) <= 5 ? 1.2 * W : -0.2 * W);
    away.onComplete = [i = item.get()] { i->removeSelf(); };
    engine::rt().tweens().to(item, away);
}

}  // namespace Classes::Games::IceCream
