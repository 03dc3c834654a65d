#pragma once
// The older kit's particle presets: stars, circles and hearts thrown out from a point, two bands
// of stars, and confetti from the four edges of a box (the older end panels'). They run on the
// two cores of the live presets (Classes::Games::CartoonFX) with the older counts and tints:
// here a star burst given no colour draws each particle's tint from the pastel palette.
//
// Each preset returns a new holder, made on the stage, which the caller moves into its own group
// at once; every particle removes itself when it lands, and the holder stays, empty. The tweens
// carry no tag, so a pause of a game's tag does not hold a burst.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Classes/Games/CartoonFX.hpp"
#include "engine/Display.hpp"

namespace Classes::Fx::CartoonFX {

// The record of a burst: the live presets' record, a type of its own so that a call with it
// picks these cores.
struct Burst : Games::CartoonFX::Burst {};

// The nine pastel colours.
const std::vector<std::string>& pastelPalette();

// --- the two cores ---------------------------------------------------------------------------------
// Without a colour (or with an empty list) each particle takes a pastel colour of its own. A
// negative xMax or yMax is made positive in the caller's record.
std::shared_ptr<engine::Group> emitSmallStars(Burst& burst);
// Every particle travels by exactly (xMax, yMax), tinted from the pastel palette.
std::shared_ptr<engine::Group> emitConfetti(Burst& burst);

// --- presets ---------------------------------------------------------------------------------------
std::shared_ptr<engine::Group> emitSmallStarsFromPointUpAndDown(double x, double y);
std::shared_ptr<engine::Group> emitSmallCirclesFromPoint(double x, double y);
std::shared_ptr<engine::Group> emitSmallStarsFromPoint(double x, double y);
std::shared_ptr<engine::Group> emitSmallHeartsFromPoint(double x, double y);
// "red", "yellow", "green" or "blue"; any other name, or none, gives pastel colours.
std::shared_ptr<engine::Group> emitSmallStarsFromPointWithColor(double x, double y,
                                                                const std::optional<std::string>& colourName = std::nullopt);
// Two bands of stars and circles: at yTop and at yBottom, both spread `xSpread` across and
// yBottom up and down (the fourth argument is both).
std::shared_ptr<engine::Group> emitSmallStarsAround(double x, double xSpread, double yTop, double yBottom);
// Confetti, then pastel circles, from the top, bottom, right and left edges of the box.
std::shared_ptr<engine::Group> emitConfettiAround(double xMin, double xMax, double yMin, double yMax);

}  // namespace Classes::Fx::CartoonFX
