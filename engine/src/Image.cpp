/*
 * Draws a texture, or the part of it chosen by u0 to v1, as a rectangle, and creates such images
 * under a parent group. newImage takes its size from the texture and leaves the rest to
 * newImageRect.
 */
#include "engine/Image.hpp"

#include "DrawHelpers.hpp"
#include "PictureQuad.hpp"
#include "engine/Texture.hpp"

namespace engine {

Image::Image(std::shared_ptr<Texture> tex, double w, double h) : tex_(std::move(tex)), w_(w), h_(h) {}

void Image::drawSelf(RenderContext& rc, const Affine& m, float alpha) {
    // An image without a texture draws nothing.
    if (!tex_) return;
    const Bounds b = localBounds();
    const TexRect uv{static_cast<float>(u0), static_cast<float>(v0), static_cast<float>(u1), static_cast<float>(v1)};
    submitPicture(rc, leafState(rc, *this, tex_.get()), m, b, b, uv, RenderContext::packColor(fillColor(), alpha),
                  movedCorners(*this));
}

std::shared_ptr<Image> newImage(Group* parent, const std::string& path) {
    auto tex = loadTexture(path);
    return newImageRect(parent, path, tex->width(), tex->height());
}

std::shared_ptr<Image> newImageRect(Group* parent, const std::string& path, double w, double h) {
    auto img = std::make_shared<Image>(loadTexture(path), w, h);
    placeNew(img, parent);
    return img;
}

// Asks the texture cache for the size, so no Image has to be made to learn it.
std::optional<Vec2> imageSize(const std::string& path) { return TextureCache::of(rt()).naturalSize(path); }

}  // namespace engine
