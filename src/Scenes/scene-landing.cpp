#include "Scenes/scene-landing.hpp"

#include <algorithm>

#include "AppContext.hpp"
#include "Classes/Graphics/Background.hpp"
#include "Classes/Menues/Header.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Scenes/scene-main-menu.hpp"
#include "engine/Image.hpp"
#include "engine/Runtime.hpp"
#include "engine/Timer.hpp"

namespace Scenes::scene_landing {
namespace {

constexpr double kPulseMs = 1000;
constexpr double kPulseGrowth = 1.25;
constexpr double kToMenuMs = 400;

// One round of the pulse: a swell over the first half and a settle over the second, both on
// the exponential ease-out.
double swellAndSettle(double t, double d, double b, double c) {
    const double half = d / 2;
    if (t < half) return engine::easing::outExpo(t, half, b, c);
    return engine::easing::outExpo(t - half, half, b + c, -c);
}

}  // namespace

void LandingScene::create(engine::SceneEvent&) {
    view()->insert(Classes::Graphics::Background::construct("Assets/Images/Landing/background.png"));
    buildHero();
    const auto header = Classes::Menues::Header::addToScene(*view());
    placeHero(header->y);
}

void LandingScene::buildHero() {
    const double gS = ctx().globalScale;
    hero_ = engine::newGroup(view());
    hero_->name = "landing-hero";

    auto unicorn = engine::newImageRect(hero_.get(), "Assets/Images/Landing/landing-unicorn.png", 280 * gS, 330.5 * gS);
    unicorn->name = "landing-unicorn";
    unicorn->anchorX = unicorn->anchorY = 0;
    unicorn->x = 0;
    unicorn->y = -0.2 * unicorn->height();

    auto play = engine::newImageRect(hero_.get(), "Assets/Images/Landing/landing-play.png", 149.5 * gS, 149.5 * gS);
    play->name = "landing-play";
    play->anchorX = 0.5;
    play->anchorY = 1;
    play->x = 150 * gS;
    play->y = 330 * gS;
    baseScale_ = gS;
    play->xScale = play->yScale = baseScale_;
    play_ = play;
    engine::addTouchListener(*play, [](engine::TouchEvent& e) {
        if (e.phase != engine::TouchPhase::Ended) return true;
        Classes::Sound::play("button");
        engine::SceneOptions o;
        o.effect = engine::SceneEffect::SlideLeft;
        o.time = kToMenuMs;
        engine::rt().scenes().gotoScene(scene_main_menu::kSceneName, o);
        return true;
    });
    pulse();
}

// Centred, with four fifths of the free height above it. On a screen shorter than the 4:3
// tablet's (ratios 1.0 to 1.2) that would lift the unicorn over the header, so there the hero
// shrinks until its top is no higher than the header's; taller screens keep it at full size.
void LandingScene::placeHero(double headerTop) {
    const engine::ContentArea& area = engine::rt().content();
    const double above = -hero_->localBounds().yMin;  // the unicorn stands above the group's origin
    const double h = hero_->height();
    const double scale = std::min(1.0, (0.8 * area.height - headerTop) / (0.8 * h + above));
    hero_->xScale = hero_->yScale = scale;
    hero_->x = (area.width - hero_->width() * scale) * 0.5;
    hero_->y = (area.height - h * scale) * 0.8;
}

// A pop, a swell and a settle: 2000 ms a round, for as long as the scene's tweens run. One
// endless tween and one endless timer, both timed from the pulse's start, so that the rounds
// keep their beat however long the landing stays (a chain of tweens would start each step at
// the frame that ended the one before).
void LandingScene::pulse() {
    Classes::Sound::play("play-pop");
    engine::TweenOptions o;
    o.time = 2 * kPulseMs;
    o.iterations = 0;
    o.easing = swellAndSettle;
    o.set("xScale", baseScale_ * kPulseGrowth).set("yScale", baseScale_ * kPulseGrowth);
    engine::rt().tweens().to(play_, std::move(o));
    popTimer_ = engine::rt().timers().performWithDelay(
        2 * kPulseMs, [](engine::TimerEvent&) { Classes::Sound::play("play-pop"); }, 0, play_);
}

void LandingScene::show(engine::SceneEvent&) { engine::rt().system().setActivityIndicator(false); }

void LandingScene::hide(engine::SceneEvent& e) {
    if (e.phase != engine::ScenePhase::Will) return;
    engine::rt().tweens().cancelAll();
    engine::rt().timers().cancel(popTimer_);
}

void registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kSceneName, [] { return std::make_unique<LandingScene>(); });
}

}  // namespace Scenes::scene_landing
