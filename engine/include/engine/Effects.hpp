#pragma once
// Fill effects of shapes and pictures, masks, meshes, picture corners and repeated fills.
#include <memory>
#include <string>
#include <vector>

#include "engine/Color.hpp"
#include "engine/Display.hpp"

namespace engine {

class Texture;

// A fill effect replaces or shapes how an object's fill is drawn. Its parameters are
// properties of the effect, tweenable by name through the object: "effect.progress".
struct FillEffect {
    enum class Kind { RadialGradient, LinearWipe } kind = Kind::RadialGradient;
    // Radial gradient: colour1 inside innerRadius, blending to colour2 at outerRadius (radii
    // as fractions of the object's size), centred at (centerX, centerY) in 0..1, aspectRatio
    // stretching the circle horizontally.
    Color color1, color2;
    double centerX = 0.5, centerY = 0.5, innerRadius = 0.25, outerRadius = 0.5, aspectRatio = 1;
    // Linear wipe: the fill shows where dot(position, direction) is below the progress line;
    // smoothness softens the edge; progress 1 shows all, 0 nothing.
    double directionX = 1, directionY = 0, smoothness = 0, progress = 0.5;
};

// Attaches (or with nullptr removes) a fill effect on a Rect, Circle, Polygon, Image or
// SheetImage; tweenable through the object's properties "effect.<name>".
void setFillEffect(DisplayObject& obj, std::shared_ptr<FillEffect> effect);
FillEffect* fillEffect(const DisplayObject& obj);

// A picture mask: the object (and, for a group, its children) show where the mask picture is
// white, fixed in the object's own space, moved by maskX/maskY, scaled by maskScaleX/Y and
// turned by maskRotation (all tweenable properties of the object, same names).
struct Mask {
    std::shared_ptr<Texture> texture;
    double width = 0, height = 0;  // units
    double maskX = 0, maskY = 0, maskScaleX = 1, maskScaleY = 1, maskRotation = 0;
};
void setMask(DisplayObject& obj, const std::string& maskPicturePath);
void clearMask(DisplayObject& obj);
Mask* mask(const DisplayObject& obj);

// A mesh: a picture drawn over triangles whose vertices (and texture coordinates) can move.
class Mesh : public DisplayObject {
public:
    Mesh(std::shared_ptr<Texture> tex, std::vector<Vec2> vertices, std::vector<Vec2> uvs, std::vector<int> indices);
    std::vector<Vec2>& vertices() { return vertices_; }
    std::vector<Vec2>& uvs() { return uvs_; }
    const std::vector<int>& indices() const { return indices_; }
    void setVertex(int index1, double vx, double vy);  // 1-based
    Vec2 vertex(int index1) const;
    Bounds localBounds() const override;
    double width() const override;
    double height() const override;
    // "vertex<i>.x" / "vertex<i>.y" are tweenable properties.
    bool getProperty(std::string_view name, double& out) const override;
    bool setProperty(std::string_view name, double value) override;

protected:
    void drawSelf(RenderContext& rc, const Affine& toContent, float alpha) override;

private:
    std::shared_ptr<Texture> tex_;
    std::vector<Vec2> vertices_, uvs_;
    std::vector<int> indices_;
};
// A grid mesh over a picture, `cols` x `rows` cells, w x h units.
std::shared_ptr<Mesh> newMesh(Group* parent, const std::string& picturePath, double w, double h, int cols = 1, int rows = 1);

// The four corners of a picture as offsets from their places: "path.x1".."path.y4" (1 top-left,
// 2 bottom-left, 3 bottom-right, 4 top-right) are tweenable properties of Image and SheetImage.
struct CornerOffsets {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
};
CornerOffsets* corners(DisplayObject& obj);  // made on first use

// A rectangle filled with a picture repeated along it (and across), tile size in units,
// offset tweenable as "fill.x"/"fill.y" (fractions of a tile).
void setRepeatedFill(DisplayObject& rect, const std::string& picturePath, double tileWidth, double tileHeight);

}  // namespace engine
