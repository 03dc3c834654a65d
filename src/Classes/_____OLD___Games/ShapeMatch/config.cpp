/*
 * Looks up a resting offset by shape name and one-based count.
 */
#include "Classes/_____OLD___Games/ShapeMatch/config.hpp"

namespace Classes::old_games::ShapeMatch::config {
namespace {

struct Row {
    const char* shape;
    engine::Vec2 offsets[kPerShape];
};
// Rows are found by name, so their order is free, but the order inside a row is the order of
// placing.
constexpr Row kRows[] = {
    {"rectangle", {{-10, -20}, {20, 20}, {40, -15}, {-10, 35}, {35, 35}}},
    {"triangle", {{5, -4}, {-13, 25}, {20, 20}, {30, 35}, {-20, 35}}},
    {"circle", {{-8, -8}, {30, 30}, {25, 0}, {-15, 20}, {0, 35}}},
};

}  // namespace

engine::Vec2 placeOffset(const std::string& shape, int n) {
    if (n < 1 || n > kPerShape) return {0, 0};
    for (const Row& row : kRows)
        if (shape == row.shape) return row.offsets[n - 1];
    return {0, 0};
}

}  // namespace Classes::old_games::ShapeMatch::config
