#include "main.hpp"

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include "AppContext.hpp"
#include "Classes/Ads.hpp"
#include "Classes/AdsSimulator.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/Util/Backbutton.hpp"
#include "Classes/utils.hpp"
#include "Scenes/scene-landing.hpp"
#include "adsplugin/AdsPlugin.hpp"
#include "config.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"

namespace {

constexpr const char* kImmersiveMode = "immersiveSticky";
const engine::Color kSlotGrey = engine::Color::rgb255(200, 200, 200);

// Drops the context when its runtime ends, before the services it points into are gone.
class ContextKeeper : public engine::Service {
public:
    explicit ContextKeeper(engine::Runtime& rt) : rt_(rt) {}
    void shutdown() override {
        if (hasCtx() && ctx().runtime == &rt_) clearCtx();
    }

private:
    engine::Runtime& rt_;
};

// The stored track as its file name part: numbers as they print, texts as they stand.
std::string trackText(const engine::Value& n) {
    if (n.is_string()) return n.get<std::string>();
    const double d = n.get<double>();
    if (d == std::floor(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(d));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14g", d);
    return buf;
}

engine::Value storedTrack(engine::Preferences& prefs) {
    const auto stored = prefs.get("bgSound");
    if (!stored) return 2;
    if (stored->is_number() || stored->is_string()) return *stored;
    engine::logLine("main: stored bgSound is neither a number nor a text; counting it as absent");
    return 2;
}

std::optional<std::string> storedSoundSetting(engine::Preferences& prefs) {
    const auto stored = prefs.get("sound");
    if (!stored) return std::nullopt;
    if (stored->is_string()) return stored->get<std::string>();
    engine::logLine("main: stored sound setting is not a text; music plays");
    return std::nullopt;
}

void makeBannerSlot(engine::Runtime& rt, double height) {
    auto slot = engine::newRect(&rt.stage(), 0, 0, rt.content().width, height);
    slot->name = "grayRect";
    slot->setFillColor(kSlotGrey);
    slot->isVisible = true;
    ctx().grayRect = slot;
}

double bannerSlotHeight() { return hasCtx() && ctx().grayRect ? ctx().grayRect->height() : 0; }

void installSimulatorVariants() {
    AppContext& g = ctx();
    g.analytics = std::make_shared<Analytics>();
    auto ads = std::make_shared<Classes::AdsSimulator>();
    ads->heightReader = bannerSlotHeight;
    g.ads = ads;
}

void installDeviceVariants(engine::Runtime& rt, double slotHeight) {
    AppContext& g = ctx();
    adsplugin::Settings settings;
    settings.bannerStripHeight = slotHeight;
    adsplugin::AdsPlugin& plugin = adsplugin::install(rt, settings);
    g.adsPlugin = &plugin;
    auto ads = std::make_shared<Classes::Ads>(rt, plugin);
    ads->init();
    ads->heightReader = bannerSlotHeight;
    g.ads = ads;
    plugin.ainit();
    g.analytics = std::make_shared<Analytics>();
    g.analytics->sink = [&plugin](const std::string& name, const engine::Value& params) { plugin.LogEvent(name, params); };
}

void keepImmersive(engine::Runtime& rt) {
    rt.system().setImmersive(kImmersiveMode);
    // Every system event (suspend, resume, the end of a full-screen advertisement) may have
    // brought the bars back.
    rt.system().addSystemListener([&rt](engine::SystemEvent&) { rt.system().setImmersive(kImmersiveMode); });
}

}  // namespace

const std::vector<std::pair<std::string, std::string>>& interfaceEffects() {
    static const std::vector<std::pair<std::string, std::string>> effects = {
        {"button", "Assets/Sounds/Button.mp3"},
        {"swipe", "Assets/Sounds/Slide.mp3"},
        {"play-pop", "Assets/Sounds/play-pop.mp3"},
        {"button-appearing", "Assets/Sounds/button-appearing.mp3"},
        {"endPanel", "Assets/Sounds/endPanel.mp3"},
        {"star", "Assets/Sounds/star.mp3"},
    };
    return effects;
}

std::string chooseMusicTrack(engine::Preferences& prefs) {
    engine::Value n = storedTrack(prefs);
    if (n.is_number()) {
        if (n.get<double>() == 2)
            n = 1;
        else if (n.get<double>() == 1)
            n = 2;
    }
    prefs.save({{"bgSound", n}});
    return "Assets/Sounds/bg" + trackText(n) + ".mp3";
}

void startApp(engine::Runtime& rt) {
    AppContext& g = resetCtx(rt);
    rt.removeService<ContextKeeper>();
    rt.addService(engine::FramePhase::Input, std::make_unique<ContextKeeper>(rt));
    const auto step = [&g](std::string done) { g.startupSteps.push_back(std::move(done)); };

    const ScreenConfig screen = runConfiguration(rt);
    step("configuration");

    rt.system().setStatusBarHidden(true);
    step("status bar hidden");
    engine::setDefaultAnchor(0, 0);
    step("default anchor top-left");
    g.utils = std::make_shared<Classes::utils>(rt.system());
    step("utils");
    g.preference = &rt.preferences();
    step("preference");

    g.backbutton = std::make_shared<Classes::Util::Backbutton>(rt);
    g.backbutton->initlistener();
    step("backbutton.initlistener");

    g.sound_controls = std::make_shared<Classes::Sound::SoundControl>(rt);
    g.sound_controls->construct();
    step("sound_controls.construct");
    g.sound_controls->prepare_effect(interfaceEffects());
    step("prepare_effect");

    g.backgroundMusic = chooseMusicTrack(*g.preference);
    step("bgSound");
    g.sound = storedSoundSetting(*g.preference);
    if (g.sound != "off") {
        g.sound_controls->play_music(g.backgroundMusic);
        step("play_music");
    }

    makeBannerSlot(rt, screen.bannerSlotHeight);
    step("grayRect");
    installSimulatorVariants();
    step("simulator variants");
    if (rt.system().environment != "simulator") {
        installDeviceVariants(rt, screen.bannerSlotHeight);
        step("device variants");
    }

    keepImmersive(rt);
    step("immersive");

    rt.scenes().setRecycleOnChange(true);
    Scenes::scene_landing::registerScene(rt.scenes());
    engine::SceneOptions enter;
    enter.effect = engine::SceneEffect::None;
    enter.time = 0;
    rt.scenes().gotoScene(Scenes::scene_landing::kSceneName, enter);
    step("enter Scenes.scene-landing");
}

#ifdef MINIGAMES_PROGRAM_ENTRY
#include "engine/App.hpp"
#include "engine/Audio.hpp"

int main(int argc, char** argv) {
    engine::AppHooks hooks;
    // The device when there is one, else silent: a machine with no sound card still runs.
    hooks.addServices = [](engine::Runtime& rt, const engine::AppOptions&) {
        engine::installAudio(rt, engine::AudioBackend::Auto);
    };
    return engine::runApp(argc, argv, startApp, hooks);
}
#endif
