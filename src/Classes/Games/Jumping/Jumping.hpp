#pragma once
// The stepping stones: a unicorn stands on the first of a long row of coloured stones in a sea
// of clouds. Two buttons hop it one stone or two forward; the row slides left under it and the
// sky's layers more slowly behind. A hop that comes down over a gap drops the unicorn into the
// clouds; it comes back onto the stone before the gap (a fall). On the finish stones it dances
// among hearts; the stars count the falls.
//
// A pause holds the tag "jumping" (the row, the sky, the hops, the dance, a fall's sink and
// return, the finish waits) and the play-time count. The count and the hearts' emission are
// timers owned by the game, so they end with it.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/Common/ProgressIndicator.hpp"
#include "Classes/Games/GameObject.hpp"
#include "Classes/Games/Jumping/Background.hpp"
#include "Classes/Games/Jumping/Stage.hpp"
#include "Classes/Games/Jumping/Unicorn.hpp"
#include "engine/Timer.hpp"

namespace Classes::Games::Jumping {

inline constexpr const char* kGameOverEvent = "onGameOver";

// The five effects the scene registers: name and file.
const std::vector<std::pair<std::string, std::string>>& steppingStonesEffects();

class Jumping : public GameObject {
public:
    static constexpr double kHopMs = 650, kSkyLength = 10000;
    static constexpr int kSkySections = 10;
    static constexpr double kOneStoneSky = 50, kTwoStonesSky = 100;
    static constexpr double kSinkBy = 230, kSinkMs = 500, kUnderMs = 500, kBackMs = 50;
    static constexpr double kFadeInDelayMs = 200, kFadeInMs = 300, kInputBackMs = 600;
    static constexpr double kDanceWaitMs = 1000, kEndWaitMs = 3200;
    static constexpr int kHeartBursts = 10, kHeartsPerBurst = 2;
    static constexpr double kHeartEveryMs = 10;

    enum class Hop { One, Two };

    Jumping();
    static std::shared_ptr<Jumping> construct();
    // No fall gives 3 stars, one or two give 2, more give 1.
    static int starsFor(int falls);

    // The scene has shown the game: the play-time count starts.
    void show() override;
    // Restarts the one-second play-time count.
    void countTimer();
    // Older code calls it when its scene goes; the scene's own hide does the rest.
    void destroy() {}

    // A hop, as a touch ending (or cancelled) on a button does; false, the touch left unhandled,
    // while input is off, after the finish or while the unicorn is in the air.
    bool hop(Hop kind);

    // State, for tests.
    int falls() const { return falls_; }
    int playSeconds() const { return seconds_; }
    bool isFinished() const { return finished_; }
    bool takesInput() const { return inputEnabled_; }
    Stage* row() const { return row_.get(); }
    Unicorn* unicorn() const { return unicorn_.get(); }
    Background* sky() const { return sky_.get(); }
    Common::ProgressIndicator::Bar* progress() const { return progress_.get(); }
    engine::Group* button(Hop kind) const { return (kind == Hop::One ? one_ : two_).get(); }
    engine::Group* hearts() const { return hearts_.get(); }
    // The hop that lands on a stone from where the unicorn stands.
    Hop safeHop() const;

    // The game is over for its scene: the hearts' timer goes with the count.
    void clean() override;

private:
    void build();
    void addButtons();
    std::shared_ptr<engine::Group> makeButton(const std::string& frame, bool onLeft);
    void onLanded();
    void fall();
    void comeBack();
    void finish();
    void emitHearts(double x, double y);

    int falls_ = 0, seconds_ = 0;
    bool finished_ = false, inputEnabled_ = true;
    std::shared_ptr<Background> sky_;
    std::shared_ptr<Unicorn> unicorn_;
    std::shared_ptr<Stage> row_;
    std::shared_ptr<Common::ProgressIndicator::Bar> progress_;
    std::shared_ptr<engine::Group> buttons_, one_, two_, hearts_;
    engine::TimerHandle playTimer_, heartsTimer_;
};

}  // namespace Classes::Games::Jumping
