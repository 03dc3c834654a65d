/*
 * Takes an item out of play once, and finds the item that owns a given body object.
 */
#include "Classes/_____OLD___Games/Falling/FallingItem.hpp"

namespace Classes::old_games::Falling {

void FallingItem::remove() {
    if (gone_) return;
    // Set before the callback, so a remove() called from within it returns at once.
    gone_ = true;
    if (onDestroyed) onDestroyed(*this);
    if (picture) picture->removeSelf();
    whenRemoved();
}

FallingItem* FallingItem::of(const std::shared_ptr<engine::DisplayObject>& bodyObject) {
    if (!bodyObject || !bodyObject->parent()) return nullptr;
    auto* item = dynamic_cast<FallingItem*>(bodyObject->parent());
    return item && item->picture == bodyObject ? item : nullptr;
}

}  // namespace Classes::old_games::Falling
