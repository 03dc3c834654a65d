#pragma once
// The gauge at the bottom of the washing game: a frame picture with a bar behind its window,
// pink for the soap still to scrub, then blue for the foam still to rinse. The bar is a
// rectangle anchored at its left end, so a shorter width shrinks it toward that end.
#include <memory>

#include "engine/Display.hpp"
#include "engine/Image.hpp"
#include "engine/Shapes.hpp"

namespace Classes::old_games::Washing {

class ProgressBar : public engine::Group {
public:
    static constexpr double kMaxWidth = 132, kBarHeight = 31, kBottomGap = 10;

    // The soap frame and the pink bar, both hidden.
    static std::shared_ptr<ProgressBar> construct();

    // The shower frame, visible, and the blue bar at its full length, visible, behind it.
    void switchToShower();
    void show();
    void hide();
    double getMaxWidth() const { return kMaxWidth; }
    void setWidth(double w);
    double getWidth() const { return bar_->width(); }
    bool getVisibility() const { return bar_->isVisible; }
    void setVisibility(bool visible) { bar_->isVisible = visible; }
    engine::Rect& getBar() const { return *bar_; }
    engine::Image& getBarImage() const { return *picture_; }
    bool isShower() const { return shower_; }

private:
    // A frame picture centred across the screen with its top `height` + 10 above the bottom.
    void placePicture(const char* path, double width, double height);

    std::shared_ptr<engine::Image> picture_;
    std::shared_ptr<engine::Rect> bar_;
    bool shower_ = false;
};

}  // namespace Classes::old_games::Washing
