/*
 * Builds a picture's left half and its slot as one group and moves them with delayed tweens, with
 * sounds timed to match. construct() lays out the pieces, show() plays the entrance around the
 * place the caller gave the group, place() adds the dropped half as another child, and hide()
 * fades the group as a whole. show() and place() need the pieces construct() makes, and hide()
 * needs the place show() stored.
 */
#include "Classes/_____OLD___Games/CardsMatch/TargetCard.hpp"

#include <string>

#include "Assets/Images/Games/cards-matching/CardsMatch.hpp"
#include "Classes/Games/GameObject.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/_____OLD___Games/CardsMatch/CardsField.hpp"
#include "Classes/_____OLD___Games/Utils/Tweens.hpp"
#include "engine/Easing.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::old_games::CardsMatch {
namespace {

constexpr double kSlotOverlap = 18;  // the slot starts this far inside the left half
constexpr double kComeMs = 700, kShadowMs = 500, kPopAfterMs = 1200;

engine::TweenOptions outExpo(double ms, double delay) {
    engine::TweenOptions o = Utils::taggedTween(ms, kMatchTag);
    o.delay = delay;
    return o;
}

}  // namespace

TargetCard::TargetCard(int index) : index_(index) {}

void TargetCard::construct() {
    auto& sheet = Assets::Images::Games::cards_matching::CardsMatch();
    const double gs = KitParts::globalScale();
    // The slot is made before the left half, so the half is drawn over it where the two overlap.
    shadow = sheet.image(this, "shadow");
    card = sheet.image(this, "left_" + std::to_string(index_));
    for (auto* picture : {shadow.get(), card.get()}) {
        KitParts::setAnchor(*picture, 0, 0);
        KitParts::setScale(*picture, gs);
    }
    slotW_ = shadow->width(), slotH_ = shadow->height();
    card->x = card->y = 0;
    // The overlap is in unscaled units, like the width: a half 200 wide at a global scale of 0.5
    // puts the slot at (200 - 18) * 0.5 = 91.
    shadow->x = (card->width() - kSlotOverlap) * gs;
    shadow->y = 4 * gs;
    cardX_ = card->x, cardY_ = card->y, shadowX_ = shadow->x, shadowY_ = shadow->y;
}

void TargetCard::place(const std::shared_ptr<engine::DisplayObject>& half) {
    // The right half's centre where it completes the picture: just right of the left half.
    const double gs = KitParts::globalScale();
    insert(half);
    // One and a half widths of the left half, which takes both halves to be equally wide: at a
    // scaled width of 100 the centre goes to 150.
    half->x = card->width() * gs + card->width() * gs / 2;
    half->y = card->height() * gs / 2;
    half->xScale = half->yScale = 1;
    half->rotation = 0;
}

void TargetCard::show(double delayMs) {
    // hide() also works from this place; without a show() before it, the group would slide towards
    // y = 20.
    homeX_ = x, homeY_ = y;
    const engine::Bounds b = contentBounds();  // before the pieces step aside
    card->y = cardY_ + 50, card->setAlpha(0);
    shadow->x = shadowX_ - 50, shadow->setAlpha(0);
    engine::TweenOptions cardIn = outExpo(kComeMs, delayMs);
    cardIn.set("y", cardY_).set("alpha", 1);
    engine::rt().tweens().to(card, cardIn);
    engine::TweenOptions shadowIn = outExpo(kShadowMs, delayMs + kComeMs);
    shadowIn.set("x", shadowX_).set("alpha", 1);
    engine::rt().tweens().to(shadow, shadowIn);

    engine::TweenOptions grow = outExpo(kComeMs, delayMs + kPopAfterMs);
    // The group scales from its top left corner, so moving it back by a tenth of its size keeps
    // the middle still: 300 wide grows to 360, and the extra 60 is split by a shift of 30.
    grow.set("xScale", 1.2).set("yScale", 1.2).set("x", homeX_ - b.width() / 10).set("y", homeY_ - b.height() / 10);
    grow.onStart = [] { Sound::play("card-pop-on-off"); };
    grow.onComplete = [this] {
        engine::TweenOptions back = outExpo(kComeMs, 0);
        back.set("xScale", 1).set("yScale", 1).set("x", homeX_).set("y", homeY_);
        engine::rt().tweens().to(self(), back);
    };
    // With a delay of 1500 ms the half comes in from 1500 to 2200, the slot from 2200 to 2700, and
    // the group grows until 3400 and is back at rest by 4100.
    engine::rt().tweens().to(self(), grow);

    auto me = std::static_pointer_cast<TargetCard>(self());
    Games::waitOn(me, delayMs, [](TargetCard&) { Sound::play("bottom-left-card-appearing"); });
    Games::waitOn(me, delayMs + kComeMs, [](TargetCard&) { Sound::play("bottom-shadow-appearing"); });
}

void TargetCard::hide(double delayMs) {
    engine::TweenOptions o = Utils::taggedTween(kComeMs, kMatchTag, engine::easing::inExpo);
    o.delay = delayMs;
    o.set("y", homeY_ + 20).set("alpha", 0);
    engine::rt().tweens().to(self(), o);
}

// Use this rather than the constructor alone, which leaves card and shadow null.
std::shared_ptr<TargetCard> makeTarget(int index) {
    auto target = std::make_shared<TargetCard>(index);
    target->construct();
    return target;
}

}  // namespace Classes::old_games::CardsMatch
