// Meshes: a picture over triangles whose vertices can move.
#include <charconv>

#include "DrawHelpers.hpp"
#include "engine/Effects.hpp"
#include "engine/Log.hpp"
#include "engine/Texture.hpp"

namespace engine {
namespace {

// "vertex<i>.x" / "vertex<i>.y": the 1-based index and the axis; false for other names.
bool parseVertexProperty(std::string_view name, int& index, bool& isX) {
    constexpr std::string_view kPrefix = "vertex";
    // The + 3 leaves room for at least one digit and the two-character axis, so "vertex.x" is
    // refused here and the substr calls below stay in range.
    if (!name.starts_with(kPrefix) || name.size() < kPrefix.size() + 3) return false;
    const std::string_view axis = name.substr(name.size() - 2);
    if (axis != ".x" && axis != ".y") return false;
    const std::string_view digits = name.substr(kPrefix.size(), name.size() - kPrefix.size() - 2);
    const auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The number must fill the whole space between prefix and axis: "vertex2a.x" stops at the a
    // and is refused, as is a value too large for int. A minus sign does parse, so callers still
    // check the range.
    if (err != std::errc{} || end != digits.data() + digits.size()) return false;
    isX = axis == ".x";
    return true;
}

}  // namespace

Mesh::Mesh(std::shared_ptr<Texture> tex, std::vector<Vec2> vertices, std::vector<Vec2> uvs, std::vector<int> indices)
    : tex_(std::move(tex)), vertices_(std::move(vertices)), uvs_(std::move(uvs)) {
    if (uvs_.size() != vertices_.size()) {
        logLine("mesh: " + std::to_string(uvs_.size()) + " texture coordinates for " + std::to_string(vertices_.size()) +
                " vertices; the missing ones are (0, 0)");
        // drawSelf reads uvs_ with the same index as vertices_, so the two must have equal length.
        // The resize also cuts off surplus coordinates.
        uvs_.resize(vertices_.size());
    }
    const int n = static_cast<int>(vertices_.size());
    int dropped = 0;
    // Comparing t + 2 with the size skips a trailing partial triangle and copes with an empty
    // list: with 7 indices, t takes 0 and 3, and the last index is left out.
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const int a = indices[t], b = indices[t + 1], c = indices[t + 2];
        // drawSelf copies the indices without checking them, so each triangle kept here must name
        // existing vertices. The other methods here change vertices in place and leave their
        // number alone.
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) {
            ++dropped;
            continue;
        }
        indices_.insert(indices_.end(), {a, b, c});
    }
    if (dropped > 0 || indices.size() % 3 != 0)
        logLine("mesh: dropped " + std::to_string(dropped) + " triangles that name missing vertices" +
                (indices.size() % 3 ? " and a trailing partial triangle" : ""));
}

void Mesh::setVertex(int index1, double vx, double vy) {
    if (index1 < 1 || index1 > static_cast<int>(vertices_.size())) {
        logLine("mesh: no vertex " + std::to_string(index1) + " of " + std::to_string(vertices_.size()));
        return;
    }
    vertices_[index1 - 1] = {vx, vy};
}

Vec2 Mesh::vertex(int index1) const {
    // Unlike setVertex, a bad index is not logged; the caller gets a default Vec2.
    if (index1 < 1 || index1 > static_cast<int>(vertices_.size())) return {};
    return vertices_[index1 - 1];
}

// Computed afresh from the current vertices on each call, so width and height follow when a vertex
// moves.
Bounds Mesh::localBounds() const {
    Bounds b;
    for (const auto& v : vertices_) b.add(v.x, v.y);
    return b;
}

double Mesh::width() const { return localBounds().width(); }
double Mesh::height() const { return localBounds().height(); }

