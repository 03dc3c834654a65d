#include "Classes/_____OLD___Games/LegacyGame.hpp"

#include <algorithm>

#include "engine/Runtime.hpp"

namespace Classes::old_games {

void LegacyGame::clean() {
    stopCounting();
    GameObject::clean();
}

void LegacyGame::countTimer() {
    stopCounting();
    if (isCleaned()) return;
    // Owned by the game, so it goes when the game is removed; a pause does not hold the timer,
    // it only keeps the second from counting (the scene's hide cancels it with every timer).
    secondsTimer_ = engine::rt().timers().performWithDelay(
        1000,
        [this](engine::TimerEvent&) {
            secondsTimer_.reset();  // this one has ended
            if (!isPaused()) ++seconds_;
            countTimer();
        },
        1, self());
}

void LegacyGame::stopCounting() {
    if (secondsTimer_) engine::rt().timers().cancel(secondsTimer_);
    secondsTimer_.reset();
}

void LegacyGame::sendGameOver(int stars) { sendCompletion(kGameOverEvent, std::clamp(stars, 1, 3)); }

void LegacyGame::sendDisableHome() {
    engine::Event e(kDisableHomeEvent);
    dispatchEvent(e);
}

}  // namespace Classes::old_games
