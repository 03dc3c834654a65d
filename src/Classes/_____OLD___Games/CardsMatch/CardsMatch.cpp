/*
 * Runs the matching game turn by turn, building each turn afresh and sweeping it away before the
 * next. nextTurn() takes a picture from a list shuffled once, makes a target and a field for it,
 * and drops on the field come back through onDropped(). A right drop moves the card into the
 * target and starts a chain of waits that removes both groups and calls nextTurn() again. When the
 * list is empty, nextTurn() goes to endGame() instead.
 */
#include "Classes/_____OLD___Games/CardsMatch/CardsMatch.hpp"

#include <cmath>

#include "Classes/Fx/CartoonFX.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/Util/Overlay.hpp"
#include "Classes/utils.hpp"

namespace Classes::old_games::CardsMatch {
namespace {

constexpr double kFirstBlockMs = 4000;
constexpr double kTargetShowDelayMs = 1500;
// The target's hide waits 1200 ms and then takes 700 ms, so it ends 1900 ms into the sweep, just
// before the 2000 ms block removes the groups. Lengthening the hide means lengthening the block
// too.
constexpr double kAfterRightMs = 1000, kSweepBlockMs = 2000, kTargetHideDelayMs = 1200;
constexpr double kGameOverDelayMs = 500;

}  // namespace

CardsMatch::CardsMatch(double screenW, double screenH) : LegacyGame(kMatchTag), W_(screenW), H_(screenH) {
    for (int i = 1; i <= kPictures; ++i) targets_.push_back(i);
    utils::tableShuffle(targets_);
}

void CardsMatch::show() {
    countTimer();
    nextTurn();
}

void CardsMatch::nextTurn() {
    if (targets_.empty()) return endGame();
    if (firstTurn_) {
        // The first cards come in with the fingers kept off.
        firstTurn_ = false;
        Util::Overlay::overlayAndWait(kFirstBlockMs, {}, false, self());
    }
    target_ = makeTarget(targets_.back());
    targets_.pop_back();
    insert(target_);
    const engine::Bounds tb = target_->contentBounds();
    target_->x = (W_ - tb.width()) / 2;
    target_->y = H_ - tb.height() - 20;
    // show() takes the present x and y as the resting place, so the target must be positioned
    // before this call.
    target_->show(kTargetShowDelayMs);

    field_ = makeField();
    insert(field_);
    const engine::Bounds fb = field_->contentBounds();
    field_->x = (W_ - fb.width()) / 2;
    field_->y = (H_ - fb.height()) / 2 - 30;
    field_->onCardDropped = [this](Card& card, double x, double y) { onDropped(card, x, y); };
    field_->showCards();
}

void CardsMatch::endGame() {
    // The clock stops and the stars are worked out before the wait, so the 500 ms pause does not
    // count as playing time.
    stopCounting();
    const int stars = kStars.starsFor(seconds());
    after(kGameOverDelayMs, [this, stars] { sendGameOver(stars); });
}

engine::Vec2 CardsMatch::slotPoint() const {
    // Measured from the slot's frame before scaling, as the game always has.
    return {target_->x + 1.5 * target_->slotWidth(), target_->y + target_->slotHeight() / 2};
}

bool CardsMatch::isRightDrop(const Card& card, double x, double y) const {
    if (!target_ || card.index() != target_->getIndex()) return false;
    const engine::Vec2 p = slotPoint();
    // The reach is a square, not a circle: a drop 39 units off on both axes is right, while 40 on
    // either axis is wrong.
    return std::abs(x - p.x) < kRightDropReach && std::abs(y - p.y) < kRightDropReach;
}

void CardsMatch::onDropped(Card& card, double x, double y) {
    if (!isRightDrop(card, x, y)) {
        Sound::play("wrong-placed");
        card.rollBack();
        return;
    }
    Sound::play("right-placed");
    placeRight(card);
    after(kAfterRightMs, [this] {
        field_->hideCards();
        target_->hide(kTargetHideDelayMs);
        Util::Overlay::overlayAndWait(
            kSweepBlockMs,
            [this] {
                target_->removeSelf();
                field_->removeSelf();
                // After the last picture nextTurn() makes no new groups, so without this reset
                // shown() would go on reporting the removed target.
                target_.reset(), field_.reset();
                nextTurn();
            },
            false, self());
    });
}

void CardsMatch::placeRight(Card& card) {
    // A placed card takes no more touches, so it cannot be dragged out of the finished picture.
    card.stopListening();
    target_->place(card.self());
    card.isSolved = true;
    const engine::Bounds b = target_->contentBounds();
    auto stars = Fx::CartoonFX::emitSmallStarsFromPointUpAndDown(target_->x + b.width() / 2, target_->y + b.height() / 2);
    if (stars) insert(stars);
}

View CardsMatch::shown() const {
    View v;
    v.picturesLeft = static_cast<int>(targets_.size());
    if (!target_ || !field_) return v;
    v.target = target_->getIndex();
    const engine::Vec2 slot = slotPoint();
    v.slotX = slot.x, v.slotY = slot.y;
    for (const auto& card : field_->cards()) {
        // Solved cards are left out, so the solved flag of each card listed below is false.
        if (card->isSolved) continue;
        const engine::Vec2 c = card->localToContent(0, 0);
        v.cards.push_back({card->index(), c.x, c.y, card->isSolved});
    }
    return v;
}

}  // namespace Classes::old_games::CardsMatch
