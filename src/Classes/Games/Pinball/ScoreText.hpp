#pragma once
// A score label: a white number at size 30, which swells when a goal counts, takes the new score
// and bursts into coloured stars.
#include <memory>

#include "Classes/Graphics/Text.hpp"
#include "engine/Display.hpp"

namespace Classes::Games::Pinball {

class ScoreText : public engine::Group {
public:
    static constexpr double kSize = 30, kSwell = 1.5, kSwellMs = 500;

    // A label showing "0", centred on the group's position.
    static std::shared_ptr<ScoreText> construct();

    // Swells in 500 ms, then shows n at its own size with a burst of stars around it.
    void update(int n);

    Graphics::Text::StyledText* label() const { return label_.get(); }

private:
    void showScore(int n);
    std::shared_ptr<Graphics::Text::StyledText> label_;
};

}  // namespace Classes::Games::Pinball
