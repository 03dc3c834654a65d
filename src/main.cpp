/*
 * Brings the app up on a runtime and lets a desktop open its links. startApp fills the shared
 * context one step at a time, and later steps read what earlier ones stored there, so their order
 * is part of the contract; it ends by registering the scenes and entering the first. The desktop
 * half turns link and popup requests into child processes, whose ids wait in one static list until
 * they are collected. The program entry joins both halves, installing the desktop openers only for
 * a windowed run outside the simulator.
 */
#include "main.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "AppContext.hpp"
#include "Classes/Ads.hpp"
#include "Classes/AdsSimulator.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/Util/Backbutton.hpp"
#include "Classes/utils.hpp"
#include "Classes/GameConfig.hpp"
#include "Scenes/Games/GameDeclaration.hpp"
#include "Scenes/Games/___OLD/LegacyDeclaration.hpp"
#include "Scenes/Games/___OLD/LegacyStandIn.hpp"
#include "Scenes/scene-landing.hpp"
#include "Scenes/scene-main-menu.hpp"
#include "Scenes/scene-stand-in-game.hpp"
#include "adsplugin/AdsPlugin.hpp"
#include "common/scene-info.hpp"
#include "common/scene-languages.hpp"
#include "common/scene-more-apps.hpp"
#include "common/scene-parents.hpp"
#include "common/scene-parents2.hpp"
#include "config.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"
#include "replay-helper.hpp"
#include "scene-privacy.hpp"
#include "transition-helper-ADS.hpp"

// POSIX leaves this declaration to the program. openWithDesktop passes it on, so a started program
// sees the same environment as the app.
extern char** environ;

namespace {

constexpr const char* kImmersiveMode = "immersiveSticky";
const engine::Color kSlotGrey = engine::Color::rgb255(200, 200, 200);

// Drops the context when its runtime ends, before the services it points into are gone.
class ContextKeeper : public engine::Service {
public:
    explicit ContextKeeper(engine::Runtime& rt) : rt_(rt) {}
    void shutdown() override {
        // The comparison matters when a newer run has already replaced the context: an older
        // runtime that shuts down later must leave it alone.
        if (hasCtx() && ctx().runtime == &rt_) clearCtx();
    }

private:
    engine::Runtime& rt_;
};

// The stored track as its file name part: numbers as they print, texts as they stand.
std::string trackText(const engine::Value& n) {
    if (n.is_string()) return n.get<std::string>();
    const double d = n.get<double>();
    // Whole numbers lose their decimal point, so 3.0 gives "3". The bound keeps the cast within
    // long long; infinity and NaN fail the test and fall through to snprintf, as does 2.5, which
    // prints as "2.5".
    if (d == std::floor(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(d));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14g", d);
    return buf;
}

// Gives a number or a text and nothing else, which trackText relies on. The fallback 2 is swapped
// by chooseMusicTrack, so a first start plays track 1.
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

// Sets no anchor of its own, so startApp must have made top-left the default before this runs; the
// content width must be fixed by then too.
void makeBannerSlot(engine::Runtime& rt, double height) {
    auto slot = engine::newRect(&rt.stage(), 0, 0, rt.content().width, height);
    slot->name = "grayRect";
    slot->setFillColor(kSlotGrey);
    slot->isVisible = true;
    ctx().grayRect = slot;
}

// Reads the rectangle on each call instead of keeping a number, so a changed slot is seen at once.
// Without a context or a slot the height is 0.
double bannerSlotHeight() { return hasCtx() && ctx().grayRect ? ctx().grayRect->height() : 0; }

// Runs on every start, on a device too, where installDeviceVariants then replaces both entries.
// Either way the context has advertisements and analytics from here on.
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
    // Comes after the context holds the new ads object, so whatever this call sets off finds the
    // device variant there and not the simulator's.
    plugin.ainit();
    g.analytics = std::make_shared<Analytics>();
    // The sink keeps a reference to the plugin, so no event may be sent through it once the plugin
    // is gone.
    g.analytics->sink = [&plugin](const std::string& name, const engine::Value& params) { plugin.LogEvent(name, params); };
}

void keepImmersive(engine::Runtime& rt) {
    rt.system().setImmersive(kImmersiveMode);
    // Every system event (suspend, resume, the end of a full-screen advertisement) may have
    // brought the bars back.
    rt.system().addSystemListener([&rt](engine::SystemEvent&) { rt.system().setImmersive(kImmersiveMode); });
}

}  // namespace

