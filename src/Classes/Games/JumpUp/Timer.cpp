/*
 * Builds a vertical time bar from a frame, a masked fill and a clock picture; it starts empty, and
 * setProgress() then stretches the fill.
 */
#include "Classes/Games/JumpUp/Timer.hpp"

#include "Assets/Images/Games/JumpUp/JumpUp.hpp"
#include "engine/Effects.hpp"

namespace Classes::Games::JumpUp {
namespace {

constexpr const char* kMaskPath = "Assets/MiniGames/Jumping/Images/TimerMask.png";
constexpr double kMaskScale = 0.5, kMaskX = -1, kFillMargin = 2, kClockAbove = 10;

}  // namespace

std::shared_ptr<Timer> Timer::construct() {
    auto bar = std::make_shared<Timer>();
    engine::placeNew(bar, nullptr);
    auto& sheet = Assets::Images::Games::JumpUp::JumpUp();
    bar->frame_ = sheet.image(bar.get(), "time-bg");
    const double w = bar->frame_->width(), h = bar->frame_->height();
    // Two units larger than the frame on each side: a frame of 20 by 100 gets a fill of 24 by 104.
    // With its anchor at the top left, the fill grows downwards.
    bar->fill_ = engine::newRect(bar.get(), -kFillMargin, -kFillMargin, w + 2 * kFillMargin, h + 2 * kFillMargin);
    bar->fill_->anchorX = bar->fill_->anchorY = 0;
    bar->fill_->setFillColor(engine::Color::rgb255(37, 189, 84));
    engine::setMask(*bar->fill_, kMaskPath);
    // The mask is adjusted only if the fill really has one.
    if (engine::Mask* m = engine::mask(*bar->fill_)) {
        m->maskScaleX = m->maskScaleY = kMaskScale;
        m->maskX = kMaskX;
    }
    bar->fill_->yScale = 0;
    bar->clock_ = sheet.image(bar.get(), "time-clock");
    bar->clock_->x = w / 2;
    bar->clock_->y = -kClockAbove;
    return bar;
}

// The value is used as it comes, so callers keep it from 0 to 1; 0.5 fills half the height.
void Timer::setProgress(double f) { fill_->yScale = f; }

}  // namespace Classes::Games::JumpUp
