/*
 * Builds a small plate with a star marker and a score text, and counts lost lives. The count and
 * the marker are linked only in decrease; the score is set separately through updateScore and has
 * no effect on lives.
 */
#include "Classes/Games/CandyCatch/Lives.hpp"

#include <algorithm>

#include "Assets/Images/UI/UI.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/utils.hpp"
#include "engine/Runtime.hpp"

namespace Classes::Games::CandyCatch {
namespace {

constexpr double kScale = 1.5, kPlateFrameWidth = 92;

std::shared_ptr<engine::DisplayObject> uiPicture(const char* frame, engine::Group* into) {
    auto image = Assets::Images::UI::UI().image(into, frame);
    KitParts::setScale(*image, kScale);
    return image;
}

}  // namespace

// Swaps two stacked pictures by visibility. Nothing here turns the marker on again.
void Lives::Marker::setOff() {
    off_ = true;
    full->isVisible = false;
    empty->isVisible = true;
}

void Lives::updateScore(double value) { score->setText(utils::numberText(value)); }

// The count goes on past the first loss, but only that loss touches the marker, and a plate
// without a marker still counts.
void Lives::decrease() {
    ++lost_;
    if (lost_ == 1 && marker) marker->setOff();
}

// lost_ has no upper limit, so a fourth loss would give 3 - 4 = -1 without the clamp.
int Lives::getLivesCount() const { return std::max(0, kLives - lost_); }

std::shared_ptr<Lives> Lives::construct() {
    auto plate = std::make_shared<Lives>();
    engine::placeNew(plate, nullptr);
    plate->background = uiPicture("stars-holder", plate.get());  // addBackground

    plate->marker = std::make_shared<Marker>();
    plate->insert(plate->marker);
    plate->marker->empty = uiPicture("stars-empty", plate->marker.get());
    plate->marker->empty->isVisible = false;
    plate->marker->full = uiPicture("stars-full", plate->marker.get());
    // Needs both pictures in the marker first, as its width comes from them. A marker 30 wide
    // lands at the background's x + 92 - 15 - 5 = x + 72.
    plate->marker->x = plate->background->x + kPlateFrameWidth - plate->marker->width() / 2 - 5;
    plate->marker->y = 7;

    Graphics::Text::Style style = KitParts::hudTextStyle("ffffff", 0.5, 0, false);
    plate->score = Graphics::Text::renderWithStyle("0", 28, style);
    plate->insert(plate->score);
    plate->score->x = 20;
    plate->score->y = 3;
    return plate;
}

}  // namespace Classes::Games::CandyCatch