// The list is built on the first call and lives as long as the process, so the returned reference
// outlasts a runtime.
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

// With nothing stored, 2 becomes 1: 1 is saved and the path is "Assets/Sounds/bg1.mp3". The next
// start reads 1, saves 2 and gives bg2.mp3. A stored text "2" is not a number, so it is not
// swapped and gives bg2.mp3 every time.
std::string chooseMusicTrack(engine::Preferences& prefs) {
    engine::Value n = storedTrack(prefs);
    if (n.is_number()) {
        // The two cases must stay exclusive: as separate tests, a 2 turned into 1 would be turned
        // straight back into 2.
        if (n.get<double>() == 2)
            n = 1;
        else if (n.get<double>() == 1)
            n = 2;
    }
    // Saved here and not when the music plays, so the tracks alternate even across starts with the
    // sound off.
    prefs.save({{"bgSound", n}});
    return "Assets/Sounds/bg" + trackText(n) + ".mp3";
}

void startApp(engine::Runtime& rt) {
    AppContext& g = resetCtx(rt);
    // A second start on the same runtime replaces the keeper instead of adding another.
    rt.removeService<ContextKeeper>();
    rt.addService(engine::FramePhase::Input, std::make_unique<ContextKeeper>(rt));
    // Each step is noted after it is done, so startupSteps shows how far a start came and which
    // optional steps it took.
    const auto step = [&g](std::string done) { g.startupSteps.push_back(std::move(done)); };

    // Has to precede everything that draws: the banner slot takes its width from the content area
    // and its height from this result.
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
    // An absent setting differs from "off" as well, so music plays until the player has turned it
    // off.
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
    // Has to come before gotoScene, which looks up the landing scene by its name.
    registerAppScenes(rt.scenes());
    engine::SceneOptions enter;
    enter.effect = engine::SceneEffect::None;
    enter.time = 0;
    rt.scenes().gotoScene(Scenes::scene_landing::kSceneName, enter);
    step(std::string("enter ") + Scenes::scene_landing::kSceneName);
}

// The interstitial scene asks the manager whether its target is registered and falls back to the
// main menu, so a scene forgotten here cannot be reached through it.
void registerAppScenes(engine::SceneManager& scenes) {
    Scenes::scene_landing::registerScene(scenes);
    Scenes::scene_main_menu::registerScene(scenes);
    replay_helper::registerScene(scenes);
    transition_helper_ADS::registerScene(scenes);
    common::scene_parents::registerScene(scenes);
    common::scene_parents2::registerScene(scenes);
    common::scene_more_apps::registerScene(scenes);
    common::scene_info::registerScene(scenes);
    common::scene_languages::registerScene(scenes);
    scene_privacy::registerScene(scenes);
    Scenes::Games::registerGames(scenes);
    Scenes::Games::old::registerLegacyGames(scenes);
}

// Call it after registerAppScenes: it fills only names that are still free, and run earlier it
// would take the names of real games.
void registerStandInGames(engine::SceneManager& scenes) {
    for (const auto& row : Classes::GameConfig::getSlides())
        if (!scenes.isRegistered(row.scene)) Scenes::scene_stand_in_game::registerUnder(scenes, row.scene);
    Scenes::Games::old::registerLegacyStandIns(scenes);
}

// --- links on a desktop -------------------------------------------------------------------------

