/*
 * Builds a food picture from the shared sheet and tints it by setting the fill colour of its one
 * image.
 */
#include "Classes/_____OLD___Games/Food.hpp"

#include <string>

#include "Assets/Images/Food/Food.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/_____OLD___Games/LegacySettings.hpp"
#include "engine/Runtime.hpp"

namespace Classes::old_games::Food {

void FoodPicture::toGray() {
    const auto g = static_cast<float>(settings().gray);
    image->setFillColor({g, g, g, 1});
}

void FoodPicture::toWhite() { image->setFillColor(engine::Color::white()); }

std::shared_ptr<FoodPicture> construct(std::optional<int> kind) {
    // A given kind goes into the frame name unchecked, so the caller must keep it within 1 to 9.
    const int k = kind ? *kind : static_cast<int>(engine::rt().random().range(1, 9));
    auto group = std::make_shared<FoodPicture>();
    group->image = Assets::Images::Food::Food().image(group.get(), "food" + std::to_string(k));
    KitParts::setAnchor(*group->image, 0.5, 0.5);
    return group;
}

}  // namespace Classes::old_games::Food
