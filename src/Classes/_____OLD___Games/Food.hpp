#pragma once
// The older kit's food pictures: frame "food<k>" of the shared food sheet, centred on a new
// group's origin, which can be greyed and given back its own colours.
#include <memory>
#include <optional>

#include "engine/Display.hpp"

namespace Classes::old_games::Food {

class FoodPicture : public engine::Group {
public:
    std::shared_ptr<engine::DisplayObject> image;
    // Tints the picture with the legacy grey level (ctx().legacy.gray).
    void toGray();
    // White tint: the picture's own colours.
    void toWhite();
};

// Kinds 1 to 9; none: one at random, each as likely.
std::shared_ptr<FoodPicture> construct(std::optional<int> kind = std::nullopt);

}  // namespace Classes::old_games::Food
