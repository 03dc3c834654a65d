#pragma once
// The medal kit's game clock (apart from Classes::Common::Timer): a plate with minutes and
// seconds that counts up from zero, or down from a limit in ms. Counting down it turns blue at
// 30 s left and red at 10 s, plays "timer10s" once and sends onTimerFinished once the limit
// has passed. It shows game time: the wall time weighted by the mean frame rate against 60,
// unless `ignoreFPS`. The display follows a 50 ms tick.
//
// Readings of a paused or stopped clock give the time at its pause and leave the last reading
// where it was; readings before start give 0.
#include <memory>
#include <optional>
#include <string>

#include "Classes/TextUtils.hpp"
#include "engine/Display.hpp"
#include "engine/Timer.hpp"

namespace Classes::Timer {

inline constexpr const char* kFinishedEvent = "onTimerFinished";

// The clock text of x seconds: minutes and seconds with two digits each, the first character
// dropped ("0:00", "1:15"; 725 s reads "2:05").
std::string secondsToMinutes(double seconds);

// The plate both clocks share: "Assets/Images/UI/Timer.png" 85 x 43, the digits at (6, 0).
std::shared_ptr<TextUtils::Label> buildPlate(engine::Group& clock, const std::string& font);
// Shows `text` on the plate's digits, squeezed across when it is wider than the plate's window
// (the seven-segment face is wide at size 42).
void showOnPlate(TextUtils::Label& digits, const std::string& text);

class Clock : public engine::Group {
public:
    bool ignoreFPS = false;
    std::shared_ptr<TextUtils::Label> digits;

    void start();
    void pause();
    void resume();
    void stop();
    void stopWithoutUpdate();
    void updateWithValue(double ms);
    double get_time();       // game seconds, tenths floored
    double get_timeflat();   // game ms
    double get_actualtimeflat() const;  // wall ms without pauses, to the last reading
    void reset() {}
    void clean();

    int colourStep() const { return step_; }
    bool isRunning() const { return running_; }
    bool hasEnded() const { return ended_; }

private:
    friend std::shared_ptr<Clock> construct(std::optional<double> limitMs);
    double update();  // one frame-rate sample, the display; gives the factor used
    double elapsed() const;
    void showSeconds(double seconds);

    std::optional<double> limit_;
    bool running_ = false, started_ = false, frozen_ = false, warned_ = false, ended_ = false;
    double startAt_ = 0, lastReading_ = 0;
    engine::TimerHandle tick_;
    double fpsSum_ = 0;
    int fpsCount_ = 0;
    int step_ = 1;
};

// Counts down from `limitMs` when given; registers "timer10s" and shows the start value.
std::shared_ptr<Clock> construct(std::optional<double> limitMs = std::nullopt);

}  // namespace Classes::Timer
