/*
 * Builds the dinosaur from sheet images, noting the rest places of the tail and pupils, and poses
 * those parts on demand. A swat sets the tail's pose at once and leaves a wait to undo it. A look
 * writes the pupils as rest plus a capped shift, so repeated looks never carry them off the face.
 */
#include "Classes/_____OLD___Games/TapFly/Dino.hpp"

#include <algorithm>

#include "Assets/Images/Games/tap-fly/TapFly.hpp"
#include "Classes/Games/GameObject.hpp"
#include "Classes/KitParts.hpp"

namespace Classes::old_games::TapFly {
namespace {

constexpr double kTailX = -100, kMouthX = -15, kMouthY = -200, kLeftEyeX = -25, kRightEyeX = 15, kEyeHeight = 0.9;
constexpr double kTailDrop = 50, kTailBackMs = 200, kLookShare = 0.1, kLookLimit = 7;

std::shared_ptr<engine::SheetImage> part(engine::Group* into, const char* frame, double ax, double ay, double x, double y) {
    auto p = Assets::Images::Games::tap_fly::TapFly().image(into, frame);
    KitParts::setAnchor(*p, ax, ay);
    p->x = x, p->y = y;
    return p;
}

}  // namespace

std::shared_ptr<Dino> Dino::construct(double w, double h) {
    auto dino = std::make_shared<Dino>();
    dino->w_ = w, dino->h_ = h;
    dino->build();
    return dino;
}

void Dino::build() {
    tail_ = part(this, "dinoTail", 0.5, 1, kTailX, 0);
    tailY_ = tail_->y, tailScale_ = tail_->xScale;
    body_ = part(this, "dinoBody", 0.5, 1, 0, 0);
    mouth_ = part(this, "dinoMouth", 0.5, 0, kMouthX, kMouthY);
    // The origin is at the feet and y grows downward, so the eyes sit at minus 90% of the body's
    // height; the body must be built first.
    const double eyeY = -kEyeHeight * body_->height();
    leftRest_ = {kLeftEyeX, eyeY}, rightRest_ = {kRightEyeX, eyeY};
    leftEye_ = part(this, "dinoEye", 0.5, 0.5, leftRest_.x, leftRest_.y);
    rightEye_ = part(this, "dinoEye", 0.5, 0.5, rightRest_.x, rightRest_.y);
}

void Dino::hitTail(double x, double y) {
    const double f = y / h_;
    double s = 2.3 - 2 * f, t = 0.1;
    if (x > 0.75 * w_ && y > 0.75 * h_) {
        s = 2.8 - 2 * f, t = 0.1 + 0.5 * (w_ - x) / w_;
    } else if (x > 0.5 * w_ && y > 0.5 * h_) {
        s = 2.4 - 2 * f, t = 0.1 + 0.1 * (w_ - x) / w_;
    }
    tail_->toFront();
    tail_->xScale = tail_->yScale = s;
    tail_->y = tailY_ + kTailDrop;
    tail_->rotation = x * t;
    // The return is no step of the game: a pause does not hold it.
    Classes::Games::waitOn(selfAs<Dino>(), kTailBackMs, [](Dino& d) {
        d.tail_->xScale = d.tail_->yScale = d.tailScale_;
        d.tail_->rotation = 0;
        d.tail_->y = d.tailY_;
        d.tail_->toBack();
    });
}

void Dino::lookAt(double x, double y) {
    const engine::Vec2 p = contentToLocal(x, y);
    // A point 40 right of the left pupil shifts both by 4; one 100 away would give 10 and is cut
    // to 7.
    const double dx = std::clamp((p.x - leftEye_->x) * kLookShare, -kLookLimit, kLookLimit);
    const double dy = std::clamp((p.y - leftEye_->y) * kLookShare, -kLookLimit, kLookLimit);
    leftEye_->x = leftRest_.x + dx, leftEye_->y = leftRest_.y + dy;
    rightEye_->x = rightRest_.x + dx, rightEye_->y = rightRest_.y + dy;
}

}  // namespace Classes::old_games::TapFly
