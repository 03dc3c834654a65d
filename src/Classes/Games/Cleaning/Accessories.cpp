/*
 * Runs a dress-up in which a piece rises from the corner tray, is dragged to its silhouette, and
 * on snapping sends the tray away and calls for its successor. Control circles through next,
 * bringUp, onTouch and snap, driven by tweens and touches, until the table runs out and the end
 * event is sent. The shared count_ is the 1-based number of the piece on show.
 */
#include "Classes/Games/Cleaning/Accessories.hpp"

#include <cmath>
#include <tuple>

#include "Assets/Images/Games/Cleaning/Cleaning.hpp"
#include "Classes/Games/CartoonFX.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "engine/Easing.hpp"
#include "engine/Image.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::Cleaning {
namespace {

constexpr double kRefW = 864, kRefH = 486, kTraySide = 167.2, kTrayAway = 150;
constexpr double kGrowMs = 550, kGrowDelayMs = 400, kBackMs = 350, kGrownScale = 1.5;

void moveTo(const std::shared_ptr<engine::DisplayObject>& obj, engine::Vec2 to, double ms, engine::Easing easing) {
    engine::TweenOptions o;
    o.time = ms;
    o.easing = easing;
    o.set("x", to.x).set("y", to.y);
    engine::rt().tweens().to(obj, o);
}

}  // namespace

std::shared_ptr<Accessories> Accessories::construct(double, double) {
    auto acc = std::make_shared<Accessories>();
    engine::placeNew(acc, nullptr);
    acc->build();
    acc->next(0);
    return acc;
}

void Accessories::build() {
    const engine::ContentArea& area = engine::rt().content();
    const double side = kTraySide * KitParts::globalScale();
    tray_ = engine::newImageRect(this, "Assets/Interface/shadow-panel.png", side, side);
    KitParts::setAnchor(*tray_, 0, 0);
    // With a height of 640 the tray rests at (50, 590) and hides at (-100, 740). The anchor is its
    // top left corner, so when hidden it lies wholly below the screen.
    trayRest_ = {50, area.height - 50};
    trayAway_ = {trayRest_.x - kTrayAway, trayRest_.y + kTrayAway};
    tray_->x = trayAway_.x, tray_->y = trayAway_.y;

    const std::tuple<const char*, engine::Vec2, engine::Vec2> order[] = {
        {"uacc1", {406, 328}, {0, 0}}, {"uacc3", {407, 253}, {0, -20}}, {"uacc2", {334, 97}, {10, -30}}};
    for (const auto& [frame, target, lift] : order) {
        Piece piece;
        piece.frame = frame, piece.target = target, piece.lift = lift;
        pieces_.push_back(std::move(piece));
    }
    // The touch listeners keep references into pieces_, so the vector must not grow or be
    // reordered from here on. It is therefore filled completely by the loop above.
    for (Piece& p : pieces_) {
        // Scales from the reference frame: on a 1728 x 972 area the target (406, 328) lands at
        // (812, 656).
        const engine::Vec2 at{p.target.x / kRefW * area.width, p.target.y / kRefH * area.height};
        p.silhouette = Assets::Images::Games::Cleaning::Cleaning().image(this, p.frame);
        p.silhouette->setFillColor(engine::Color{0, 0, 0, 1});
        // Stays invisible until its piece is first picked up; its position is also the snap point.
        p.silhouette->setAlpha(0);
        p.silhouette->x = at.x, p.silhouette->y = at.y;
        p.picture = Assets::Images::Games::Cleaning::Cleaning().image(this, p.frame);
        p.picture->isVisible = false;
        engine::addTouchListener(*p.picture, *this, [this, &p](engine::TouchEvent& e) { return onTouch(p, e); });
    }
}

// The next accessory after `delayMs` (a wait on the group), or the end after the third.
void Accessories::next(double delayMs) {
    engine::TweenOptions wait;
    wait.time = delayMs;
    wait.onComplete = [this] {
        // Counted before the test: the first call makes it 1 and shows pieces_[0], the fourth
        // makes it 4, past the three pieces, and ends the stage.
        ++count_;
        if (count_ > static_cast<int>(pieces_.size())) {
            dispatchEvent(kAccessoriesEndEvent);
            return;
        }
        showTray();
        bringUp(pieces_[count_ - 1]);
    };
    engine::rt().tweens().to(self(), wait);
}

void Accessories::bringUp(Piece& p) {
    const double H = engine::rt().content().height;
    auto& pic = p.picture;
    // A 100 x 80 picture with lift (0, -20) on a height of 640 rests at (85, 544). A failed drop
    // returns to this point.
    p.home = {pic->width() * 0.75 + 10 + p.lift.x, H - pic->height() * 0.95 + p.lift.y};
    pic->x = p.home.x, pic->y = p.home.y;
    pic->toFront();
    KitParts::setScale(*pic, 0.01);
    engine::TweenOptions grow;
    // As long as the tray's slide of 400 ms, so the piece pops up when the tray has arrived.
    grow.delay = kGrowDelayMs;
    grow.time = kGrowMs;
    grow.easing = engine::easing::outBack;
    grow.set("xScale", kGrownScale).set("yScale", kGrownScale);
    grow.onStart = [obj = pic.get()] {
        obj->isVisible = true;
        Sound::playSingle("appear");
    };
    engine::rt().tweens().to(pic, grow);
}

bool Accessories::onTouch(Piece& p, engine::TouchEvent& e) {
    if (p.placed) return false;
    auto& pic = p.picture;
    auto& input = engine::rt().input();
    switch (e.phase) {
        case engine::TouchPhase::Began:
            // Stops a growth or a flight home still running, which would otherwise pull against
            // the finger.
            engine::rt().tweens().cancel(pic.get());
            pic->toFront();
            input.setFocus(pic.get(), e.id);
            p.silhouette->setAlpha(0.5);
            Sound::play("button");
            break;
        case engine::TouchPhase::Moved:
            pic->x = e.x, pic->y = e.y;
            // The distance must be strictly below 10: an offset of (6, 7) is about 9.2 and snaps,
            // while (6, 8) is exactly 10 and does not.
            if (std::hypot(pic->x - p.silhouette->x, pic->y - p.silhouette->y) < kSnapDistance) {
                input.setFocus(nullptr, e.id);
                snap(p);
            }
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled:
            input.setFocus(nullptr, e.id);
            Sound::play("wrong");
            // The silhouette keeps its half alpha after a failed drop, so the hint stays visible.
            moveTo(pic, p.home, kBackMs, engine::easing::outBack);
            break;
    }
    return true;
}

void Accessories::snap(Piece& p) {
    auto& pic = p.picture;
    Sound::play("click");
    p.placed = true;  // its touches end here
    pic->x = p.silhouette->x, pic->y = p.silhouette->y;
    KitParts::scaleTo(pic, 1, kBackMs, 0, engine::easing::outBack);
    p.silhouette->setAlpha(0);
    CartoonFX::emitSmallStarsFromPointWithColor(pic->x, pic->y);  // on the stage, where it is made
    hideTray();
    // The 1000 ms wait outlasts the tray's 400 ms slide, so the tray is away before it is called
    // back.
    next(kNextMs);
}

void Accessories::showTray() {
    Sound::play("circle-come");
    moveTo(tray_, trayRest_, kTrayMs, engine::easing::outExpo);
}

void Accessories::hideTray() { moveTo(tray_, trayAway_, kTrayMs, engine::easing::outExpo); }

}  // namespace Classes::Games::Cleaning
