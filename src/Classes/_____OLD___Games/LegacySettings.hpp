#pragma once
// The settings the older kit reads and nothing in the app sets: one value of the application
// context (ctx().legacy), each with the default docs/legacy.md gives, which a test replaces.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Classes/MedalConfig.hpp"

namespace gamenetwork { class GameNetwork; }

namespace Classes::old_games {

// The pictures of the balloon emitter and the size a balloon is drawn at before its scale.
struct ThemeConf {
    std::vector<std::string> baloons;
    double baloon_width = 0, baloon_height = 0;
};

struct LegacySettings {
    // The grey level of a greyed food picture, for red, green and blue alike.
    double gray = 0.5;
    ThemeConf themeConf = defaultTheme();
    // The confetti emitter's palette: sixty colour texts.
    std::vector<std::string> colors = defaultColors();
    // The cheer names of the selected language, or nothing.
    std::function<std::optional<std::vector<std::string>>()> get_random_cheer = [] {
        return std::optional<std::vector<std::string>>{};
    };
    std::string GSelectedLanguage = "en";

    // The medal kit's configuration, profile and game network (docs/legacy.md, "The medal kit").
    std::shared_ptr<MedalConfig::GlobalConfig> GLOBAL_CONFIG = std::make_shared<MedalConfig::GlobalConfig>();
    std::shared_ptr<MedalConfig::UserConfig> USER_CONFIG = std::make_shared<MedalConfig::UserConfig>();
    std::shared_ptr<gamenetwork::GameNetwork> gameNetworkHelper = defaultGameNetwork();
    std::string current_game = "time";
    std::string selected_country = "default";

    static ThemeConf defaultTheme();
    static std::vector<std::string> defaultColors();
    static std::shared_ptr<gamenetwork::GameNetwork> defaultGameNetwork();
};

// The run's settings (the defaults when no app context exists).
LegacySettings& settings();

}  // namespace Classes::old_games
