#pragma once
// Pixel probes for the drawing tests: a list of points and the colour each should show.
#include <initializer_list>
#include <string>

#include "RenderFixture.hpp"

namespace engine::test {

struct PixelProbe {
    int x, y;
    Rgba colour;
};

class ProbeFixture : public RenderFixture {
protected:
    template <class Probes>
    void expectProbes(const std::string& what, const Probes& probes, int tolerance = 8) {
        for (const PixelProbe& p : probes)
            EXPECT_TRUE(near(pixel(p.x, p.y), p.colour, tolerance)) << what << " at " << p.x << ", " << p.y;
    }
    void expectProbes(const std::string& what, std::initializer_list<PixelProbe> probes, int tolerance = 8) {
        expectProbes<std::initializer_list<PixelProbe>>(what, probes, tolerance);
    }
};

}  // namespace engine::test
