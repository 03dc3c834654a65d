/*
 * Builds a group holding one label and changes its score in two stages. A tween first enlarges the
 * group while the old number still shows; its completion then writes the new one, restores the
 * scale and puts the stars into the group's parent.
 */
#include "Classes/Games/Pinball/ScoreText.hpp"

#include <string>
#include <vector>

#include "Classes/Games/CartoonFX.hpp"
#include "Classes/KitParts.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::Pinball {
namespace {

const std::vector<std::string>& starColours() {
    static const std::vector<std::string> colours = {"ffff00", "00ff00", "ff00ff", "00ffff", "ffffff"};
    return colours;
}

}  // namespace

std::shared_ptr<ScoreText> ScoreText::construct() {
    auto score = std::make_shared<ScoreText>();
    engine::placeNew(score, nullptr);
    Graphics::Text::Style style = KitParts::hudTextStyle("ffffff", 0.5, 0.5, true);
    score->label_ = Graphics::Text::renderWithStyle("0", kSize, style);
    score->insert(score->label_);
    return score;
}

void ScoreText::update(int n) {
    engine::TweenOptions swell;
    swell.time = kSwellMs;
    swell.set("xScale", kSwell).set("yScale", kSwell);
    swell.onComplete = [this, n] { showScore(n); };
    engine::rt().tweens().to(selfAs<ScoreText>(), swell);
}

void ScoreText::showScore(int n) {
    label_->setText(std::to_string(n));
    // The tween ends at 1.5, so without this the next swell would start and end at the same size.
    xScale = yScale = 1;
    // The stars are placed by x and y, which are the parent's coordinates.
    if (!parent()) return;
    parent()->insert(Games::CartoonFX::emitSmallStarsFromPoint(x, y, starColours()));
}

}  // namespace Classes::Games::Pinball
