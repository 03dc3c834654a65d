#pragma once
// A minutes-and-seconds countdown on the clock plate; onTimerComplete when it reaches zero.
#include <memory>
#include <string>

#include "Classes/Graphics/Text.hpp"
#include "engine/Display.hpp"
#include "engine/Timer.hpp"

namespace Classes::Common::Timer {

// The picture that setProgress scales. Nothing in the app sets it.
extern std::weak_ptr<engine::DisplayObject> progress;

class Countdown : public engine::Group {
public:
    // "0" + whole minutes, or "00" below a minute; ":"; the rest in seconds, two digits when it
    // is 9 or less. 80 -> "01:20", 5 -> "00:05" (and 600 -> "010:00").
    static std::string adjustFormat(double seconds);
    // Sets the vertical scale of `progress`; with no such picture: one log line.
    void setProgress(double f);
    // The three below do nothing before initialize.
    void pause();
    void resume();
    // Starts the tick: each second the clock shows one second less; at zero onTimerComplete is
    // dispatched and the tick ends.
    void initialize();
    void clean();

    int elapsed() const { return elapsed_; }
    engine::DisplayObject* plate() const { return plate_.get(); }
    Graphics::Text::StyledText* clockText() const { return text_.get(); }
    const engine::TimerHandle& tick() const { return tick_; }

protected:
    // Lays out the plate and the starting time; construct calls it on a new clock, and a game's
    // own clock derived from this one does the same.
    void build(double seconds);
    // A game's own clock, a class derived from this one: the same plate, its time in `colour`.
    template <class Clock>
    static std::shared_ptr<Clock> makeInColour(double seconds, const std::string& colour) {
        auto clock = std::make_shared<Clock>();
        engine::placeNew(clock, nullptr);
        static_cast<Countdown&>(*clock).build(seconds);
        clock->clockText()->setTextColor(colour);
        return clock;
    }

private:
    friend std::shared_ptr<Countdown> construct(double seconds);
    void onTick();

    double length_ = 0;
    int elapsed_ = 0;
    engine::TimerHandle tick_;
    std::shared_ptr<engine::DisplayObject> plate_;
    std::shared_ptr<Graphics::Text::StyledText> text_;
};

// The plate "timer" at 1.25 and the starting time over it.
std::shared_ptr<Countdown> construct(double seconds);

}  // namespace Classes::Common::Timer
