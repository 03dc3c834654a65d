/*
 * Places the boxes of a sorting game at fractions of the content area. Both methods only turn a
 * kind into pictures and places; box does the creating, so every box shares one scale and a
 * centred anchor.
 */
#include "Classes/Graphics/Holder.hpp"

#include "Classes/KitParts.hpp"
#include "Classes/utils.hpp"
#include "engine/Image.hpp"
#include "engine/Runtime.hpp"

namespace Classes::Graphics::Holder {
namespace {

constexpr double kScale = 0.45;

// fx and fy give the box's centre: on a content area 1000 wide, 0.77 puts it at x = 770. A width
// of 233 shows as about 105 after scaling.
std::shared_ptr<engine::DisplayObject> box(Holder& h, const std::string& name, double w, double ht, double fx, double fy) {
    const engine::ContentArea& c = engine::rt().content();
    auto b = engine::newImageRect(&h, "Assets/Images/UI/" + name + ".png", w, ht);
    KitParts::setAnchor(*b, 0.5, 0.5);
    KitParts::setScale(*b, kScale);
    b->x = fx * c.width;
    b->y = fy * c.height;
    return b;
}

}  // namespace

std::shared_ptr<engine::DisplayObject> Holder::addMainHolder(const std::string& kind) {
    if (kind == "rect") return box(*this, "box-placeholder", 233, 237, 0.77, 0.5);
    if (kind == "circle") return box(*this, "sound-placeholder", 188, 188, 0.77, 0.5);
    if (kind == "rectgray") return box(*this, "box-grey", 233, 237, 0.77, 0.5);
    return nullptr;
}

std::vector<std::shared_ptr<engine::DisplayObject>> Holder::addHolders(const std::string& kind) {
    const bool coloured = kind == "colors";
    // The new order stays in `colors`, so afterwards colors[0] names the left box's picture.
    if (coloured) utils::tableShuffle(colors);
    std::vector<std::shared_ptr<engine::DisplayObject>> row;
    const double places[] = {0.2, 0.5, 0.8};
    // Reads three entries, so `colors` must keep at least three.
    for (std::size_t i = 0; i < 3; ++i) row.push_back(box(*this, coloured ? colors[i] : "box-grey", 233, 237, places[i], 0.85));
    return row;
}

std::shared_ptr<Holder> construct() {
    auto h = std::make_shared<Holder>();
    engine::placeNew(h, nullptr);
    return h;
}

}  // namespace Classes::Graphics::Holder
