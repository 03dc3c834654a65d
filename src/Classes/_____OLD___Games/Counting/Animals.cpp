/*
 * Lays out a group of dinosaurs in a grid and pops them in or out one after the other. construct()
 * places them at full size but invisible, so a caller can measure and scale the group before
 * show() shrinks each one and starts its tween. The tweens carry the counting game's shared tag.
 */
#include "Classes/_____OLD___Games/Counting/Animals.hpp"

#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/_____OLD___Games/Counting/NumbersPanel.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::old_games::Counting {
namespace {

constexpr double kStaggerMs = 50, kMs = 800, kTiny = 0.01, kTop = 40, kFewRaise = 100;

void scaleDino(const std::shared_ptr<Dino::DinoPicture>& dino, double scale, double delay, engine::Easing easing,
               std::function<void()> onStart, std::function<void()> onComplete) {
    engine::TweenOptions o;
    o.delay = delay;
    o.time = kMs;
    o.easing = easing;
    o.tag = kTag;
    o.set("xScale", scale).set("yScale", scale);
    o.onStart = std::move(onStart);
    o.onComplete = std::move(onComplete);
    engine::rt().tweens().to(dino, o);
}

}  // namespace

int columnsFor(int n) {
    // Seven dinosaurs stand as 4 and 3 or as 5 and 2, depending on the draw.
    if (n >= 5 && n <= 8) return static_cast<int>(engine::rt().random().range(4, 5));
    return 5;
}

std::shared_ptr<Animals> Animals::construct(int n) {
    auto animals = std::make_shared<Animals>();
    engine::placeNew(animals, nullptr);
    const int c = columnsFor(n);
    animals->columns_ = c;
    for (int i = 1; i <= n; ++i) {
        auto dino = Dino::getCountingDino();
        animals->insert(dino);
        const double w = dino->width(), h = dino->height();
        const int column = (i - 1) % c, row = (i - 1) / c;
        // The column count also serves as the gap, so five columns stand 5 units apart and four
        // stand 4 apart. With c = 5 the sixth dinosaur gets column 0, row 1.
        dino->x = column * (w + c) + w / 2;
        // The rows start half a width down (as the game always placed them), raised for few.
        dino->y = row * (h + c) + w / 2 + kTop - (n < 6 ? kFewRaise : 0);
        dino->isVisible = false;
        animals->dinos_.push_back(dino);
    }
    return animals;
}

double Animals::getAnimalWidth() const { return dinos_.empty() ? 0 : dinos_.front()->width(); }

void Animals::show() {
    for (std::size_t i = 0; i < dinos_.size(); ++i) {
        auto dino = dinos_[i];
        KitParts::setScale(*dino, kTiny);
        // The first starts after 50 ms and the tenth after 500 ms, so ten of them are done by 1300
        // ms. outBack swells a little past full size before settling.
        scaleDino(dino, 1, (i + 1) * kStaggerMs, engine::easing::outBack,
                  [d = dino.get()] {
                      d->isVisible = true;
                      Sound::play("dino-appearing");
                  },
                  {});
    }
}

void Animals::hide() {
    for (std::size_t i = 0; i < dinos_.size(); ++i) {
        auto dino = dinos_[i];
        scaleDino(dino, kTiny, (i + 1) * kStaggerMs, engine::easing::outExpo, {},
                  [d = dino.get()] { d->isVisible = false; });
    }
}

}  // namespace Classes::old_games::Counting
