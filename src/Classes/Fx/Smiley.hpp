#pragma once
// The full-screen smiley (the counting game's, for a right answer): a blocker that swallows
// every touch and tap for the whole effect, two turning rays, the smiley growing in with a glow,
// the "smiley" sound at 950 ms, a fade of the whole group and then onEffectComplete, once, at
// about 2800 ms. The caller inserts the group and removes it on that event.
#include <memory>

#include "Classes/Util/Overlay.hpp"
#include "engine/Display.hpp"

namespace Classes::Fx::Smiley {

inline constexpr const char* kEffectCompleteEvent = "onEffectComplete";

class Effect : public engine::Group {
public:
    std::shared_ptr<Util::Overlay::Blocker> blocker;
    std::shared_ptr<engine::DisplayObject> firstRays, secondRays, smiley, glow;
};

std::shared_ptr<Effect> construct();

}  // namespace Classes::Fx::Smiley
