/*
 * Builds nine cards, each a group around one centred picture, sets them in a grid and moves them
 * in and out with tweens. The calls have an order: construct makes the cards that showCards and
 * hideCards go through, and showCards records the home and tilt that rollBack and hideCards rely
 * on. While dragged, a card is straightened and follows the finger; when let go it is handed to
 * onCardDropped, which decides what becomes of it.
 */
#include "Classes/_____OLD___Games/CardsMatch/CardsField.hpp"

#include <string>

#include "Assets/Images/Games/cards-matching/CardsMatch.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/_____OLD___Games/Utils/Drag.hpp"
#include "Classes/_____OLD___Games/Utils/Tweens.hpp"
#include "Classes/utils.hpp"
#include "engine/Easing.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::old_games::CardsMatch {
namespace {

constexpr double kGap = 10;
constexpr double kFieldScale = 0.8;
constexpr double kArriveMs = 700, kArriveStepMs = 75;
constexpr double kFallDelayMs = 400;

int randomWhole(int lo, int hi) { return static_cast<int>(engine::rt().random().range(lo, hi)); }

engine::TweenOptions matchTween(double ms, engine::Easing easing) { return Utils::taggedTween(ms, kMatchTag, easing); }

}  // namespace

Card::Card(int index) : index_(index) {}

void Card::toFullScale() {
    engine::TweenOptions o = matchTween(300, engine::easing::outExpo);
    o.set("rotation", 0).set("xScale", 1).set("yScale", 1);
    engine::rt().tweens().to(self(), o);
}

// Needs showCards to have run: until then ox and oy are 0 and the card would go to the field's
// corner.
void Card::rollBack() {
    engine::TweenOptions o = matchTween(300, engine::easing::outExpo);
    o.set("x", ox).set("y", oy).set("xScale", kFieldScale).set("yScale", kFieldScale).set("rotation", rt).set("alpha", 1);
    engine::rt().tweens().to(self(), o);
}

void Card::stopListening() {
    // Without a listener there is nothing to stop, so a second call is harmless.
    if (listener_) Utils::stopDragging(*this, listener_);
    listener_ = 0;
}

void Card::listen(std::function<void(Card&, const engine::TouchEvent&)> onDrop) {
    listener_ = Utils::makeDraggable(
        *this,
        {.pick =
             [this](const engine::TouchEvent&) {
                 // A card may be caught while still coming in or rolling back; that tween would
                 // pull against the finger. It is cancelled before toFullScale starts a new one on
                 // the same card.
                 engine::rt().tweens().cancel(this);
                 toFullScale();
                 toFront();
                 Sound::play("pick-up");
             },
         .move =
             [this](const engine::TouchEvent& e) {
                 const engine::Vec2 p = Utils::fingerInParent(*this, e);
                 // The picture is centred on the card's origin, so the card's middle goes to the
                 // finger.
                 x = p.x, y = p.y;
             },
         .drop = [this, onDrop = std::move(onDrop)](const engine::TouchEvent& e) { onDrop(*this, e); }});
}

void CardsField::construct() {
    auto& sheet = Assets::Images::Games::cards_matching::CardsMatch();
    const double gs = KitParts::globalScale();
    for (int i = 1; i <= kPictures; ++i) {
        auto card = std::make_shared<Card>(i);
        insert(card);
        auto half = sheet.image(card.get(), "right_" + std::to_string(i));
        KitParts::setAnchor(*half, 0.5, 0.5);
        KitParts::setScale(*half, gs);
        half->x = half->y = 0;
        const double w = half->width() * gs, h = half->height() * gs;
        // Card 6 falls in column 2, row 1, both counted from 0; with halves 100 wide and high it
        // stands at x = 2 * 110 + 50 = 270 and y = 110 + 50 = 160. The steps use the full size, so
        // cards shown at 0.8 have wider gaps.
        const int column = (i - 1) % 3, row = (i - 1) / 3;
        card->x = column * (w + kGap) + w / 2;
        card->y = row * (h + kGap) + h / 2;
        card->listen([this](Card& c, const engine::TouchEvent& e) {
            // Looked up at each drop, so the handler may be set after construct; while it is empty
            // a drop does nothing.
            if (onCardDropped) onCardDropped(c, e.x, e.y);
        });
        cards_.push_back(card);
    }
}

std::vector<int> CardsField::shuffledOrder() const {
    std::vector<int> order;
    for (int i = 1; i <= kPictures; ++i) order.push_back(i);
    return utils::tableShuffle(order);
}

void CardsField::showCards() {
    Sound::play("cards-appearing");
    const std::vector<int> order = shuffledOrder();
    for (int place = 0; place < kPictures; ++place) {
        // The order holds numbers from 1 to 9, the list counts from 0.
        Card& card = *cards_[order[place] - 1];
        KitParts::setScale(card, kFieldScale);
        card.rt = randomWhole(-25, 25);
        // Home is read from where the card stands, so this must come before y is moved down by
        // 100.
        card.ox = card.x, card.oy = card.y;
        card.setAlpha(0);
        card.y = card.oy + 100;
        card.rotation = card.rt + randomWhole(-100, 100);
        engine::TweenOptions in = matchTween(kArriveMs, engine::easing::outExpo);
        // The ninth card starts after 8 * 75 = 600 ms and is in place at 1300.
        in.delay = place * kArriveStepMs;
        in.set("x", card.ox).set("y", card.oy).set("rotation", card.rt).set("alpha", 1);
        engine::rt().tweens().to(card.self(), in);
    }
}

void CardsField::hideCards() {
    const std::vector<int> order = shuffledOrder();
    engine::TweenOptions wait;
    // A tween without target values, used as a timer so that the sound comes as the first card may
    // start to fall.
    wait.time = kFallDelayMs;
    wait.onComplete = [] { Sound::play("cards-falling"); };
    engine::rt().tweens().to(self(), wait);
    for (int place = 0; place < kPictures; ++place) {
        Card& card = *cards_[order[place] - 1];
        // A solved card keeps its turn in the order, so its 75 ms pass with no card starting.
        if (card.isSolved) continue;
        engine::TweenOptions fall = matchTween(kArriveMs, engine::easing::inExpo);
        fall.delay = kFallDelayMs + place * kArriveStepMs;
        // Aims at 100 below home, not below the spot where the card was left.
        fall.set("y", card.oy + 100).set("alpha", 0).set("rotation", card.rt + randomWhole(-100, 100));
        engine::rt().tweens().to(card.self(), fall);
    }
}

std::shared_ptr<CardsField> makeField() {
    auto field = std::make_shared<CardsField>();
    field->construct();
    return field;
}

}  // namespace Classes::old_games::CardsMatch
