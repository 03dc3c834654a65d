#pragma once
// The older shape-match game: dinosaurs walk in from the right one at a time, each carrying a
// circle, a rectangle or a triangle; the child drags each to the cave that takes its shape.
// Fifteen shapes, five of each, make a game, with stars by the seconds played.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Classes/_____OLD___Games/LegacyGame.hpp"
#include "Classes/_____OLD___Games/ShapeMatch/Dino.hpp"
#include "Classes/_____OLD___Games/ShapeMatch/ShapeTargets.hpp"

namespace Classes::old_games::ShapeMatch {

inline constexpr const char* kShapeTag = "shape";
inline constexpr StarLimits kStars{70, 100};
inline constexpr double kWalkInMs = 1750;

// What the screen shows now, for test drivers.
struct View {
    struct Hole {
        std::string type;
        double x = 0, y = 0;  // the hole's centre on the screen
        int placed = 0;
    };
    struct Placed {
        std::string shape;
        double x = 0, y = 0;  // where the shrunken carrier's origin lies in the game
    };
    std::string shape;          // the carrier on the ground; empty when none
    double x = 0, y = 0;        // its centre on the screen
    bool draggable = false;     // it has arrived and listens for touches
    double height = 0;          // its height on the screen
    std::vector<Hole> holes;    // in the caves' order
    std::vector<Placed> placed; // the carriers in the caves, in the order placed
    int shapesLeft = 0;         // still to come after the one on the ground
};

class ShapeMatch : public LegacyGame, public Shows<View> {
public:
    ShapeMatch(double screenW, double screenH);
    // Lays out the ground and the caves and brings the first carrier in.
    void construct();

    void show() override { countTimer(); }
    View shown() const override;

private:
    void bringNext();
    void listen(Carrier& carrier);
    void onDrop(Carrier& carrier);
    const Cave* matchingCave(const Carrier& carrier) const;
    void place(Carrier& carrier, const Cave& cave);
    void endGame();

    double W_, H_;
    std::vector<std::string> queue_;
    std::array<int, 3> placedCount_{};  // by the caves' order
    std::shared_ptr<ShapeTargets> targets_;
    std::shared_ptr<Carrier> current_;
    std::vector<std::shared_ptr<Carrier>> placed_;
};

}  // namespace Classes::old_games::ShapeMatch
