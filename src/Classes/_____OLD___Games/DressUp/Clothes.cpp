/*
 * Builds two pieces for each of the six items, makes them draggable and slides them in pair by
 * pair. construct must run first, since it loads the pictures, attaches the touch handlers and
 * fills pairs_; showNextClothes then takes the pairs in order through next_. The handlers only
 * move a piece and report its release through onClothesDropped: whether the place is right is for
 * the owner to judge, who calls putBack for a wrong one.
 */
#include "Classes/_____OLD___Games/DressUp/Clothes.hpp"

#include "Assets/Images/Games/dressup/Dressup.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/_____OLD___Games/DressUp/DressableDino.hpp"
#include "Classes/_____OLD___Games/Utils/Drag.hpp"
#include "Classes/_____OLD___Games/Utils/Tweens.hpp"
#include "Classes/utils.hpp"
#include "engine/Easing.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::old_games::DressUp {
namespace {

constexpr double kOffSide = 300, kSlideDelayMs = 300, kSlideMs = 500, kBackMs = 500;

engine::TweenOptions dressTween(double ms) { return Utils::taggedTween(ms, kDressTag); }

}  // namespace

void Piece::putBack() {
    if (!home) return;
    engine::TweenOptions back = dressTween(kBackMs);
    back.set("x", home->x).set("y", home->y);
    engine::rt().tweens().to(self(), back);
}

void Clothes::construct(double W, double H) {
    W_ = W, H_ = H;
    auto& sheet = Assets::Images::Games::dressup::Dressup();
    bottom_ = sheet.image(this, "bottom");
    KitParts::setAnchor(*bottom_, 0.5, 0.5);
    KitParts::setScale(*bottom_, KitParts::globalScale());
    bottom_->x = W / 2;
    bottom_->y = H - bottom_->height();
    for (const char* item : kItems) {
        std::shared_ptr<Piece> sizes[2];
        for (int i = 0; i < 2; ++i) {
            auto piece = std::make_shared<Piece>();
            insert(piece);
            piece->name = item;
            piece->size = i == 0 ? "big" : "small";
            piece->image = sheet.image(piece.get(), piece->size + "-" + item);
            KitParts::setAnchor(*piece->image, 0, 0);
            KitParts::setScale(*piece->image, KitParts::globalScale());
            piece->image->x = piece->image->y = 0;
            piece->isVisible = false;
            listen(*piece);
            sizes[i] = piece;
        }
        // The first of a pair comes in from the left and the second from the right, so this choice
        // decides on which side the big piece appears.
        if (utils::plusOrMinus() == 1)
            pairs_.emplace_back(sizes[0], sizes[1]);
        else
            pairs_.emplace_back(sizes[1], sizes[0]);
    }
    for (int pass = 0; pass < 3; ++pass) utils::tableShuffle(pairs_);
}

void Clothes::listen(Piece& piece) {
    // The unscaled frame: the piece's corner goes half of it up and left of the finger.
    const double halfW = piece.image->width() / 2, halfH = piece.image->height() / 2;
    // The listener id stays on the piece so that the owner can stop the dragging once the piece is
    // worn.
    piece.listener = Utils::makeDraggable(
        piece,
        {.pick =
             [&piece](const engine::TouchEvent&) {
                 Sound::play("pick-up");
                 // Recorded before the first move, so that a wrong drop returns to where this pick
                 // began.
                 piece.initBack();
                 piece.toFront();
             },
         .move =
             [&piece, halfW, halfH](const engine::TouchEvent& e) {
                 const engine::Vec2 p = Utils::fingerInParent(piece, e);
                 piece.x = p.x - halfW, piece.y = p.y - halfH;
             },
         .drop =
             [this, &piece](const engine::TouchEvent&) {
                 if (onClothesDropped) onClothesDropped(piece);
             }},
        {.lowestIgnoredY = Utils::bannerSlotHeight() + halfH + 30, .onlyItsOwnTouch = false});
}

std::string Clothes::showNextClothes() {
    // next_ is not checked here, so call this only while hasMoreClothes is above 0; the sixth call
    // brings it to 0.
    const auto& [first, second] = pairs_[next_++];
    shown_ = {first, second};
    const double xs[2][2] = {{-kOffSide, 0.2 * W_}, {W_ + kOffSide, 0.7 * W_}};
    for (int i = 0; i < 2; ++i) {
        Piece& piece = *shown_[static_cast<std::size_t>(i)];
        piece.isVisible = true;
        piece.x = xs[i][0];
        piece.y = bottom_->y - piece.image->height() / 2;
        engine::TweenOptions slide = dressTween(kSlideMs);
        slide.delay = kSlideDelayMs;
        // The targets are for the middle of the unscaled frame: with W_ at 1000 and a width of
        // 100, the left piece stops at x 200 - 50 = 150 and the right one at 650.
        slide.set("x", xs[i][1] - piece.image->width() / 2);
        engine::rt().tweens().to(piece.self(), slide);
    }
    return first->name;
}

}  // namespace Classes::old_games::DressUp
