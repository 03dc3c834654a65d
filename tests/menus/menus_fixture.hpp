#pragma once
// Starts of the app as the menu tests see them: the generated resource folder, the virtual
// audio backend, a fixed seed, a data folder that can outlive one start (for later starts), and
// the test driver. Helpers read the sound log, the scene log and the look of a scene change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppContext.hpp"
#include "Classes/Ads.hpp"
#include "Classes/Graphics/Slider.hpp"
#include "Classes/Util/Backbutton.hpp"
#include "adsplugin/AdsPlugin.hpp"
#include "engine/Driver.hpp"
#include "engine/Log.hpp"
#include "frame/frame_fixture.hpp"

namespace menustest {

using frametest::TempFolder;

// A scene that only counts how often it was built, for the games that do not exist yet.
class CountingScene : public engine::Scene {
public:
    explicit CountingScene(int& creates) : creates_(creates) {}
    void create(engine::SceneEvent&) override { ++creates_; }

private:
    int& creates_;
};

struct StartOptions {
    int width = 540, height = 960;  // 486.4 units wide
    std::string environment = "device";
    std::optional<int> storedRunCount;  // written before the start
};

// One start of the app on `data`.
class AppStart {
public:
    explicit AppStart(const std::string& data, StartOptions o = {})
        : run_(data, "", {o.width, o.height, o.environment}), driver(run_.rt) {
        if (o.storedRunCount) rt().preferences().save({{"run_count", *o.storedRunCount}});
        run_.start();
    }

    engine::Runtime& rt() { return run_.rt; }
    engine::SceneManager& scenes() { return run_.rt.scenes(); }
    engine::Audio& audio() { return run_.audio(); }
    adsplugin::AdsPlugin* plugin() { return ctx().adsPlugin; }
    const std::string& current() { return scenes().currentName(); }
    double W() { return rt().content().width; }
    double H() { return rt().content().height; }

    // Registers a counting scene under `name`; its count of builds is kept here.
    int& registerCounting(const std::string& name) {
        auto& count = *counts_.emplace_back(std::make_unique<int>(0));
        scenes().registerScene(name, [&count] { return std::make_unique<CountingScene>(count); });
        return count;
    }

    // Times (ms) of every play of a sound file, from the audio log.
    std::vector<double> playTimes(const std::string& file) {
        std::vector<double> times;
        for (const auto& line : audio().log)
            if (line.find(" play ") != std::string::npos && line.find("file=" + file + " ") != std::string::npos)
                times.push_back(std::stod(line.substr(2)));
        return times;
    }
    int plays(const std::string& file) { return static_cast<int>(playTimes(file).size()); }
    void clearSoundLog() { audio().log.clear(); }

    Classes::Graphics::Slider::Slider* slider() {
        return static_cast<Classes::Graphics::Slider::Slider*>(ctx().Slider.get());
    }

    // Taps the centre of a named object and lets the scene change that follows finish.
    void tapAndSettle(const std::string& name, double ms = 450) {
        ASSERT_TRUE(driver.tapObject(name)) << name;
        driver.advance(ms);
    }

    // How the scene being entered comes in, seen half way through its change.
    std::string effectSeenHalfWay(double changeMs = 400) {
        driver.advance(changeMs / 2);
        const engine::Scene* s = scenes().currentScene();
        if (!s || !s->view()) return "none";
        const engine::Group& v = *s->view();
        if (v.x < -1) return "slide right";
        if (v.x > 1) return "slide left";
        if (v.alpha() < 1) return "cross-fade";
        return "none";
    }

private:
    frametest::AppRun run_;
    std::vector<std::unique_ptr<int>> counts_;

public:
    engine::Driver driver;
};

// The scene log from `from` on.
inline std::vector<std::string> logFrom(const std::vector<std::string>& log, std::size_t from) {
    return {log.begin() + static_cast<std::ptrdiff_t>(std::min(from, log.size())), log.end()};
}

inline constexpr const char* kButtonSound = "Assets/Sounds/Button.mp3";
inline constexpr const char* kSwipeSound = "Assets/Sounds/Slide.mp3";
inline constexpr const char* kPopSound = "Assets/Sounds/play-pop.mp3";
inline constexpr const char* kMenu = "Scenes.scene-main-menu";
inline constexpr const char* kLanding = "Scenes.scene-landing";

}  // namespace menustest
