#include "Classes/Common/Lives.hpp"

#include "Assets/Images/UI/UI.hpp"
#include "Classes/KitParts.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::Common::Lives {
namespace {

constexpr double kStepMs = 250;

std::shared_ptr<engine::DisplayObject> heart(const char* frame, engine::Group& row) {
    auto image = Assets::Images::UI::UI().image(&row, frame);
    KitParts::setAnchor(*image, 0.5, 0.5);
    return image;
}

}  // namespace

std::shared_ptr<engine::DisplayObject> HeartRow::fullHeart(int i) const {
    return i >= 1 && i <= static_cast<int>(full_.size()) ? full_[i - 1] : nullptr;
}

std::shared_ptr<engine::DisplayObject> HeartRow::emptyHeart(int i) const {
    return i >= 1 && i <= static_cast<int>(empty_.size()) ? empty_[i - 1] : nullptr;
}


void HeartRow::decrease() {
    if (full_.empty()) return;
    growCurrent();
}

// Each step takes the heart that is current when the step before it ends, so that two quick
// calls still lose exactly two hearts.
// The steps are tweens of the row's own hearts, which call back only while the heart lives and
// is not removed: while the row holds it.
void HeartRow::growCurrent() {
    KitParts::scaleTo(currentHeart(), 1.5, kStepMs, 0, nullptr, [this] { shrinkCurrent(); });
}

void HeartRow::shrinkCurrent() {
    engine::TweenOptions o;
    o.time = kStepMs;
    o.set("xScale", 0.1).set("yScale", 0.1).set("alpha", 0);
    o.onComplete = [this] { loseCurrent(); };
    engine::rt().tweens().to(currentHeart(), std::move(o));
}

void HeartRow::loseCurrent() {
    currentHeart()->isVisible = false;
    if (current_ == n_)
        dispatchEvent("onLivesLost");
    else
        ++current_;
}

std::shared_ptr<HeartRow> construct(int n) {
    auto row = std::make_shared<HeartRow>();
    engine::placeNew(row, nullptr);
    row->n_ = n;
    if (n <= 1) return row;
    for (int i = 1; i <= n; ++i) {
        auto empty = heart("heart-empty", *row);
        auto full = heart("heart-full", *row);
        empty->x = full->x = i * empty->width();
        row->empty_.push_back(std::move(empty));
        row->full_.push_back(std::move(full));
    }
    return row;
}

}  // namespace Classes::Common::Lives
