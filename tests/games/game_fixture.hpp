#pragma once
// A start of the whole app as a game test sees it: the generated resource folder, a fresh data
// folder (with preferences set before start), the virtual audio backend, a fixed seed and the
// test driver. Helpers read what sounded, enter scenes and reach the game scene on show.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AppContext.hpp"
#include "Classes/Ads.hpp"
#include "Classes/Graphics/Slider.hpp"
#include "Scenes/Games/GameScene.hpp"
#include "engine/Audio.hpp"
#include "engine/Driver.hpp"
#include "engine/Runtime.hpp"
#include "frame/frame_fixture.hpp"
#include "main.hpp"

namespace gametest {

struct Screen {
    int width = 540, height = 960;
};

// Answers to the interstitial questions, set by the test.
class TestAds : public Classes::AdsFacade {
public:
    bool ready = false, paced = false;
    int shown = 0;
    void showAds() override {}
    void hideAd() override {}
    void loadInterstitial() override {}
    bool hasInterstitial() override { return ready; }
    bool canShowInterstitial() override { return paced; }
    void showInterstitial() override { ++shown; }
    bool showRewarded() override { return false; }
};

// A scene that only records the parameters of each entry (a stand-in for a scene a test leaves to).
class Recorder : public engine::Scene {
public:
    explicit Recorder(std::vector<engine::Value>& entries) : entries_(entries) {}
    void show(engine::SceneEvent& e) override {
        if (e.phase == engine::ScenePhase::Will) entries_.push_back(e.params);
    }

private:
    std::vector<engine::Value>& entries_;
};

class GameRun {
public:
    // `prefs`: stored before the start (by default no tutorial hands and not the first menu).
    // `onToMenu` false: the run stays on the landing screen, as after a start.
    explicit GameRun(Screen s = {}, engine::Value prefs = defaultPrefs(), std::uint64_t seed = 5, bool onToMenu = true)
        : rt(config(s, data_.path(), seed)), driver(rt) {
        engine::installAudio(rt, engine::AudioBackend::Virtual);
        if (!prefs.empty()) rt.preferences().save(prefs);
        startApp(rt);
        settle();
        // On to the main menu: the landing's hide cancels every tween, which would stop what a
        // game entered straight from it starts in its create.
        if (onToMenu) enter("Scenes.scene-main-menu");
    }
    ~GameRun() { clearCtx(); }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    static engine::Value defaultPrefs() { return {{"seftecandy", "false"}, {"sefte", "false"}}; }

    // Lets the first frames of whatever scene is showing run.
    void settle() { driver.advance(20); }
    void advance(double ms) { driver.advance(ms); }

    // Enters a scene at once (no transition) and lets it show.
    void enter(const std::string& scene) {
        engine::SceneOptions o;
        o.time = 0;
        rt.scenes().gotoScene(scene, o);
        settle();
    }

    // From the landing (a run made with onToMenu false) by touches: play, the menu's first
    // page, and a tap on `card`. False, with the test's failures, when a step did not come.
    bool landingToCard(const std::string& card) {
        advance(500);
        if (!driver.tapObject("landing-play")) return false;
        advance(600);
        auto& slider = *std::static_pointer_cast<Classes::Graphics::Slider::Slider>(ctx().Slider);
        if (slider.currentPage() != 1) {
            tap(*slider.dot(1));
            advance(700);
        }
        EXPECT_EQ(slider.currentPage(), 1);
        const bool tapped = driver.tapObject(card);
        advance(600);
        return tapped;
    }

    Scenes::Games::GameScene* gameScene() { return dynamic_cast<Scenes::Games::GameScene*>(rt.scenes().currentScene()); }
    const std::string& current() { return rt.scenes().currentName(); }

    // Swaps in answers of the test's own for the interstitial questions.
    TestAds& testAds() {
        auto ads = std::make_shared<TestAds>();
        ads->heightReader = ctx().ads->heightReader;
        ctx().ads = ads;
        return *ads;
    }

    engine::Audio& audio() { return *engine::audio(rt); }
    // How often a file whose path ends in `file` was started.
    int plays(const std::string& file) {
        int n = 0;
        for (const std::string& line : audio().log)
            if (line.find(" play ch=") != std::string::npos && line.find("/" + file + " ") != std::string::npos) ++n;
        return n;
    }

    // Taps the centre of an object's content bounds.
    void tap(const engine::DisplayObject& obj) {
        const engine::Bounds b = obj.contentBounds();
        driver.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    }
    // A swipe laid in one frame: began at `from`, ended at `to`.
    void swipe(engine::Vec2 from, engine::Vec2 to) {
        driver.press(from.x, from.y);
        driver.release(to.x, to.y);
    }

    frametest::TempFolder data_;
    engine::Runtime rt;
    engine::Driver driver;

private:
    static engine::RuntimeConfig config(const Screen& s, const std::string& data, std::uint64_t seed) {
        engine::RuntimeConfig c;
        c.pixelWidth = s.width;
        c.pixelHeight = s.height;
        c.seed = seed;
        c.folders.data = data;
        return c;
    }
};

}  // namespace gametest
