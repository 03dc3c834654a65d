#pragma once
// A local stand-in for the advertising-and-analytics plugin that a phone build links. It keeps
// the plugin's calls and answers and shows something a person can see:
// - three interstitial sources that become ready a few seconds (simulated time) after their
//   request, and a full-screen interstitial with a close button that reaches the app only as
//   a suspend event when it opens and a resume event when it closes;
// - a banner drawn in the top strip, above everything;
// - analytics appended as one JSON line per event to "analytics.jsonl" in the data folder.
// It runs on the platform's own timers and tweens only, never on the app's.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Display.hpp"
#include "engine/Runtime.hpp"
#include "engine/Value.hpp"

namespace adsplugin {

enum class Source { SAV = 0, SAI = 1, AMI = 2 };
const char* sourceName(Source s);

struct Settings {
    // Ms of simulated time from a request until that source is ready; below 0: never.
    std::array<double, 3> fillDelayMs{3000, 5000, 8000};
    // Closes an open interstitial by itself after this many ms; 0: only the close button.
    double autoCloseMs = 0;
    // Height of the top strip the app reserves for the banner, in content units.
    double bannerStripHeight = 70;
    std::string analyticsFile = "analytics.jsonl";
};

class AdsPlugin : public engine::Service {
public:
    explicit AdsPlugin(engine::Runtime& rt, Settings settings = {});
    ~AdsPlugin() override;

    Settings& settings() { return settings_; }

    void init();
    void ainit();
    void LogEvent(const std::string& name, const engine::Value& params = engine::Value::object());

    void showKIB();
    void hideKIB();

    void loadSAV() { load(Source::SAV); }
    void loadSAI() { load(Source::SAI); }
    void loadAMI() { load(Source::AMI); }
    bool hasSAV() { return has(Source::SAV); }
    bool hasSAI() { return has(Source::SAI); }
    bool hasInterstitial();
    void showSAV() { show(Source::SAV); }
    void showSAI() { show(Source::SAI); }
    void showAMI() { show(Source::AMI); }

    // Closes the open interstitial (what its close button does).
    void closeInterstitial();
    bool isInterstitialOpen() const { return interstitial_ != nullptr; }
    bool isBannerShown() const { return banner_ && banner_->isVisible; }
    // The group that holds the banner and the interstitial; kept above everything else.
    engine::Group* layer() const { return layer_.get(); }
    engine::Group* interstitial() const { return interstitial_.get(); }

    // Every call, one line each ("loadSAV", "hasSAV false", "showSAI", "LogEvent select_content").
    std::vector<std::string> calls;

    // Keeps the layer on top of the stage before each render.
    void step(double dtMs) override;
    void shutdown() override;

private:
    void load(Source s);
    bool has(Source s);
    bool isReady(Source s) const;
    void show(Source s);
    void record(std::string line) { calls.push_back(std::move(line)); }
    engine::Group& ensureLayer();
    void buildBanner();
    void buildInterstitial(Source s);
    void appendAnalyticsLine(const std::string& line);

    engine::Runtime& rt_;
    Settings settings_;
    // When each source was asked and is ready; negative: not asked since its last show.
    std::array<double, 3> requestedAt_{-1, -1, -1};
    std::shared_ptr<engine::Group> layer_;
    std::shared_ptr<engine::Group> banner_;
    std::shared_ptr<engine::Group> interstitial_;
    engine::TimerHandle autoClose_;
    engine::TimerHandle pendingSuspend_;
    bool analyticsReady_ = false;
    bool analyticsFailed_ = false;
};

// Adds the stand-in to rt as a service (replacing one already there) and gives it back.
AdsPlugin& install(engine::Runtime& rt, Settings settings = {});
// The stand-in of rt, or null.
AdsPlugin* find(engine::Runtime& rt);

}  // namespace adsplugin
