#pragma once
// Particle presets: bursts of stars, circles and hearts from a point, confetti around a box, and
// the end fireworks of a won game. Each burst is a group of particles of the FX sheet (or
// coloured rectangles) that fly out once with a staggered start and remove themselves when they
// land; the caller inserts the returned group where the burst belongs.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Classes/Util/Overlay.hpp"
#include "engine/Display.hpp"

namespace Classes::Games::CartoonFX {

// The parameter table of a burst. Ranges are drawn as whole numbers, both bounds included.
struct Burst {
    int count = 0;
    double time = 0;                               // flight of each particle, ms
    double xSpawn = 0, ySpawn = 0;                 // centre of the start area
    double xSpawnVar = 0, ySpawnVar = 0;           // its half width and half height
    double xMax = 0, yMax = 0;                     // star burst: largest travel either way; confetti: the offset
    double rotation = 0;                           // largest turn either way, degrees
    double sizeMin = 10, sizeMax = 10;             // scale in tenths
    double pDelay = 0;                             // particle i starts after i x pDelay ms
    std::string pImage;                            // FX frame; "rect" in confetti: a rectangle
    std::optional<std::vector<std::string>> color; // star bursts: tints to draw from; none: no tint
    std::optional<double> endAlpha;                // star bursts: alpha at landing (1 when absent)
    std::optional<engine::BlendMode> blendMode;
};

using Colours = std::optional<std::vector<std::string>>;

// The nine pastel colours of confetti.
const std::vector<std::string>& confettiPalette();

// --- the two cores -------------------------------------------------------------------------------
// Particles land a random distance away in every direction. Negative xMax and yMax of `burst`
// are made positive in the caller's table.
std::shared_ptr<engine::Group> emitSmallStars(Burst& burst);
// Particles, each tinted from the confetti palette, all travel by (xMax, yMax); alpha stays.
std::shared_ptr<engine::Group> emitConfetti(Burst& burst);

// --- presets (each a new group holding what its cores made) --------------------------------------
std::shared_ptr<engine::Group> emitMicroStarsFromPoint(double x, double y);
std::shared_ptr<engine::Group> emitSmallStarsFromPoint(double x, double y, const Colours& colours = std::nullopt);
std::shared_ptr<engine::Group> emitSmallCirclesFromPoint(double x, double y, const Colours& colours = std::nullopt);
std::shared_ptr<engine::Group> emitSmallHeartsFromPoint(double x, double y, const Colours& colours = std::nullopt);
// "red", "yellow", "green" or "blue"; any other name (or none) leaves the stars untinted.
std::shared_ptr<engine::Group> emitSmallStarsFromPointWithColor(double x, double y,
                                                                const std::optional<std::string>& colourName = std::nullopt);
std::shared_ptr<engine::Group> emitSmallCirclesFromPointWithColor(double x, double y, const Colours& colours = std::nullopt);
// Its arguments are not used: the hearts rise from (20, 20).
std::shared_ptr<engine::Group> emitHearts(double x = 0, double y = 0);
std::shared_ptr<engine::Group> emitCardsStars(double x, double y);
// Confetti and circles from the four edges of the box, top, bottom, right, left; the circles
// draw their tints from `circleColours` (none: untinted; the older presets give a palette).
std::shared_ptr<engine::Group> emitConfettiAround(double xMin, double xMax, double yMin, double yMax,
                                                  const Colours& circleColours = std::nullopt);
std::shared_ptr<engine::Group> emitSmallStarsAround(double a, double b, double c, double d);

// --- the end fireworks ---------------------------------------------------------------------------
// The ten points, as fractions of the screen, before shuffling.
const std::vector<engine::Vec2>& fireworkPoints();
// Ten untinted circle bursts at the ten points in shuffled order, one every 200 ms from 200 ms,
// each inserted on top of `game`; and `endCall` after 4500 ms through an invisible wait that
// belongs to `game`: once the game has been removed or cleaned, the end call does nothing.
std::shared_ptr<Util::Overlay::WaitGroup> endFireworks(const std::shared_ptr<engine::Group>& game,
                                                       std::function<void()> endCall);

}  // namespace Classes::Games::CartoonFX
