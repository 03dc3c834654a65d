/*
 * Sets a number on a plate and pulses it; the double overload formats its value and goes through
 * the text one, so both behave alike.
 */
#include "Classes/Common/Scoretable.hpp"

#include "Assets/Images/UI/UI.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/utils.hpp"

namespace Classes::Common::Scoretable {

void ScorePlate::update(const std::string& value) {
    text_->setText(value);
    KitParts::pulse(text_, 1.4, 250);
}

void ScorePlate::update(double value) { update(utils::numberText(value)); }

std::shared_ptr<ScorePlate> construct() {
    auto plate = std::make_shared<ScorePlate>();
    engine::placeNew(plate, nullptr);
    auto picture = Assets::Images::UI::UI().image(plate.get(), "timer");
    KitParts::setScale(*picture, 1.5);

    Graphics::Text::Style style = KitParts::hudTextStyle("ab3f38", 0.5, 0.5, false);
    plate->text_ = Graphics::Text::renderWithStyle("0", 25 * KitParts::globalScale(), style);
    plate->insert(plate->text_);
    // Half the text's width is added so that its left edge lies 3 past the plate's middle: widths
    // 100 and 20 give 50 + 10 + 3 = 63. update leaves x as it is.
    plate->text_->x = picture->width() * 0.5 + plate->text_->width() * 0.5 + 3;
    plate->text_->y = picture->height() * 0.75;
    return plate;
}

}  // namespace Classes::Common::Scoretable
