/*
 * Holds the two tables the tapping game draws from: rocks scaled to the screen, and objects that
 * are the same on any screen. An object can use just a rock whose list holds its way out.
 */
#include "Classes/_____OLD___Games/TapDino/Config.hpp"

#include <algorithm>

namespace Classes::old_games::TapDino::Config {
namespace {

constexpr double kRockDrop = 40;  // every rock sits this much below its share of the height

}  // namespace

bool HidingObject::allows(const std::string& exit) const { return std::find(type.begin(), type.end(), exit) != type.end(); }

std::vector<HidingObject> hidingObjects(double w, double h) {
    return {
        {"rock2", 0.22 * w, 0.35 * h + kRockDrop, {"jump", "right"}},
        {"rock4", 0.8 * w, 0.34 * h + kRockDrop, {"jump", "left"}},
        {"rock1", 0.5 * w, 0.55 * h + kRockDrop, {"left", "right", "jump"}},
        {"rock5", 0.25 * w, 0.8 * h + kRockDrop, {"jump", "right"}},
        {"rock3", 0.8 * w, 0.85 * h + kRockDrop, {"jump", "left"}},
    };
}

const std::vector<Object>& objects() {
    // The rows are static, so references to them stay valid between turns. Bomb and trap each
    // appear twice, which gives each two chances in fourteen when rows are drawn evenly.
    static const std::vector<Object> rows = {
        {"dino-land-1", "left", 0.14, "dino"},  {"dino-land-2", "right", 0.14, "dino"},
        {"bomb-object", "jump", 0.35, "other"}, {"dino-land-3", "jump", 0.14, "dino"},
        {"dino-land-4", "jump", 0.14, "dino"},  {"trap-object", "left", 0.35, "other"},
        {"dino-land-5", "left", 0.14, "dino"},  {"dino-land-6", "right", 0.14, "dino"},
        {"dino-land-7", "right", 0.14, "dino"}, {"dino-sky-4", "jump", 0.14, "dino"},
        {"bomb-object", "jump", 0.35, "other"}, {"dino-sky-5", "jump", 0.14, "dino"},
        {"trap-object", "left", 0.35, "other"}, {"dino-sky-7", "jump", 0.12, "dino"},
    };
    return rows;
}

}  // namespace Classes::old_games::TapDino::Config
