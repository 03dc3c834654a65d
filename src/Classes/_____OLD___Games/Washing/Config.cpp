/*
 * Holds the washing game's fixed data as plain lookups by dinosaur or picture name. Places are
 * shares of the screen or offsets from the dinosaur, and the game turns them into coordinates when
 * it builds itself.
 */
#include "Classes/_____OLD___Games/Washing/Config.hpp"

#include <map>

namespace Classes::old_games::Washing::Config {

const std::vector<std::string>& allObjects() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<std::string> all = {"dino-land-7"};
    return all;
}

Placing objectFor(const std::string& dino) {
    // Every dinosaur stands in the middle at 0.6 H; the two biggest are shown a little smaller.
    const bool big = dino == "dino-land-5" || dino == "dino-land-6";
    return {0.5, 0.6, big ? 0.7 : 0.8};
}

// On a 1000 by 600 screen the sponge starts at 850, 540 and the hose at 250, 0.
Tool sponge() { return {0.85, 0.9, "sponge"}; }
Tool hose() { return {0.25, 0, "hose"}; }

const std::vector<StainSpot>& stainsFor(const std::string& dino) {
    // The order counts: a stain's place in its list picks its sparkle set, and the length of the
    // list sets how much soap there is to scrub.
    static const std::map<std::string, std::vector<StainSpot>> stains = {
        {"dino-land-7", {{-130, -20, 0.35, "stain2"}, {140, -75, 0.35, "stain2"}, {-40, 0, 0.5, "stain3"}, {-130, 70, 0.4, "stain1"}}},
        {"dino-land-1", {{70, -10, 0.6, "stain1"}, {50, -110, 0.5, "stain2"}, {160, -5, 0.5, "stain3"}, {-80, -120, 0.3, "stain1"}}},
        {"dino-land-2", {{0, 0, 0.35, "stain1"}, {70, -50, 0.35, "stain2"}, {-50, -60, 0.5, "stain3"}, {-100, 0, 0.4, "stain2"}}},
        {"dino-land-3", {{100, -170, 0.5, "stain1"}, {0, 70, 0.5, "stain2"}, {-80, 100, 0.4, "stain3"}, {-10, -50, 0.34, "stain1"}}},
        {"dino-land-4", {{0, 20, 0.45, "stain1"}, {80, 70, 0.4, "stain2"}, {-30, -50, 0.3, "stain3"}, {150, 50, 0.35, "stain3"}}},
        {"dino-land-5",
         {{0, 0, 0.5, "stain1"}, {100, 20, 0.5, "stain2"}, {-150, 50, 0.4, "stain2"}, {70, -60, 0.4, "stain3"}, {30, 120, 0.4, "stain3"}}},
        {"dino-land-6", {{-95, -110, 0.4, "stain1"}, {-40, 0, 0.4, "stain2"}, {-120, 70, 0.4, "stain2"}, {-100, -40, 0.5, "stain3"}}},
    };
    // An unknown name needs a lasting empty list to refer to, since the result is a reference.
    static const std::vector<StainSpot> none;
    const auto it = stains.find(dino);
    return it == stains.end() ? none : it->second;
}

std::string stainPicture(const std::string& name) { return "Assets/Images/Games/washing/" + name + ".png"; }
std::string dinoPicture(const std::string& dino) { return "Assets/Images/Dinos/Washing/" + dino + ".png"; }

}  // namespace Classes::old_games::Washing::Config
