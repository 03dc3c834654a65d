/*
 * Rates scores by the thresholds of a game and keeps the player's scores and medals in memory. The
 * game in play is looked up by name in the shared legacy settings on each call, so a change of
 * current_game takes effect at once for the configuration and the profile alike. Both sides come
 * to medalFor for the medal itself.
 */
#include "Classes/MedalConfig.hpp"

#include <algorithm>

#include "Classes/_____OLD___Games/LegacySettings.hpp"

namespace Classes::MedalConfig {
namespace {

const Game* currentGame() {
    auto& s = old_games::settings();
    const auto it = s.GLOBAL_CONFIG->Games.find(s.current_game);
    // Points into the Games map, so it holds only while that entry stays there; null means that
    // the current name is not configured. GLOBAL_CONFIG must be set before the call.
    return it == s.GLOBAL_CONFIG->Games.end() ? nullptr : &it->second;
}

// An unknown game counts as higher is better, so best() still has an answer for its scores.
bool lowerIsBetter(const Game* g) { return g && g->target == "time"; }

}  // namespace

std::map<std::string, Game> GlobalConfig::demoGames() {
    return {
        {"time", {{"time", 200, 200}, "time", {60, 90, 120}}},
        {"points", {{"points", 200, 200}, "points", {100, 70, 40}}},
    };
}

std::string medalFor(const Game& game, double score) {
    const bool time = game.target == "time";
    const auto wins = [&](double threshold) { return time ? score <= threshold : score >= threshold; };
    // Tested from gold down, because a gold score meets the easier thresholds as well. With 60, 90
    // and 120 seconds, 60 gives gold, 61 silver and 121 none; with 100, 70 and 40 points, 70 gives
    // silver and 39 none.
    if (wins(game.scores.gold)) return "gold";
    if (wins(game.scores.silver)) return "silver";
    if (wins(game.scores.bronze)) return "bronze";
    return "none";
}

std::string GlobalConfig::scoreToMedalName(double score) {
    const Game* g = currentGame();
    return g ? medalFor(*g, score) : "none";
}

Colour GlobalConfig::getMedalColor(const std::string& medal) {
    static const std::map<std::string, Colour> colours = {
        {"gold", {0.86, 0.6, 0.05}}, {"silver", {0.45, 0.5, 0.62}}, {"bronze", {0.72, 0.4, 0.15}}, {"none", {0.35, 0.3, 0.45}}};
    const auto it = colours.find(medal);
    return it == colours.end() ? colours.at("none") : it->second;
}

// Appends each score, repeats included; the first one of a game creates its list.
void UserConfig::saveScoreLite(double score) { scores[old_games::settings().current_game].push_back(score); }

void UserConfig::updateUnsyncedMedals(const std::string& game, const std::string& medal) { medals[game].push_back(medal); }

double UserConfig::getBestScore() { return best(); }

double UserConfig::best() const {
    const auto it = scores.find(old_games::settings().current_game);
    if (it == scores.end() || it->second.empty()) return 0;
    const auto& list = it->second;
    return lowerIsBetter(currentGame()) ? *std::min_element(list.begin(), list.end())
                                        : *std::max_element(list.begin(), list.end());
}

std::string UserConfig::getBestScoreMedal() {
    const auto it = scores.find(old_games::settings().current_game);
    const Game* game = currentGame();
    // The empty case is caught here because best() answers 0 for it, and 0 seconds would win gold
    // in a "time" game.
    if (it == scores.end() || it->second.empty() || !game) return "none";
    return medalFor(*game, best());
}

}  // namespace Classes::MedalConfig
