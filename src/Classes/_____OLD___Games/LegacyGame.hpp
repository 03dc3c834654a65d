#pragma once
// What every game of the older kit shares, on the game object of the live kit: the contract
// its scene relies on (pause, resume, isPaused, show, clean or destroy, the events onGameOver
// with `stars` and disableHome), the count of seconds played, the star rule of two limits and
// the read-only view of what the game shows, which test drivers play by.
#include <string>

#include "Classes/Games/GameObject.hpp"
#include "engine/Timer.hpp"

namespace Classes::old_games {

inline constexpr const char* kGameOverEvent = "onGameOver";
inline constexpr const char* kDisableHomeEvent = "disableHome";

// Seconds up to `three` give 3 stars, up to `two` give 2, more give 1.
struct StarLimits {
    int three = 0, two = 0;
    int starsFor(int seconds) const { return seconds <= three ? 3 : seconds <= two ? 2 : 1; }
};

class LegacyGame : public Classes::Games::GameObject {
public:
    using GameObject::GameObject;

    // The release a scene calls where its row says; a game whose release is destroy overrides
    // this one, a game whose release is clean overrides clean. Both end the game's plumbing.
    virtual void destroy() { clean(); }
    void clean() override;

    // The count of seconds: a one-shot timer of 1000 ms, re-armed each time, that adds a second
    // only while the game is not paused. countTimer starts it afresh (cancelling a running one).
    void countTimer();
    void stopCounting();
    int seconds() const { return seconds_; }

protected:
    // onGameOver with the stars, clamped to 1..3 (a legacy game cannot be lost).
    void sendGameOver(int stars);
    // Asks the scene to take the home button's touch away.
    void sendDisableHome();

private:
    engine::TimerHandle secondsTimer_;
    int seconds_ = 0;
};

// The pattern of a game's read-only test view: a game class also derives from Shows<View>, where
// View is a plain struct of what the screen shows (the current number, the staged object, the
// live flies ...), filled from the display objects themselves. A driver reads shown() and plays
// by it, never by replaying the random sequence the game drew.
template <class View>
class Shows {
public:
    virtual ~Shows() = default;
    virtual View shown() const = 0;
};

}  // namespace Classes::old_games
