#pragma once
// The advertising facade: the app's only road to advertising. It shows and hides the banner
// together with the banner slot, says how high the banner strip is, asks for interstitials and
// decides when one may be shown. Two variants: the device facade over the plugin, and the
// simulator's, which only moves the slot.
#include <functional>

namespace engine { class Runtime; class Preferences; }
namespace adsplugin { class AdsPlugin; }

namespace Classes {

class AdsFacade {
public:
    virtual ~AdsFacade() = default;

    // Height of the banner slot; start-up gives both variants the same reader.
    std::function<double()> heightReader;
    double getHeight() const { return heightReader ? heightReader() : 0; }

    virtual void showAds() = 0;
    virtual void hideAd() = 0;
    virtual void loadInterstitial() = 0;
    virtual bool hasInterstitial() = 0;
    virtual bool canShowInterstitial() = 0;
    virtual void showInterstitial() = 0;

    // Kept for callers; they do nothing in either variant.
    virtual void loadAds() {}
    virtual void loadRewarded() {}
    virtual void loadPanel() {}
    virtual void showPanel() {}
    virtual void hidePanel() {}
    virtual bool hasRewarded() { return false; }
    virtual bool showRewarded() = 0;

protected:
    // The slot follows the banner: shown or hidden, and from now on above every scene.
    static void moveSlot(bool visible);
};

// The device facade. Making it counts this start of the app (stored `run_count` + 1).
class Ads : public AdsFacade {
public:
    Ads(engine::Runtime& rt, adsplugin::AdsPlugin& plugin);

    void init();
    void showAds() override;
    void hideAd() override;
    void loadInterstitial() override { requiestInters(); }
    bool hasInterstitial() override;
    bool canShowInterstitial() override;
    void showInterstitial() override { showInters(); }
    bool showRewarded() override { return false; }
    void resetTimer();

    void requiestInters();
    void showInters();

    int runCount() const { return runCount_; }
    double showStamp() const { return showStamp_; }

private:
    bool minuteHasPassed() const;

    engine::Runtime& rt_;
    adsplugin::AdsPlugin& plugin_;
    int runCount_ = 0;
    double showStamp_ = 0;
};

}  // namespace Classes
