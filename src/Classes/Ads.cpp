#include "Classes/Ads.hpp"

#include <algorithm>

#include "AppContext.hpp"
#include "adsplugin/AdsPlugin.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"

namespace Classes {

namespace {
constexpr const char* kRunCountKey = "run_count";
// The stamp starts this far in the past, so the first show needs no wait.
constexpr double kStampHeadStartMs = 65000;
constexpr double kSecondsBetweenShows = 60;
// Interstitials only from this start of the app on.
constexpr int kFirstStartWithInterstitials = 3;

// Counting stops here: a count this high already means "many starts".
constexpr int kMostStartsCounted = 1000000000;

int storedRunCount(engine::Preferences& prefs) {
    const auto v = prefs.get(kRunCountKey);
    if (!v) return 0;
    if (const auto n = engine::wholeNumberIn(*v, 0, kMostStartsCounted)) return static_cast<int>(*n);
    // Too many starts stay many, so that interstitials keep showing; anything else starts afresh.
    const int from = v->is_number() && v->get<double>() > kMostStartsCounted ? kMostStartsCounted : 0;
    engine::logLine("ads: stored run_count " + v->dump() + " is not a whole number of starts (0 to " +
                    std::to_string(kMostStartsCounted) + "); counting from " + std::to_string(from));
    return from;
}
}  // namespace

void AdsFacade::moveSlot(bool visible) {
    if (!hasCtx() || !ctx().grayRect) return;
    ctx().grayRect->isVisible = visible;
    ctx().grayRect->toFront();
}

Ads::Ads(engine::Runtime& rt, adsplugin::AdsPlugin& plugin) : rt_(rt), plugin_(plugin) {
    runCount_ = std::min(storedRunCount(rt.preferences()) + 1, kMostStartsCounted);
    rt.preferences().save({{kRunCountKey, runCount_}});
    showStamp_ = rt.now() - kStampHeadStartMs;
}

void Ads::init() { plugin_.init(); }

void Ads::showAds() {
    plugin_.showKIB();
    moveSlot(true);
}

void Ads::hideAd() {
    plugin_.hideKIB();
    moveSlot(false);
}

void Ads::requiestInters() {
    plugin_.loadSAV();
    plugin_.loadSAI();
    plugin_.loadAMI();
}

bool Ads::hasInterstitial() {
    if (runCount_ < kFirstStartWithInterstitials) return false;
    return plugin_.hasInterstitial();
}

bool Ads::minuteHasPassed() const { return (rt_.now() - showStamp_) / 1000 > kSecondsBetweenShows; }

bool Ads::canShowInterstitial() { return minuteHasPassed(); }

void Ads::showInters() {
    if (!minuteHasPassed()) return;
    // Set before showing: a show that brings nothing starts the wait too.
    showStamp_ = rt_.now();
    if (plugin_.hasSAV())
        plugin_.showSAV();
    else if (plugin_.hasSAI())
        plugin_.showSAI();
    else
        plugin_.showAMI();
}

void Ads::resetTimer() { showStamp_ = rt_.now() - kStampHeadStartMs; }

}  // namespace Classes
