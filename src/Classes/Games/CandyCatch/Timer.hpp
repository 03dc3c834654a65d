#pragma once
// The candy catch's own countdown clock ("Classes/Games/CandyCatch/Timer"). The game loads it and
// never builds one: a plate with minutes and seconds that counts down once a second.
#include <memory>
#include <string>

#include "Classes/Graphics/Text.hpp"
#include "engine/Display.hpp"
#include "engine/Timer.hpp"

namespace Classes::Games::CandyCatch::Timer {

class Clock : public engine::Group {
public:
    // As the kit's clock writes it: 80 -> "01:20", 5 -> "00:05".
    static std::string adjustFormat(double seconds);
    // Starts the tick; at zero onTimerComplete is dispatched and the tick ends. The tick belongs
    // to the group, so removing the clock ends it.
    void initialize();
    // Nothing before initialize.
    void pause();
    void resume();

    int counted() const { return counted_; }
    Graphics::Text::StyledText* text() const { return text_.get(); }

private:
    friend std::shared_ptr<Clock> construct(double seconds);
    void onTick();
    double seconds_ = 0;
    int counted_ = 0;
    engine::TimerHandle tick_;
    std::shared_ptr<Graphics::Text::StyledText> text_;
};

// The "timer" plate at 1.25 and the starting time in "ab3f38" over it.
std::shared_ptr<Clock> construct(double seconds);

}  // namespace Classes::Games::CandyCatch::Timer
