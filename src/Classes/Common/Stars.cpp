/*
 * Fills a star row by widening a clip over a full picture that lies exactly over an empty one.
 * construct adds the parts from back to front, then calls showStar, which needs the clip, and
 * addCountDown, which needs first_; later changes go through showStar and updateText.
 */
#include "Classes/Common/Stars.hpp"

#include "Assets/Images/UI/UI.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"

namespace Classes::Common::Stars {
namespace {

std::shared_ptr<engine::DisplayObject> picture(const char* frame, engine::Group* parent, double x, double y) {
    auto image = Assets::Images::UI::UI().image(parent, frame);
    KitParts::setScale(*image, 1.5);
    image->x = x;
    image->y = y;
    return image;
}

}  // namespace

void StarBar::showStar(double f) {
    // The clip cuts the picture instead of scaling it: f 0.5 gives 44.25, half the row.
    clip_->setWidth(kFullWidth * f);
    Sound::play("star");
}

void StarBar::addCountDown() {
    Graphics::Text::Style style = KitParts::hudTextStyle("ffffff", 0.5, 0, true);
    style.width = 30;
    counter_ = Graphics::Text::renderWithStyle(first_, 18 * KitParts::globalScale(), style);
    insert(counter_);
    counter_->x = 18;
    counter_->y = 7;
}

void StarBar::updateText(const std::string& s) {
    if (counter_) counter_->setText(s);
}

std::shared_ptr<StarBar> construct(const std::string& first) {
    auto bar = std::make_shared<StarBar>();
    engine::placeNew(bar, nullptr);
    bar->first_ = first;
    picture("stars-holder", bar.get(), 0, 0);
    picture("stars-empty", bar.get(), 40, 7);
    bar->clip_ = engine::newContainer(bar.get(), StarBar::kFullWidth, 27);
    bar->clip_->placement = engine::ChildPlacement::FromOrigin;
    KitParts::setAnchor(*bar->clip_, 0, 0);
    // The same 40 and 7 as the empty stars; moving one without the other would break the overlap.
    bar->clip_->x = 40;
    bar->clip_->y = 7;
    bar->full_ = picture("stars-full", bar->clip_.get(), 0, 0);
    bar->showStar(0);
    bar->addCountDown();
    return bar;
}

}  // namespace Classes::Common::Stars
