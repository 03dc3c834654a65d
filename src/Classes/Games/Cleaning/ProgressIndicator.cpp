/*
 * Builds the washing bar, placed before its inherited build runs, and swaps the picture riding on
 * its fill.
 */
#include "Classes/Games/Cleaning/ProgressIndicator.hpp"

#include "Assets/Images/Games/Cleaning/Cleaning.hpp"
#include "Classes/KitParts.hpp"

namespace Classes::Games::Cleaning::ProgressIndicator {

void Bar::setIcon(const std::string& frame) {
    auto icon = Assets::Images::Games::Cleaning::Cleaning().image(this, frame);
    KitParts::setAnchor(*icon, 0.5, 0.5);
    icon->x = clip_->width() - icon->width() / 2;
    // Adding half the height to -10 keeps the icon's top there: an icon 60 high is centred at 20.
    icon->y = -10 + icon->height() / 2;
    marker_.replace(std::move(icon));
}

std::shared_ptr<Bar> construct() {
    auto bar = std::make_shared<Bar>();
    engine::placeNew(bar, nullptr);
    bar->build();
    return bar;
}

}  // namespace Classes::Games::Cleaning::ProgressIndicator
