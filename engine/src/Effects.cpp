// Attaching fill effects, masks, picture corners and repeated fills to display objects.
#include "engine/Effects.hpp"

#include "Decorations.hpp"
#include "engine/Log.hpp"
#include "engine/Texture.hpp"

namespace engine {
namespace {

// A picture for a decoration, or null (after the cache's one line) when it is missing: the
// object then draws as if undecorated rather than as a checkerboard.
std::shared_ptr<Texture> decorationPicture(const std::string& path) {
    auto tex = loadTexture(path);
    return tex->isPlaceholder() ? nullptr : tex;
}

}  // namespace

void setFillEffect(DisplayObject& obj, std::shared_ptr<FillEffect> effect) {
    if (obj.isGroup()) {
        logLine("effects: a fill effect needs a shape or a picture, not a group");
        return;
    }
    if (!effect && !obj.decorations()) return;
    obj.decorate().effect = std::move(effect);
}

FillEffect* fillEffect(const DisplayObject& obj) {
    const Decorations* d = obj.decorations();
    return d ? d->effect.get() : nullptr;
}

void setMask(DisplayObject& obj, const std::string& maskPicturePath) {
    auto tex = decorationPicture(maskPicturePath);
    if (!tex) return;
    auto m = std::make_unique<Mask>();
    m->width = tex->width();
    m->height = tex->height();
    m->texture = std::move(tex);
    obj.decorate().mask = std::move(m);
}

void clearMask(DisplayObject& obj) {
    if (Decorations* d = obj.decorations()) d->mask.reset();
}

Mask* mask(const DisplayObject& obj) {
    const Decorations* d = obj.decorations();
    return d ? d->mask.get() : nullptr;
}

CornerOffsets* corners(DisplayObject& obj) {
    Decorations& d = obj.decorate();
    if (!d.corners) d.corners = std::make_unique<CornerOffsets>();
    return d.corners.get();
}

void setRepeatedFill(DisplayObject& rect, const std::string& picturePath, double tileWidth, double tileHeight) {
    if (!(tileWidth > 0) || !(tileHeight > 0)) {
        logLine("effects: a repeated fill needs a tile size above 0, not " + std::to_string(tileWidth) + " x " +
                std::to_string(tileHeight) + ": " + picturePath);
        return;
    }
    auto tex = decorationPicture(picturePath);
    if (!tex) return;
    auto fill = std::make_unique<RepeatedFill>();
    fill->texture = std::move(tex);
    fill->tileWidth = tileWidth;
    fill->tileHeight = tileHeight;
    rect.decorate().fill = std::move(fill);
}

}  // namespace engine
