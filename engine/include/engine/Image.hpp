#pragma once
// Pictures from PNG files, drawn at a requested size. A missing file logs one line naming it and
// draws a visible placeholder. When the screen shows 1.1 or more pixels per content unit, the
// "-hd" twin of a file ("a.png" -> "a-hd.png") is used when it exists; sizes stay in units.
#include <memory>
#include <optional>
#include <string>

#include "engine/Display.hpp"

namespace engine {

class Texture;

class Image : public DisplayObject {
public:
    Image(std::shared_ptr<Texture> tex, double w, double h);
    double width() const override { return w_; }
    double height() const override { return h_; }
    void setWidth(double w) override { w_ = w; }
    void setHeight(double h) override { h_ = h; }
    const std::shared_ptr<Texture>& texture() const { return tex_; }
    // Region of the texture drawn, in 0..1 texture coordinates (whole picture by default).
    double u0 = 0, v0 = 0, u1 = 1, v1 = 1;

protected:
    void drawSelf(RenderContext& rc, const Affine& toContent, float alpha) override;

private:
    std::shared_ptr<Texture> tex_;
    double w_, h_;
};

// A picture at its natural size (in pixels of the plain file, one unit a pixel).
std::shared_ptr<Image> newImage(Group* parent, const std::string& path);
// A picture stretched to w x h units.
std::shared_ptr<Image> newImageRect(Group* parent, const std::string& path, double w, double h);
// The natural size of a picture file in units, or nothing when it is missing.
std::optional<Vec2> imageSize(const std::string& path);

}  // namespace engine
