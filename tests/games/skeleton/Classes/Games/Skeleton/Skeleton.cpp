#include "Classes/Games/Skeleton/Skeleton.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "Assets/Images/Fx/FX.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "engine/Input.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::Skeleton {
namespace {

constexpr double kDriftShare = 0.3, kTapPulse = 1.3, kTapPulseMs = 100;

}  // namespace

std::shared_ptr<Skeleton> Skeleton::construct() {
    auto game = std::make_shared<Skeleton>();
    engine::placeNew(game, nullptr);
    game->build();
    return game;
}

int Skeleton::starsFor(int taps) {
    if (taps >= 10) return 3;
    if (taps >= 5) return 2;
    return 1;
}

void Skeleton::build() {
    const engine::ContentArea& area = engine::rt().content();
    // Pictures come from a sheet's descriptor module; sounds through the sound service.
    star_ = Assets::Images::Fx::FX().image(this, "particle-star");
    KitParts::setAnchor(*star_, 0.5, 0.5);
    star_->x = area.width / 2, star_->y = area.height / 2;
    star_->setAlpha(0);
    engine::addTouchListener(*star_, [this](engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Began) onTap();
        return true;
    });

    Graphics::Text::Style style = KitParts::hudTextStyle("ffffff", 0.5, 0, true);
    clock_ = Graphics::Text::renderWithStyle(std::to_string(secondsLeft_), 40, style);
    insert(clock_);
    clock_->x = area.width / 2, clock_->y = area.height * 0.2;

    // A tween of the game's tag: the default pause holds it.
    engine::TweenOptions appear;
    appear.time = kAppearMs;
    appear.tag = tag();
    appear.set("alpha", 1);
    engine::rt().tweens().to(star_, appear);

    // The game's own time: the wait, the count and the drift all hold while the game is paused
    // and stop once it is cleaned, with nothing written here for either.
    after(kAppearMs, [this] { takesTaps_ = true; });
    every(1000, [this] { countDown(); });
    onEachFrame([this](double dtMs) { drift(dtMs); });
}

void Skeleton::drift(double dtMs) {
    driftMs_ += dtMs;
    const double W = engine::rt().content().width;
    star_->x = W / 2 + kDriftShare * W * std::sin(2 * std::numbers::pi * driftMs_ / kDriftPeriodMs);
}

void Skeleton::countDown() {
    if (secondsLeft_ == 0) return;
    clock_->setText(std::to_string(--secondsLeft_));
    if (secondsLeft_ == 0) sendCompletion(kGameEndEvent, starsFor(taps_));
}

void Skeleton::onTap() {
    if (!takesTaps_ || secondsLeft_ == 0 || isPaused()) return;
    ++taps_;
    Sound::play("button");
    KitParts::pulse(star_, kTapPulse, kTapPulseMs);
}

}  // namespace Classes::Games::Skeleton
