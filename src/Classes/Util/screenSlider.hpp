#pragma once
// The carousel: named pictures in a ring, the current one large in the centre (scale 0.6) and
// its neighbours smaller in the left and right slots (0.5). A swipe of more than 60 units,
// measured from the touch's start to its end, or a tap on a side picture turns it by one with a
// 400 ms slide and a "swipe"; a tap on the centre picture chooses it. The owner hears of every
// turn (no name, at the turn's start) and every choice (the name) through its change callback.
//
// The carousel takes the touch's focus itself, its listener being on it, and keeps the mark of
// the touch on the centre picture. A slide that runs wins over a direct park. Fewer than four
// pictures: one stands in the centre and never turns; two put the second in the right slot;
// three put the third in the left slot too.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Display.hpp"
#include "engine/Input.hpp"
#include "engine/Tween.hpp"

namespace Classes::Util::screenSlider {

inline constexpr double kGap = 20;
inline constexpr double kSwipeDistance = 60;
inline constexpr double kSlideMs = 400;
inline constexpr double kCentreScale = 0.6, kSideScale = 0.5;

using ChangeCallback = std::function<void(const std::optional<std::string>& name, int number)>;

class ScreenSlider : public engine::Group {
public:
    // Turns left (the right neighbour to the centre); `force`: silently, even during a turn.
    void nextImage(bool force = false);
    // The mirror image.
    void prevImage(bool force = false);
    // Slides the centre picture back and parks its neighbours in list order, not wrapping.
    void cancelMove();
    // Parks the neighbours of picture n outside the slots at once; a sliding one keeps sliding.
    void initImage(int n);
    // Makes picture n the centre at once.
    void jumpToImage(int n);
    void cancelTween();
    void cleanUpListeners();
    // Removes every picture and the carousel.
    void cleanUp();

    int imgNum() const { return imgNum_; }
    bool isTransition() const { return isTransition_; }
    int count() const { return static_cast<int>(images_.size()); }
    engine::DisplayObject& image(int n) const { return *images_[static_cast<std::size_t>(n - 1)]; }
    std::shared_ptr<engine::DisplayObject> imageRef(int n) const { return images_[static_cast<std::size_t>(n - 1)]; }
    bool isFocus(int n) const { return focusImage_ == n; }

    void start(const std::vector<std::string>& paths, std::vector<std::string> names, ChangeCallback onChange);

private:
    bool onTouch(engine::TouchEvent& e);
    bool onTap(int n);
    int wrap(int n) const;
    void turn(int step, bool force);
    void slide(int n, double toX, std::optional<double> scale, bool endsTurn);
    bool isSliding(int n) const;
    void arrange();

    std::vector<std::shared_ptr<engine::DisplayObject>> images_;
    std::vector<std::string> names_;
    std::vector<engine::TweenHandle> slides_;
    std::vector<engine::ListenerId> tapListeners_;
    ChangeCallback onChange_;
    int imgNum_ = 1;
    int focusImage_ = 0;
    bool isTransition_ = false;
    double W_ = 0, startPos_ = 0, prevPos_ = 0;
    engine::TweenHandle tween_, prevTween_;
    engine::ListenerId listener_ = 0;
};

// `selected` is taken and has no effect: the carousel starts on picture 1. `onChange` may be
// empty. Names are unique, one per picture.
std::shared_ptr<ScreenSlider> newScreenSlider(engine::Group* parent, const std::vector<std::string>& imagePaths,
                                              std::vector<std::string> names, int selected = 1,
                                              ChangeCallback onChange = {});

}  // namespace Classes::Util::screenSlider
