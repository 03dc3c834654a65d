#pragma once
// The simulator's advertising facade: it moves the banner slot and shows no interstitial.
#include "Classes/Ads.hpp"

namespace Classes {

class AdsSimulator : public AdsFacade {
public:
    void showAds() override { moveSlot(true); }
    void hideAd() override { moveSlot(false); }
    void loadInterstitial() override {}
    bool hasInterstitial() override { return false; }
    bool canShowInterstitial() override { return false; }
    void showInterstitial() override;
    bool showRewarded() override;
    void show() {}
    void hide() {}
};

}  // namespace Classes
