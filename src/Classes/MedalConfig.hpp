#pragma once
// What the medal kit reads about the games and the player: the game configuration (fonts, the
// games with their targets and medal thresholds, the medal rule and colours) and the player's
// profile (scores and medals). Nothing in the app sets them; ctx().legacy holds defaults with
// two demo games, and a test replaces either.
#include <array>
#include <map>
#include <string>
#include <vector>

namespace Classes::MedalConfig {

using Colour = std::array<double, 3>;  // red, green, blue, 0..1

struct Fonts {
    std::string Digital = "DSEG7Classic-Bold.ttf";  // seven-segment digits
    std::string Dots = "BrindlowBold.ttf";          // the rounded display face
    std::string Regular = "Roboto-Regular.ttf";
};

struct Icon {
    std::string name;
    double w = 0, h = 0;
};

// The threshold of each medal: seconds for a "time" game (at most), points otherwise (at least).
struct Scores {
    double gold = 0, silver = 0, bronze = 0;
};

struct Game {
    Icon icon;
    std::string target;  // "time": lower is better; "points": higher is better
    Scores scores;
};

class GlobalConfig {
public:
    virtual ~GlobalConfig() = default;
    Fonts fonts;
    std::map<std::string, Game> Games = demoGames();

    // "none", "bronze", "silver" or "gold" for a score of the current game (ctx().legacy).
    virtual std::string scoreToMedalName(double score);
    // A colour for every medal name, dark enough to read on the panel; an unknown name takes
    // the colour of "none".
    virtual Colour getMedalColor(const std::string& medal);

    static std::map<std::string, Game> demoGames();
};

// The player's scores, kept in memory: the kit stores no preference.
class UserConfig {
public:
    virtual ~UserConfig() = default;
    // A score of the current game.
    virtual void saveScoreLite(double score);
    virtual void updateUnsyncedMedals(const std::string& game, const std::string& medal);
    // The best score of the current game (lowest for "time", else highest); 0 without one.
    virtual double getBestScore();
    // The medal of that best score ("none" without one).
    virtual std::string getBestScoreMedal();

    std::map<std::string, std::vector<double>> scores;      // by game
    std::map<std::string, std::vector<std::string>> medals;  // not yet reported, by game

private:
    double best() const;  // what getBestScore gives, for the medal without a second call
};

// The medal a score wins in `game`.
std::string medalFor(const Game& game, double score);

}  // namespace Classes::MedalConfig
