#pragma once
// The tween the older drag games make most: `ms` long with an easing, under the game's tag so
// that a pause of the game holds it.
#include <string>

#include "engine/Easing.hpp"
#include "engine/Tween.hpp"

namespace Classes::old_games::Utils {

inline engine::TweenOptions taggedTween(double ms, const std::string& tag, engine::Easing easing = engine::easing::outExpo) {
    engine::TweenOptions o;
    o.time = ms;
    o.easing = easing;
    o.tag = tag;
    return o;
}

}  // namespace Classes::old_games::Utils