bool Mesh::getProperty(std::string_view name, double& out) const {
    int index = 0;
    bool isX = false;
    if (!parseVertexProperty(name, index, isX)) return DisplayObject::getProperty(name, out);
    // A well-formed vertex name with an index out of range fails here; it is not passed on to
    // DisplayObject as other names are.
    if (index < 1 || index > static_cast<int>(vertices_.size())) return false;
    out = isX ? vertices_[index - 1].x : vertices_[index - 1].y;
    return true;
}

bool Mesh::setProperty(std::string_view name, double value) {
    int index = 0;
    bool isX = false;
    if (!parseVertexProperty(name, index, isX)) return DisplayObject::setProperty(name, value);
    if (index < 1 || index > static_cast<int>(vertices_.size())) return false;
    (isX ? vertices_[index - 1].x : vertices_[index - 1].y) = value;
    return true;
}

void Mesh::drawSelf(RenderContext& rc, const Affine& m, float alpha) {
    if (!tex_ || indices_.empty()) return;
    const Bounds box = localBounds();
    const double bw = box.width(), bh = box.height();
    const std::uint32_t color = RenderContext::packColor(fillColor(), alpha);
    auto t = rc.reserve(leafState(rc, *this, tex_.get()), static_cast<int>(vertices_.size()), static_cast<int>(indices_.size()));
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        const Vec2 p = m.apply(vertices_[i]);
        // The vertex's place within the current bounds, from 0 to 1: in a box from -50 to 50, x =
        // 0 gives 0.5. A mesh with no width or height gets 0, which avoids a division by zero.
        const float ex = bw > 0 ? static_cast<float>((vertices_[i].x - box.xMin) / bw) : 0.f;
        const float ey = bh > 0 ? static_cast<float>((vertices_[i].y - box.yMin) / bh) : 0.f;
        t.vertices[i] = {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(uvs_[i].x),
                         static_cast<float>(uvs_[i].y), color, ex, ey};
    }
    // The stored indices count from the mesh's own first vertex; t.base shifts them to where its
    // vertices were reserved.
    for (std::size_t i = 0; i < indices_.size(); ++i) t.indices[i] = t.base + static_cast<std::uint32_t>(indices_[i]);
}

std::shared_ptr<Mesh> newMesh(Group* parent, const std::string& picturePath, double w, double h, int cols, int rows) {
    if (cols < 1 || rows < 1) {
        logLine("mesh: a grid needs at least one column and one row, not " + std::to_string(cols) + " x " +
                std::to_string(rows) + "; using 1 x 1");
        cols = rows = 1;
    }
    // Laid out around the anchor point, like any object's box; moving vertices later moves
    // only them.
    const Vec2 anchor = defaultAnchor();
    // The top-left corner relative to the anchor: an anchor.x of 0.5 and a width of 100 put x0 at
    // -50.
    const double x0 = -anchor.x * w, y0 = -anchor.y * h;
    std::vector<Vec2> vertices, uvs;
    // Both loops include their upper end, since a grid has one more line of vertices than cells
    // each way: 2 x 1 cells make 6 vertices, stored row by row.
    for (int j = 0; j <= rows; ++j) {
        for (int i = 0; i <= cols; ++i) {
            const double s = static_cast<double>(i) / cols, t = static_cast<double>(j) / rows;
            vertices.push_back({x0 + s * w, y0 + t * h});
            uvs.push_back({s, t});
        }
    }
    std::vector<int> indices;
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < cols; ++i) {
            // Corners of one cell: a and b on row j, c and d below them on the next. With 2
            // columns, j = 1 and i = 0 give 3, 4, 6 and 7. The two triangles share the diagonal
            // from a to d.
            const int a = j * (cols + 1) + i, b = a + 1, c = a + cols + 1, d = c + 1;
            indices.insert(indices.end(), {a, b, d, a, d, c});
        }
    }
    auto mesh = std::make_shared<Mesh>(loadTexture(picturePath), std::move(vertices), std::move(uvs), std::move(indices));
    placeNew(mesh, parent);
    return mesh;
}

}  // namespace engine
