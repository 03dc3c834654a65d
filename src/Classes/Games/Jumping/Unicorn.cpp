#include "Classes/Games/Jumping/Unicorn.hpp"

#include "Assets/Images/Games/Jumping/Jumping.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::Jumping {
namespace {

constexpr const char* kTag = "jumping";
// The sequences' frame numbers as the older sheet had them; no sprite plays them.
constexpr int kStandFrame = 6, kAirFrame = 7;
constexpr int kDanceSteps = 8;

engine::TweenOptions moveTo(double y, double ms) {
    engine::TweenOptions o;
    o.time = ms;
    o.tag = kTag;
    o.easing = engine::easing::outExpo;
    o.set("y", y);
    return o;
}

}  // namespace

void Unicorn::injectSpriteData(double hopMs) {
    const int n = kStandFrame, j = kAirFrame;
    Assets::Images::Games::Jumping::Jumping().injectSpriteData({
        {.name = "jump", .frames = {n, j, j, j, n, n, n}, .time = hopMs, .loopCount = 1},
        {.name = "single-jump", .frames = {n, j, j, n, n, n, n}, .time = 0.3 * hopMs, .loopCount = 1},
    });
}

std::shared_ptr<Unicorn> Unicorn::construct(double hopMs) {
    injectSpriteData(hopMs);
    auto unicorn = std::make_shared<Unicorn>();
    engine::placeNew(unicorn, nullptr);
    unicorn->hopMs_ = hopMs;
    auto& sheet = Assets::Images::Games::Jumping::Jumping();
    unicorn->normal_ = sheet.image(unicorn.get(), "unicorn-normal");
    unicorn->jump_ = sheet.image(unicorn.get(), "unicorn-jump");
    unicorn->jump_->isVisible = false;
    return unicorn;
}

void Unicorn::jumpShort() { hop(hopMs_ / 4); }
void Unicorn::jumpLong() { hop(hopMs_ / 2); }

// Up with the rising picture; at the top the standing one again, the event, and down.
void Unicorn::hop(double upMs) {
    if (!canJump_) return;
    canJump_ = false;
    normal_->isVisible = false;
    jump_->isVisible = true;
    engine::TweenOptions up = moveTo(-kRise, upMs);
    up.onComplete = [this, upMs] {
        normal_->isVisible = true;
        jump_->isVisible = false;
        dispatchEvent(kLandedEvent);
        engine::TweenOptions down = moveTo(0, upMs);
        down.onComplete = [this] { canJump_ = true; };
        engine::rt().tweens().to(normal_, down);
        engine::rt().tweens().to(jump_, moveTo(0, upMs));
    };
    engine::rt().tweens().to(normal_, up);
    engine::rt().tweens().to(jump_, moveTo(-kRise, upMs));
}

void Unicorn::happy() {
    const double tilt = 5.0 * static_cast<double>(engine::rt().random().range(-3, 3));
    Sound::playSingle("happy");
    bounce(0, tilt);
}

// Step k of eight: up on the even steps, tilted a, -a, a, -a in turn; down and straight on the odd.
void Unicorn::bounce(int step, double tilt) {
    if (step >= kDanceSteps) return;
    const bool up = step % 2 == 0;
    const double sign = (step / 2) % 2 == 0 ? 1 : -1;
    engine::TweenOptions o = moveTo(up ? -kDanceRise : 0, kDanceStepMs);
    o.set("rotation", up ? sign * tilt : 0);
    o.onComplete = [this, step, tilt] { bounce(step + 1, tilt); };
    engine::rt().tweens().to(normal_, o);
}

}  // namespace Classes::Games::Jumping