namespace {

// Searching backwards from position 0 can match only at the start, so the rest of the text is
// never scanned. The comparison is case-sensitive.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Works byte by byte: "a b" becomes "a%20b", and the byte 0xC3 gives the digits 12 and 3, so
// "%C3". The bytes are read as unsigned because a negative value would be invalid for isalnum and
// would index outside the digit table.
std::string percentEncoded(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Openers started and not yet collected. Those that ended are collected on the next open, so
// none lingers as a zombie for long; the app never waits for one.
std::vector<pid_t>& runningOpeners() {
    // Shared by all runtimes of the process and held without a lock, so openers must be started
    // and collected on one thread.
    static std::vector<pid_t> pids;
    return pids;
}

void collectFinishedOpeners() {
    auto& pids = runningOpeners();
    // With WNOHANG, 0 means still running and the id stays. An id means the child has ended and is
    // now collected; -1 means there is no such child to wait for. Both leave the list.
    std::erase_if(pids, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool openPopup(const std::string& kind, const engine::Value& options) {
    if (kind == "rateApp") {
        const engine::Value& link = options.is_object() ? options.value("link", engine::Value()) : engine::Value();
        if (link.is_string()) return openWithDesktop(link.get<std::string>());
        engine::logLine("links: the rate popup has no link to open");
        return false;
    }
    if (kind == "mail") {
        if (const auto link = mailLink(options)) return openWithDesktop(*link);
        engine::logLine("links: the mail popup has no address");
        return false;
    }
    engine::logLine("links: no desktop popup \"" + kind + "\"");
    return false;
}

}  // namespace

bool isOpenableLink(const std::string& link) {
    if (!startsWith(link, "https://") && !startsWith(link, "http://") && !startsWith(link, "mailto:")) return false;
    // Read as unsigned so that bytes above 127, as in UTF-8 text, do not turn negative and count
    // as control characters.
    for (const unsigned char c : link)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
}

std::optional<std::string> mailLink(const engine::Value& options) {
    if (!options.is_object()) return std::nullopt;
    const engine::Value to = options.value("to", engine::Value());
    std::string addresses;
    // A lone address is wrapped into a list so one loop serves both forms. A missing "to" becomes
    // a list with one null, which the text test skips.
    for (const auto& a : to.is_array() ? to : engine::Value::array({to})) {
        if (!a.is_string() || a.get<std::string>().empty()) continue;
        if (!addresses.empty()) addresses += ',';
        addresses += percentEncoded(a.get<std::string>());
    }
    if (addresses.empty()) return std::nullopt;
    std::string link = "mailto:" + addresses;
    // Changes to '&' only after a field has been written, so a body without a subject still starts
    // with '?'.
    char joiner = '?';
    for (const char* field : {"subject", "body"}) {
        const engine::Value v = options.value(field, engine::Value());
        if (!v.is_string()) continue;
        link += joiner + std::string(field) + "=" + percentEncoded(v.get<std::string>());
        joiner = '&';
    }
    return link;
}

// True says only that the program was started, not that it managed to open the link.
bool openWithDesktop(const std::string& link, const std::string& program) {
    if (!isOpenableLink(link)) {
        engine::logLine("links: refusing to open \"" + link + "\"");
        return false;
    }
    collectFinishedOpeners();
    std::vector<std::string> words = {program, link};
    // The pointers lead into the strings of `words`, which must stay unchanged until the spawn
    // returns. The closing null ends the argument list.
    std::vector<char*> argv = {words[0].data(), words[1].data(), nullptr};
    pid_t pid = 0;
    // Reports failure through its result, not through errno, and looks the program up on the PATH.
    const int failed = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (failed != 0) {
        engine::logLine("links: could not start " + program + " for " + link);
        return false;
    }
    runningOpeners().push_back(pid);
    return true;
}

// Blocks until each child ends, however long that takes. The list is then emptied so that no later
// call waits for an id already collected.
void waitForDesktopOpeners() {
    for (const pid_t pid : runningOpeners()) waitpid(pid, nullptr, 0);
    runningOpeners().clear();
}

void installDesktopOpeners(engine::System& system) {
    // The lambda supplies the default program, since a plain function pointer would not carry the
    // default argument.
    system.urlOpener = [](const std::string& link) { return openWithDesktop(link); };
    system.popupOpener = openPopup;
}

#ifdef MINIGAMES_PROGRAM_ENTRY
#include "engine/App.hpp"
#include "engine/Audio.hpp"

int main(int argc, char** argv) {
    engine::AppHooks hooks;
    // The device when there is one, else silent: a machine with no sound card still runs.
    hooks.addServices = [](engine::Runtime& rt, const engine::AppOptions& options) {
        engine::installAudio(rt, engine::AudioBackend::Auto);
        // A person at a window gets the desktop's browser and mail program; headless runs and
        // the simulator only record what was asked.
        if (!options.headless && options.environment != "simulator") installDesktopOpeners(rt.system());
    };
    const auto start = [](engine::Runtime& rt) {
        startApp(rt);
        const char* standIns = std::getenv("MINIGAMES_STAND_IN_GAMES");
        if (standIns && std::string(standIns) == "1") registerStandInGames(rt.scenes());
    };
    return engine::runApp(argc, argv, start, hooks);
}
#endif
