#pragma once
// The tutorial hand: a picture that shows a game's gesture in the first two plays on a device.
// Each game keeps its own preference key; the rule is the same for all of them.
#include <memory>
#include <optional>
#include <string>

#include "engine/Display.hpp"
#include "engine/Image.hpp"

namespace Classes::Games::TutorialHand {

inline constexpr const char* kPicture = "Assets/Images/hand.png";
inline constexpr double kWidth = 61, kHeight = 182.5;
inline constexpr double kStartRotation = 20;

// Reads `key`: unless it holds "false" the hand is to be shown, and the key is saved as "1" when
// it did not hold "1", else as "false". So: absent -> shown, "1" stored; "1" -> shown, "false"
// stored; "false" -> not shown, nothing stored.
bool decide(const std::string& key);

// The picture at 61 x 182.5, invisible (alpha 0) and turned 20 degrees, on top of `parent`.
std::shared_ptr<engine::Image> make(engine::Group* parent);

struct SwipeTimes {
    double fadeIn = 1000, sweep = 1000, fadeOut = 1000;
};

// Anchored at (0.5, 0.15) on (x, y), at scale 1.25: fades in while shrinking to 1, sweeps to
// x = toX (and y = toY when given) while turning to -20 degrees, fades out while growing back
// to 1.25, then is removed. Untagged tweens, sine ease-out.
void swipe(const std::shared_ptr<engine::DisplayObject>& hand, double x, double y, double toX, SwipeTimes times = {},
           std::optional<double> toY = std::nullopt);

// Anchored at (0.25, 0) on (x, y): fades in at scale 1, presses to 0.8 and back, fades out, then
// is hidden, or removed when `removeAtEnd`.
void tap(const std::shared_ptr<engine::DisplayObject>& hand, double x, double y, bool removeAtEnd = true);

}  // namespace Classes::Games::TutorialHand
