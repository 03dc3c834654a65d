#pragma once
// Eight canned attention animations (pulse, wobble, hop, out to the right and back, shake,
// flip, spin, out across and back), of which one at a time runs in the whole app, and the grid
// sprite: a picture cut into equal frames, row by row, as a frame-animated sprite.
//
// The busy flag is set by a call that starts an animation and cleared by its last tween's end,
// by a cancel of any of its tweens (every older scene's hide cancels them all) and by the
// removal of its object; otherwise a scene left mid-animation would block every later one.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Color.hpp"
#include "engine/Display.hpp"
#include "engine/Sprite.hpp"

namespace Classes::Graphics::SpriteAnimation {

using Animation = std::function<void(const std::shared_ptr<engine::DisplayObject>&)>;

// The animations 1 to 8 at [0] to [7]; each does nothing while one is running.
const std::array<Animation, 8>& list();
// Animation n (1..8) on obj; out of range, nothing.
void play(int n, const std::shared_ptr<engine::DisplayObject>& obj);
// Whether an animation runs now.
bool isStarted();

// A sprite, not yet playing, of `frames` frames cut from `picture` in `columns` x `rows`
// equal cells (a cell is the floor of the picture's size over the count; what is left at
// the right and the bottom is no frame), with the given sequences and tint. `doubling`: on a
// screen that uses "-hd" pictures, the picture's size is taken twice over.
std::shared_ptr<engine::Sprite> create(const std::string& picture, int columns, int rows, int frames,
                                       std::vector<engine::SpriteSequence> sequences,
                                       std::optional<engine::Color> tint = std::nullopt, bool doubling = false);

}  // namespace Classes::Graphics::SpriteAnimation
