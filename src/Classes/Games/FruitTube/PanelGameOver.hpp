#pragma once
// The fruit pipe's older end panel, which nothing loads: a darkened screen, the panel with up to
// three stars and the Home and Replay buttons, which send `onButtonSelected` with the section.
// While it builds, new objects are anchored at their top-left corner; when it is done the
// default anchor is the centre, whatever it was before.
#include <memory>

#include "Classes/Graphics/Button.hpp"
#include "engine/Display.hpp"

namespace Classes::Games::FruitTube {

inline constexpr const char* kButtonSelectedEvent = "onButtonSelected";

class PanelGameOver : public engine::Group {
public:
    static constexpr double kFadeMs = 1000, kStarStepMs = 200;

    static std::shared_ptr<PanelGameOver> construct(int stars);

    // The sound, the confetti, the fade and the stars and buttons coming in.
    void show();

    int stars() const { return stars_; }
    engine::Group* panel() const { return panel_.get(); }
    Graphics::Button::SheetButton* home() const { return home_.get(); }
    Graphics::Button::SheetButton* replay() const { return replay_.get(); }
    // Star k (1..3): its picture and its glow.
    engine::DisplayObject* star(int k) const { return starPictures_[k - 1].get(); }

private:
    void buildStars(double frameWidth);
    void buildButtons(double frameWidth, double rowWidth);
    void showStar(int k);
    void raise(Graphics::Button::SheetButton& button, double delay);

    int stars_ = 0;
    std::shared_ptr<engine::Group> panel_, row_, buttons_;
    std::shared_ptr<engine::DisplayObject> starPictures_[3], glows_[3];
    double angles_[3] = {-15, 0, 15};
    std::shared_ptr<Graphics::Button::SheetButton> home_, replay_;
};

}  // namespace Classes::Games::FruitTube
