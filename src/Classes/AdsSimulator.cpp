/*
 * Logs requests for interstitial and rewarded ads without showing any; showRewarded always returns
 * false.
 */
#include "Classes/AdsSimulator.hpp"

#include "engine/Log.hpp"

namespace Classes {

void AdsSimulator::showInterstitial() { engine::logLine("comp_ads.showInterstitial"); }

bool AdsSimulator::showRewarded() {
    engine::logLine("comp_ads.showRewarded");
    return false;
}

}  // namespace Classes
