#pragma once
// Whether two display objects overlap on screen.
#include <memory>

#include "engine/Display.hpp"

namespace Classes::Util::Collision {

// False when either object is missing; otherwise whether their content bounds meet on both
// axes. The intervals are closed: edges that only touch count as overlap.
bool hasCollided(const engine::DisplayObject* a, const engine::DisplayObject* b);
inline bool hasCollided(const std::shared_ptr<engine::DisplayObject>& a, const std::shared_ptr<engine::DisplayObject>& b) {
    return hasCollided(a.get(), b.get());
}

}  // namespace Classes::Util::Collision
