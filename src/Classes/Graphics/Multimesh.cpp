/*
 * Bends a picture by eleven control points, drawn as four quarter meshes that share points along
 * their seams. A Matrix holds each point's offset from its rest place as a dx, dy pair.
 * fromtomatrix loads a start and an end into the picture's Progress object and tweens its value;
 * each step then goes through setVertex, which moves the meshes. c_mx keeps the last target and
 * running_ the tween to cancel before the next one.
 */
#include "Classes/Graphics/Multimesh.hpp"

#include "engine/Image.hpp"
#include "engine/Runtime.hpp"
#include "engine/Texture.hpp"

namespace Classes::Graphics::Multimesh {
namespace {

// The control point of each of a quarter's five strip vertices; the strip's triangles are
// vertices 1-2-3, 2-3-4 and 3-4-5.
constexpr int kQuarterPoints[4][5] = {
    {6, 2, 5, 1, 4},    // top-left
    {8, 3, 7, 2, 6},    // top-right
    {4, 9, 5, 10, 6},   // bottom-left
    {6, 10, 7, 11, 8},  // bottom-right
};

// Rest places as fractions of the picture.
constexpr double kRest[kPoints][2] = {{0, 0},      {0.5, 0},    {1, 0},   {0, 0.5}, {0.25, 0.5}, {0.5, 0.5},
                                      {0.75, 0.5}, {1, 0.5},    {0, 1},   {0.5, 1}, {1, 1}};

}  // namespace

// The tween's progress value: each step sets every point between the two shapes.
class Picture::Progress : public engine::Tweenable {
public:
    explicit Progress(Picture& p) : picture_(&p) {}
    Matrix from{}, to{};
    double value = 0;
    // A removed picture's tween ends.
    bool isAlive() const override { return !picture_->isRemoved(); }
    bool getProperty(std::string_view name, double& out) const override {
        if (name != "progress") return false;
        out = value;
        return true;
    }
    bool setProperty(std::string_view name, double v) override {
        if (name != "progress") return false;
        value = v;
        for (int i = 0; i < kPoints; ++i) {
            // With from 10 and to 30, v = 0.25 gives 15. v is not clamped, so an easing that
            // overshoots 1 carries the points beyond the target.
            const double dx = from[2 * i] + v * (to[2 * i] - from[2 * i]);
            const double dy = from[2 * i + 1] + v * (to[2 * i + 1] - from[2 * i + 1]);
            picture_->setVertex(i + 1, dx, dy);
        }
        return true;
    }

private:
    Picture* picture_;  // the picture holds this object
};

// Points count from 1: in a picture of 200 x 100, point 5 rests at (50, 50). There is no range
// check here, so i must be a valid point.
engine::Vec2 Picture::restOf(int i) const {
    return {kRest[i - 1][0] * naturalWidth, kRest[i - 1][1] * naturalHeight};
}

void Picture::setVertex(int i, double dx, double dy) {
    if (i < 1 || i > kPoints) return;
    const engine::Vec2 rest = restOf(i);
    const std::shared_ptr<engine::Mesh> quarters[] = {tl, tr, bl, br};
    // A point on a seam has a copy in each quarter that touches it; the centre, point 6, is in all
    // four. Moving only one copy would tear the picture open.
    for (int q = 0; q < 4; ++q)
        for (int v = 0; v < 5; ++v)
            if (kQuarterPoints[q][v] == i) quarters[q]->setVertex(v + 1, rest.x + dx, rest.y + dy);
}

engine::Vec2 Picture::getVertex(int i) const {
    const std::shared_ptr<engine::Mesh> quarters[] = {tl, tr, bl, br};
    // The first copy found is enough, because setVertex moves all copies of a point together.
    for (int q = 0; q < 4; ++q)
        for (int v = 0; v < 5; ++v)
            if (kQuarterPoints[q][v] == i) return quarters[q]->vertex(v + 1);
    // An unknown point number reads as (0, 0).
    return {};
}

Matrix Picture::getCurrentMatrix() const {
    Matrix m{};
    for (int i = 1; i <= kPoints; ++i) {
        const engine::Vec2 at = getVertex(i), rest = restOf(i);
        // Point 3, for example, fills entries 4 and 5.
        m[2 * (i - 1)] = at.x - rest.x;
        m[2 * (i - 1) + 1] = at.y - rest.y;
    }
    return m;
}

std::shared_ptr<Picture> construct(const std::string& path) {
    auto p = std::make_shared<Picture>();
    engine::placeNew(p, nullptr);
    // If the size cannot be read it becomes 0 x 0, and every vertex falls on the origin.
    const engine::Vec2 size = engine::imageSize(path).value_or(engine::Vec2{0, 0});
    p->naturalWidth = size.x;
    p->naturalHeight = size.y;
    const auto texture = engine::loadTexture(path);
    // The same order as the rows of kQuarterPoints and the arrays in setVertex and getVertex;
    // changing one alone would move the wrong quarter.
    std::shared_ptr<engine::Mesh>* slots[] = {&p->tl, &p->tr, &p->bl, &p->br};
    for (int q = 0; q < 4; ++q) {
        std::vector<engine::Vec2> vertices, uvs;
        for (int point : kQuarterPoints[q]) {
            vertices.push_back(p->restOf(point));
            uvs.push_back({kRest[point - 1][0], kRest[point - 1][1]});
        }
        // These indices count from 0, while the mesh's setVertex and vertex are called with
        // numbers from 1.
        auto mesh = std::make_shared<engine::Mesh>(texture, std::move(vertices), std::move(uvs),
                                                   std::vector<int>{0, 1, 2, 1, 2, 3, 2, 3, 4});
        engine::placeNew(mesh, p.get());
        *slots[q] = mesh;
    }
    p->progress_ = std::make_shared<Picture::Progress>(*p);
    return p;
}

engine::TweenHandle fromtomatrix(Picture& picture, std::optional<Matrix> target, double timeMs, double delayMs,
                                 engine::Easing easing) {
    engine::TweenManager& tweens = engine::rt().tweens();
    // Two running tweens would both write the same points through the one Progress object.
    if (picture.running_) tweens.cancel(picture.running_);
    Picture::Progress& progress = *picture.progress_;
    // Starts from the last target, not from where the points are now. If a move towards 20 is cut
    // off at 8, the next one begins at 20. Only while no target is stored does the shape on screen
    // count.
    progress.from = picture.c_mx.value_or(picture.getCurrentMatrix());
    progress.to = target.value_or(Picture::getDefaultMatrix());
    picture.c_mx = progress.to;  // at once, before the tween runs
    progress.value = 0;
    engine::TweenOptions o;
    o.time = timeMs;
    o.delay = delayMs;
    o.easing = easing;
    o.set("progress", 1);
    picture.running_ = tweens.to(picture.progress_, std::move(o));
    return picture.running_;
}

// Does not touch running_, so a later fromtomatrix will not cancel a tween started here.
engine::TweenHandle callback(const std::shared_ptr<engine::Tweenable>& target, engine::TweenOptions options) {
    return engine::rt().tweens().to(target, std::move(options));
}

}  // namespace Classes::Graphics::Multimesh
