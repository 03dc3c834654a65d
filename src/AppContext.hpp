#pragma once
// Every app-wide value of one run, under the names the modules use. One instance per run:
// startApp makes it, modules reach it through ctx(), tests drop it between runs.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Classes/_____OLD___Games/LegacySettings.hpp"
#include "engine/Display.hpp"
#include "engine/Files.hpp"
#include "engine/Shapes.hpp"
#include "engine/Storage.hpp"
#include "engine/Value.hpp"

namespace engine { class Runtime; }
namespace common::comp_localization { struct Module; }
namespace adsplugin { class AdsPlugin; }
namespace Classes {
class utils;
class AdsFacade;
namespace Sound { class SoundControl; }
namespace Util { class Backbutton; }
}  // namespace Classes

// One cross-promotion row of the more-apps page.
struct AppBanner {
    std::string image;  // picture under "common/Images/scene-info/appdata/"
    std::string apk;    // store package id of the promoted app
};

// Usage events. With no sink set (the simulator) logging does nothing.
struct Analytics {
    std::function<void(const std::string&, const engine::Value&)> sink;
    void logEvent(const std::string& name, const engine::Value& params = engine::Value::object()) const {
        if (sink) sink(name, params);
    }
};

struct AppContext {
    engine::Runtime* runtime = nullptr;

    // Set by the configuration step.
    double aspectRatio = 0;  // tenths exactly: 13/10.0 == 1.3
    double globalScale = 1.25;
    std::string aspect;      // "wi" or "sq"
    std::vector<AppBanner> app_banners;

    // Set by the main step.
    std::shared_ptr<Classes::utils> utils;  // the helper table, built by its own module
    engine::Preferences* preference = nullptr;
    std::shared_ptr<Classes::Util::Backbutton> backbutton;
    std::shared_ptr<Classes::Sound::SoundControl> sound_controls;
    std::string backgroundMusic;
    std::optional<std::string> sound;  // stored `sound` at start; written by enable/disable
    std::shared_ptr<engine::Rect> grayRect;
    std::shared_ptr<Classes::AdsFacade> ads;
    std::shared_ptr<Analytics> analytics;
    adsplugin::AdsPlugin* adsPlugin = nullptr;  // the plugin on a device, else null

    // Kept by the back-key stack and the menu.
    bool downPress = false;
    std::optional<std::string> G_LAST_SCENE;  // the leading underscore is reserved in C++
    bool GHASICEHelped = false;  // the ice cream has considered its hand in this run
    bool has_been_opened = false;
    std::shared_ptr<engine::Group> Slider;
    // Waits that have not ended, by the identity text of their group.
    std::map<std::string, std::shared_ptr<engine::DisplayObject>> global_overlays;
    // The pause of the scrolling ride that runs (the river's or the space one's); each ride
    // clears it when it is built.
    bool isGamePaused = false;

    // Read by the common components and set by nothing of the running app; each starts at its
    // documented default (docs/app-frame.md, "Globals of the common components").
    std::string current_theme = "farm";
    std::string& current_teheme = current_theme;  // the other spelling: one value, both names
    std::string language = "en";                  // not restored from the stored `language`
    std::string language_name = "English";
    const common::comp_localization::Module* localization = nullptr;  // the word dictionary
    std::optional<std::string> lang_dir;          // set by the first prepare_effect
    std::string first_file = "first.mp3";         // the marker file of every speech pack
    // Whether a file is in the resource or the temporary folder ("/L/x" lies inside it): the
    // platform's file test, bound by resetCtx.
    std::function<bool(const std::string& name, engine::FileFolder folder)> fileExists;
    std::string speech_pack_base = "https://speech-packs.invalid/";

    // What the older kit reads and nothing sets (docs/legacy.md).
    Classes::old_games::LegacySettings legacy;
    // Set by the games that name them; each new game replaces them. Nothing reads them, so they
    // hold their game weakly and a finished game does not stay alive through them.
    std::weak_ptr<engine::DisplayObject> game;  // the fruit pipe
    std::weak_ptr<engine::DisplayObject> bg;    // the fruit slicing's background
    std::function<void()> endGame;              // the fruit slicing's end, through a weak hold
    std::function<bool(engine::Event&)> onRuntimeTouch;  // its trail's screen listener, likewise

    // What the main step did, one entry a step, for checking its order.
    std::vector<std::string> startupSteps;
};

// The context of this run; aborts with a message when there is none.
AppContext& ctx();
bool hasCtx();
// A fresh context for a run on `rt` (the old one, if any, is dropped first).
AppContext& resetCtx(engine::Runtime& rt);
// Drops the context (tests do this between runs; the app when its runtime ends).
void clearCtx();
