#include "engine/Geometry.hpp"

#include <cmath>

namespace engine {

// Out of line, so that the header costs every file that includes it no <cmath>.
Affine Affine::rotateDegrees(double deg) {
    const double r = deg * M_PI / 180.0, cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

}  // namespace engine
