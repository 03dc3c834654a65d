/*
 * Moves dinosaurs along the belt with a per-frame callback that construct() registers. Each
 * running frame shifts the unpicked ones left, drops at most one that has left the screen, and
 * calls roll() when the frame count reaches a multiple of interval_. Picking one up sets its flag,
 * which takes it out of that motion, and letting it go passes it to onAnimalDropped.
 */
#include "Classes/_____OLD___Games/SortColors/AnimalRoll.hpp"

#include <cmath>

#include "Assets/Images/Games/shape-match/ShapeMatch.hpp"
#include "Assets/Images/Games/sorting-colors/SortingColors.hpp"
#include "Classes/Games/GameObject.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/_____OLD___Games/Utils/Drag.hpp"
#include "Classes/utils.hpp"
#include "engine/Runtime.hpp"

namespace Classes::old_games::SortColors {
namespace {

constexpr double kEnterBeyond = 100, kGoneBelow = -50, kRideAboveBottom = 70;
constexpr double kSpeedStep = 0.3, kIntervalDistance = 150;

}  // namespace

void AnimalRoll::construct(double W, double H) {
    W_ = W, H_ = H;
    auto belt = engine::newGroup(this);
    auto base = Assets::Images::Games::shape_match::ShapeMatch().image(belt.get(), "Base");
    KitParts::setAnchor(*base, 0, 0);
    base->x = 0, base->y = -42;
    const double s = W / base->width();
    KitParts::setScale(*belt, s);
    belt->y = base->height() * (s - 1);
    for (int colour = 1; colour <= 4; ++colour)
        for (int i = 0; i < 5; ++i) order_.push_back(colour);
    utils::tableShuffle(order_);
    Games::eachFrameOf(std::static_pointer_cast<AnimalRoll>(self()), [](AnimalRoll& roll, double) { roll.eachFrame(); });
}

void AnimalRoll::roll() {
    auto dino = std::make_shared<BeltDino>();
    // order_ holds colour numbers 1..4, hence the - 1. construct() must have filled it: on an
    // empty order this index and the remainder below would be undefined.
    dino->color = kColours[order_[next_] - 1];
    next_ = (next_ + 1) % order_.size();
    insert(dino);
    auto picture = Assets::Images::Games::sorting_colors::SortingColors().image(dino.get(), "dino-" + dino->color);
    KitParts::setAnchor(*picture, 0.5, 0.5);
    KitParts::setScale(*picture, KitParts::globalScale());
    picture->x = picture->y = 0;
    // The owner may shift this group after construct(), so the starting point is fixed on the
    // screen and converted at every roll.
    const engine::Vec2 ride = contentToLocal(W_ + kEnterBeyond, H_ - kRideAboveBottom);
    dino->x = ride.x, dino->y = ride.y;
    listen(*dino);
    dinos_.push_back(dino);
    rolled_.push_back(dino->color);
}

void AnimalRoll::listen(BeltDino& dino) {
    const double lowest = Utils::bannerSlotHeight() + dino.contentBounds().height() / 2 + 20;
    Utils::makeDraggable(
        dino,
        {.touched = [](const engine::TouchEvent&) { Sound::play("pick-up"); },
         .canTake = [&dino] { return !dino.picked; },
         .pick =
             [&dino](const engine::TouchEvent&) {
                 dino.picked = true;
                 dino.toFront();
                 engine::rt().tweens().cancel(&dino);
             },
         .move =
             [&dino](const engine::TouchEvent& e) {
                 const engine::Vec2 p = Utils::fingerInParent(dino, e);
                 dino.x = p.x, dino.y = p.y;
             },
         .drop =
             [this, &dino](const engine::TouchEvent&) {
                 if (onAnimalDropped) onAnimalDropped(dino);
             }},
        {.lowestIgnoredY = lowest});
}

void AnimalRoll::eachFrame() {
    // Leaves before the frame count too, so a pause does not bring the next dinosaur nearer.
    if (!isRunning()) return;
    for (const auto& dino : dinos_)
        if (!dino->picked) dino->x -= speed_;
    // At most one gone a frame: the last in the list of those past the left edge.
    for (auto it = dinos_.rbegin(); it != dinos_.rend(); ++it) {
        // Picked dinosaurs stay in dinos_, which keeps the references held by their touch
        // callbacks valid.
        if ((*it)->picked || (*it)->x >= kGoneBelow) continue;
        auto gone = *it;
        // base() points one past a reverse iterator's element, so std::next comes first to hit the
        // same one. Erasing spoils the iterators, so the loop must break afterwards.
        dinos_.erase(std::next(it).base());
        gone->removeSelf();
        break;
    }
    if (++frames_ % interval_ == 0) roll();
}

void AnimalRoll::increaseSpeed() {
    speed_ += kSpeedStep;
    // Keeps the spacing near 150 units whatever the speed: 1.2 goes with 125 frames, 1.5 with 100,
    // and 1.8 with 83, cut from 83.3.
    interval_ = static_cast<int>(std::floor(kIntervalDistance / speed_));
    // Starts a full new interval, so the next dinosaur does not depend on where the old count
    // stood.
    frames_ = 0;
}

}  // namespace Classes::old_games::SortColors
