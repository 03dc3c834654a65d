#pragma once
// A picture drawn on four meshes, one a quarter, whose eleven control points move to squash,
// stretch or bend it; fromtomatrix brings the points from one shape to another, by default back
// to rest with an elastic ease-out, so that a bent picture wobbles back like jelly.
//
// Control points: 1 to 3 along the top (left, middle, right), 4 to 8 across the middle (left
// edge, a quarter, centre, three quarters, right edge), 9 to 11 along the bottom. A matrix is
// 22 numbers: the x and the y offset of each point from its rest place, in order. Each
// quarter's texture coordinates are its vertices' rest places in the picture, so the four
// quarters tile the picture whatever the points do.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/Easing.hpp"
#include "engine/Effects.hpp"
#include "engine/Tween.hpp"

namespace Classes::Graphics::Multimesh {

inline constexpr int kPoints = 11;
using Matrix = std::array<double, 2 * kPoints>;

class Picture : public engine::Group {
public:
    std::shared_ptr<engine::Mesh> tl, tr, bl, br;
    // The shape the last fromtomatrix aimed at.
    std::optional<Matrix> c_mx;
    double naturalWidth = 0, naturalHeight = 0;

    // Point i (1..11) to its rest place plus (dx, dy), in every quarter that holds it.
    void setVertex(int i, double dx, double dy);
    // Where point i is, in the picture's own frame (the quarters' frames are the picture's).
    engine::Vec2 getVertex(int i) const;
    Matrix getCurrentMatrix() const;
    static Matrix getDefaultMatrix() { return {}; }
    engine::Vec2 restOf(int i) const;

private:
    friend std::shared_ptr<Picture> construct(const std::string& path);
    friend engine::TweenHandle fromtomatrix(Picture&, std::optional<Matrix>, double, double, engine::Easing);
    class Progress;
    std::shared_ptr<Progress> progress_;
    engine::TweenHandle running_;
};

// The picture at rest, its size the picture file's own.
std::shared_ptr<Picture> construct(const std::string& path);

// Moves the points from the shape the last call aimed at (or the current one) to `target`
// (rest when none) over `timeMs` after `delayMs`. A call cancels the one still running on the
// same picture, so that two tweens never fight over the points.
engine::TweenHandle fromtomatrix(Picture& picture, std::optional<Matrix> target = std::nullopt, double timeMs = 1000,
                                 double delayMs = 0, engine::Easing easing = engine::easing::outElastic);

// The tween service's ordinary tween of properties, under the name the mesh's callers use.
engine::TweenHandle callback(const std::shared_ptr<engine::Tweenable>& target, engine::TweenOptions options);

}  // namespace Classes::Graphics::Multimesh
