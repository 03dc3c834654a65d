/*
 * Runs the turns of the game: it shows a pair, checks each dropped piece against its slot, and
 * puts a right one on the dinosaur of its size. construct builds the dinosaurs and the wardrobe
 * and hooks onDropped to it, so it has to come before show, which starts the first turn and the
 * clock. From there the drops drive the game: placed_ counts the worn pieces, and each second one
 * brings the next pair or the end.
 */
#include "Classes/_____OLD___Games/DressUp/DressUp.hpp"

#include <cmath>

#include "Classes/Sound/SoundControl.hpp"
#include "Classes/Util/Collision.hpp"
#include "Classes/_____OLD___Games/DressUp/BigDino.hpp"
#include "Classes/_____OLD___Games/DressUp/SmallDino.hpp"
#include "Classes/_____OLD___Games/Utils/Drag.hpp"
#include "Classes/_____OLD___Games/Utils/StarBurst.hpp"

namespace Classes::old_games::DressUp {
namespace {

constexpr double kAppearingMs = 300, kGameOverDelayMs = 1500;
constexpr int kPieces = 12;

}  // namespace

DressUp::DressUp(double screenW, double screenH) : LegacyGame(kDressTag), W_(screenW), H_(screenH) {}

void DressUp::construct() {
    big_ = makeBigDino();
    insert(big_);
    big_->x = W_ / 2;
    big_->y = (H_ - big_->contentBounds().height()) / 2;
    small_ = makeSmallDino();
    insert(small_);
    small_->x = 20;
    small_->y = (H_ - small_->contentBounds().height()) / 2 + 20;
    clothes_ = std::make_shared<Clothes>();
    insert(clothes_);
    clothes_->construct(W_, H_);
    clothes_->y = H_ - clothes_->contentBounds().height();
    clothes_->onClothesDropped = [this](Piece& piece) { onDropped(piece); };
}

void DressUp::show() {
    showNextClothes();
    countTimer();
}

void DressUp::showNextClothes() {
    item_ = clothes_->showNextClothes();
    big_->showShadow(item_);
    small_->showShadow(item_);
    Games::waitOn(std::static_pointer_cast<DressUp>(self()), kAppearingMs, [](DressUp&) { Sound::play("appearing"); });
}

DressableDino& DressUp::dinoFor(const std::string& size) const { return size == "small" ? *small_ : *big_; }

bool DressUp::isRightDrop(const Piece& piece, const DressableDino& dino) const {
    if (!Util::Collision::hasCollided(&dino, &piece)) return false;
    const engine::Vec2 at = dino.getPieceCoords(piece.name);
    const engine::Vec2 slot = dino.localToContent(at.x, at.y);
    const engine::Vec2 corner = piece.localToContent(0, 0);
    // The distance between the corners must be under the reach: a miss of 24 across and 32 down is
    // 40 in all, too far for a cap but near enough for the balloon.
    const double reach = piece.name == "balloon" ? kBalloonReach : kReach;
    return std::hypot(slot.x - corner.x, slot.y - corner.y) < reach;
}

void DressUp::onDropped(Piece& piece) {
    DressableDino& dino = dinoFor(piece.size);
    if (!isRightDrop(piece, dino)) {
        Sound::play("wrong-placed");
        piece.putBack();
        return;
    }
    wear(piece, dino);
    // Two pieces make a turn, so an odd count means that the other piece of the pair is still to
    // be placed. At 12 no pair is left and the game ends.
    if (placed_ % 2 != 0) return;
    if (clothes_->hasMoreClothes() > 0)
        showNextClothes();
    else
        endGame();
}

void DressUp::wear(Piece& piece, DressableDino& dino) {
    Utils::stopDragging(piece, piece.listener);
    piece.listener = 0;
    // Read before addClothes, which moves the piece to its slot on the dinosaur; read later, the
    // burst would start there and not where the finger let go.
    const engine::Vec2 corner = piece.localToContent(0, 0);
    const engine::Vec2 burst =
        contentToLocal(corner.x + piece.image->width() / 2, corner.y + piece.image->height() / 2);
    dino.addClothes(piece.self(), piece.name);
    Utils::starBurst(*this, burst.x, burst.y);
    ++placed_;
    Sound::play("right-placed");
}

void DressUp::endGame() {
    item_.clear();
    stopCounting();
    // The clock is stopped first and the stars are fixed now; the delayed call only reports them.
    const int stars = kStars.starsFor(seconds());
    after(kGameOverDelayMs, [this, stars] { sendGameOver(stars); });
}

View DressUp::shown() const {
    View v;
    v.item = item_;
    v.placed = placed_;
    v.bigTop = big_->localToContent(0, 0).y;
    v.smallTop = small_->localToContent(0, 0).y;
    if (item_.empty()) return v;
    for (const auto& piece : clothes_->shownPair()) {
        // addClothes gives a worn piece a new parent, the dinosaur, so the parent tells what is
        // still on the strip.
        if (piece->parent() != clothes_.get()) continue;  // worn
        View::Piece p{piece->name, piece->size};
        const engine::Vec2 corner = piece->localToContent(0, 0);
        const engine::Bounds b = piece->contentBounds();
        p.x = corner.x, p.y = corner.y;
        p.grabX = (b.xMin + b.xMax) / 2, p.grabY = (b.yMin + b.yMax) / 2;
        // Dragging puts the corner at the finger minus these halves, so a driver aiming at a slot
        // releases at the slot plus halfW and halfH.
        p.halfW = piece->image->width() / 2, p.halfH = piece->image->height() / 2;
        const DressableDino& own = dinoFor(piece->size);
        const DressableDino& other = piece->size == "small" ? *big_ : *small_;
        const engine::Vec2 at = own.getPieceCoords(piece->name);
        const engine::Vec2 slot = own.localToContent(at.x, at.y);
        const engine::Vec2 otherAt = other.getPieceCoords(piece->name);
        const engine::Vec2 otherSlot = other.localToContent(otherAt.x, otherAt.y);
        p.slotX = slot.x, p.slotY = slot.y, p.otherSlotX = otherSlot.x, p.otherSlotY = otherSlot.y;
        v.pieces.push_back(p);
    }
    return v;
}

}  // namespace Classes::old_games::DressUp
