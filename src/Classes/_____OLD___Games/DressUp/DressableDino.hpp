#pragma once
// What the big and the small dinosaur of the dress-up game share: the body picture with its
// top-left corner at the group's origin, a faint grey silhouette of each piece at its slot
// (hidden until its turn), and the pieces worn, restacked by their layer. The group itself is
// never scaled, so a slot is in the units of the screen.
#include <map>
#include <memory>
#include <string>

#include "engine/Display.hpp"
#include "engine/Geometry.hpp"

namespace Classes::old_games::DressUp {

inline constexpr const char* kItems[] = {"balloon", "cap", "juice", "tshirt", "shoes", "skateboard"};

struct Slot {
    const char* item;
    double x, y;  // the piece's top-left corner in the dinosaur's coordinates
    int index;    // 1: to the front, -1: to the back, 0: where it was put
};

class DressableDino : public engine::Group {
public:
    // `size` is "big" or "small": the frames "<size>-dino" and "<size>-<item>".
    void construct(const std::string& size, const Slot (&slots)[6]);

    engine::Vec2 getPieceCoords(const std::string& name) const;
    void addClothes(const std::shared_ptr<engine::DisplayObject>& piece, const std::string& name);
    void showShadow(const std::string& name);
    void adjustIndexes();
    void adjustShadowIndexes();

    std::map<std::string, std::shared_ptr<engine::DisplayObject>> shadowClothes, clothes;

private:
    const Slot* slotOf(const std::string& name) const;
    static void restack(const std::map<std::string, std::shared_ptr<engine::DisplayObject>>& pieces, const Slot (&slots)[6]);
    const Slot (*slots_)[6] = nullptr;
};

}  // namespace Classes::old_games::DressUp
