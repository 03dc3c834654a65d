#include "Classes/Games/CandyCatch/Timer.hpp"

#include "Assets/Images/UI/UI.hpp"
#include "Classes/Common/Timer.hpp"
#include "Classes/KitParts.hpp"
#include "engine/Runtime.hpp"

namespace Classes::Games::CandyCatch::Timer {

std::string Clock::adjustFormat(double seconds) { return Common::Timer::Countdown::adjustFormat(seconds); }

void Clock::initialize() {
    if (tick_) return;
    const std::weak_ptr<Clock> weak = std::static_pointer_cast<Clock>(self());
    tick_ = engine::rt().timers().performWithDelay(
        1000,
        [weak](engine::TimerEvent&) {
            if (const auto clock = weak.lock()) clock->onTick();
        },
        0, self());
}

void Clock::pause() {
    if (tick_) engine::rt().timers().pause(tick_);
}

void Clock::resume() {
    if (tick_) engine::rt().timers().resume(tick_);
}

void Clock::onTick() {
    ++counted_;
    text_->setText(adjustFormat(seconds_ - counted_));
    if (counted_ < seconds_) return;
    const auto keep = self();  // a listener may remove the clock
    const engine::TimerHandle tick = tick_;
    dispatchEvent("onTimerComplete");
    engine::rt().timers().cancel(tick);
}

std::shared_ptr<Clock> construct(double seconds) {
    auto clock = std::make_shared<Clock>();
    engine::placeNew(clock, nullptr);
    clock->seconds_ = seconds;
    auto plate = KitParts::frameImage(Assets::Images::UI::UI(), "timer", clock.get(), "CandyCatch.Timer");
    KitParts::setScale(*plate, 1.25);

    Graphics::Text::Style style;
    style.color = std::string("ab3f38");
    style.ax = 0.5;
    style.ay = 0;
    style.shadow = false;
    style.font = "Roboto-Bold.ttf";
    style.align = engine::TextAlign::Center;
    auto text = Graphics::Text::renderWithStyle(Clock::adjustFormat(seconds), 15 * KitParts::globalScale(), style);
    clock->insert(text);
    text->x = plate->x + text->width() * 0.5 + 10;
    text->y = 11;
    clock->text_ = std::move(text);
    return clock;
}

}  // namespace Classes::Games::CandyCatch::Timer
