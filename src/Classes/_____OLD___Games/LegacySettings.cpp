/*
 * Gives the older kit's settings their default values and decides which settings object callers
 * get: the application context's own, or a local one when there is no context.
 */
#include "Classes/_____OLD___Games/LegacySettings.hpp"

#include "AppContext.hpp"
#include "gamenetwork/GameNetwork.hpp"

namespace Classes::old_games {

ThemeConf LegacySettings::defaultTheme() {
    ThemeConf t;
    for (int i = 1; i <= 5; ++i) t.baloons.push_back("Assets/Images/Games/common/baloons/baloon" + std::to_string(i) + ".png");
    t.baloon_width = 80;
    t.baloon_height = 110;
    return t;
}

std::vector<std::string> LegacySettings::defaultColors() {
    return {"c04000", "ff6700", "ff8800", "ffb834", "ffcc99", "ff4f00", "3d2b1f", "804e28", "964b00", "cd7f32",
            "d2b48c", "c2b280", "cba135", "ffc40c", "fada5e", "ffd800", "ffff00", "fafa75", "e3e36f", "808000",
            "a4dc35", "556b2f", "93c572", "4f7942", "32cd32", "138808", "123524", "3eb489", "a5fad4", "00a693",
            "006761", "00ffff", "b2ffff", "87ceeb", "5d8aa8", "0073cf", "1560bd", "002fa7", "000080", "4c65e1",
            "1e35fd", "1c1c6b", "6050dc", "ccccff", "e0b0ff", "9966cc", "6f00ff", "d8bfd8", "ff6fff", "ff00ff",
            "800080", "ff007f", "fb607f", "ffcbdb", "fff0f5", "ff91af", "e52b50", "97001e", "bf0000", "ff0000"};
}

std::shared_ptr<gamenetwork::GameNetwork> LegacySettings::defaultGameNetwork() {
    // Made here because the header only declares GameNetwork, and make_shared needs the whole
    // type.
    return std::make_shared<gamenetwork::GameNetwork>();
}

LegacySettings& settings() {
    if (hasCtx()) return ctx().legacy;
    // Built on first use and kept for the run. Changes made to it do not reach a context created
    // later, whose own settings are returned from then on.
    static LegacySettings fallback;
    return fallback;
}

}  // namespace Classes::old_games
