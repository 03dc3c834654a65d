#pragma once
// A leaf lying on the pony: one of nine pictures, turned at random; blown off, it bobs as it
// drifts away to the right, shrinking and fading.
#include <memory>

#include "engine/Sheet.hpp"

namespace Classes::Games::Cleaning {

class Leaf : public engine::SheetImage {
public:
    static constexpr int kKinds = 9;
    static constexpr double kScale = 0.7, kDrift = 300, kBob = 10;
    static constexpr int kBobs = 5;

    using engine::SheetImage::SheetImage;
    static std::shared_ptr<Leaf> construct();

    // Blown off: "leaf-detach", then removed at the end of its 3 to 5 s flight.
    void fly();

private:
    void bob(double restY, int step, double stepMs);
};

}  // namespace Classes::Games::Cleaning
