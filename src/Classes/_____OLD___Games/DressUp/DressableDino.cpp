/*
 * Lays out a dinosaur and its hidden silhouettes from a slot table, then takes real pieces into
 * the same places. construct must come first, because coordinates and layers are read through the
 * table pointer it stores. Silhouettes and worn pieces are kept in separate maps but share one
 * group and one layering rule, restack.
 */
#include "Classes/_____OLD___Games/DressUp/DressableDino.hpp"

#include "Assets/Images/Games/dressup/Dressup.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/_____OLD___Games/LegacySettings.hpp"

namespace Classes::old_games::DressUp {
namespace {

constexpr double kShadowAlpha = 0.2;

std::shared_ptr<engine::DisplayObject> picture(engine::Group* parent, const std::string& frame) {
    auto p = Assets::Images::Games::dressup::Dressup().image(parent, frame);
    KitParts::setAnchor(*p, 0, 0);
    KitParts::setScale(*p, KitParts::globalScale());
    return p;
}

}  // namespace

void DressableDino::construct(const std::string& size, const Slot (&slots)[6]) {
    // Only the address is kept, so the table must outlive the dinosaur.
    slots_ = &slots;
    auto body = picture(this, size + "-dino");
    body->x = body->y = 0;
    const double grey = settings().gray;
    for (const Slot& slot : slots) {
        auto shadow = picture(this, size + "-" + slot.item);
        shadow->x = slot.x, shadow->y = slot.y;
        shadow->setFillColor(engine::Color{static_cast<float>(grey), static_cast<float>(grey), static_cast<float>(grey), 1});
        shadow->setAlpha(kShadowAlpha);
        shadow->isVisible = false;
        shadowClothes[slot.item] = shadow;
    }
    adjustShadowIndexes();
}

const Slot* DressableDino::slotOf(const std::string& name) const {
    for (const Slot& slot : *slots_)
        if (name == slot.item) return &slot;
    return nullptr;
}

engine::Vec2 DressableDino::getPieceCoords(const std::string& name) const {
    const Slot* slot = slotOf(name);
    // An unknown name gives the group's origin, which is the body's top-left corner.
    return slot ? engine::Vec2{slot->x, slot->y} : engine::Vec2{0, 0};
}

void DressableDino::addClothes(const std::shared_ptr<engine::DisplayObject>& piece, const std::string& name) {
    insert(piece);
    clothes[name] = piece;
    const engine::Vec2 at = getPieceCoords(name);
    piece->x = at.x, piece->y = at.y;
    // The new piece can cover one that belongs in front of it, so all the worn pieces are
    // restacked, not just this one.
    adjustIndexes();
}

void DressableDino::showShadow(const std::string& name) {
    if (auto it = shadowClothes.find(name); it != shadowClothes.end()) it->second->isVisible = true;
}

void DressableDino::restack(const std::map<std::string, std::shared_ptr<engine::DisplayObject>>& pieces,
                            const Slot (&slots)[6]) {
    // In the slot table's order, so that pieces of one layer keep a fixed order among them.
    for (const Slot& slot : slots) {
        auto it = pieces.find(slot.item);
        if (it == pieces.end() || !it->second->parent()) continue;
        // Each piece goes over the one before: balloon, juice, tshirt and shoes in turn leave the
        // shoes in front of the tshirt, while the cap, with index 0, is not moved.
        if (slot.index == 1) it->second->toFront();
        if (slot.index == -1) it->second->parent()->insert(1, it->second);
    }
}

void DressableDino::adjustIndexes() { restack(clothes, *slots_); }
void DressableDino::adjustShadowIndexes() { restack(shadowClothes, *slots_); }

}  // namespace Classes::old_games::DressUp
