/*
 * Turns a ring of pictures by sliding them between a left slot, the centre and a right slot, with
 * the rest hidden outside. Swipes, taps and the public calls lead to turn(), which picks the
 * pictures by their distance from imgNum_ through wrap(), starts the slides and reports the new
 * number. isTransition_ blocks a further unforced turn until the slide marked as ending the turn
 * completes. images_, names_, slides_ and tapListeners_ run in parallel, one entry per picture.
 */
#include "Classes/Util/screenSlider.hpp"

#include <algorithm>

#include "AppContext.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "engine/Image.hpp"
#include "engine/Runtime.hpp"

namespace Classes::Util::screenSlider {
namespace {

void playSwipe() {
    if (hasCtx() && ctx().sound_controls) ctx().sound_controls->play_effect("swipe");
}

}  // namespace

int ScreenSlider::wrap(int n) const {
    // The second + c lifts the negative remainder C++ gives below zero: with five pictures, 6
    // becomes 1 and 0 becomes 5. The count must not be 0, so callers check it first.
    const int c = count();
    return ((n - 1) % c + c) % c + 1;
}

void ScreenSlider::start(const std::vector<std::string>& paths, std::vector<std::string> names, ChangeCallback onChange) {
    W_ = engine::rt().content().width;
    names_ = std::move(names);
    // Missing names become empty and surplus ones are dropped, so each picture has an entry to
    // index.
    names_.resize(paths.size());
    onChange_ = std::move(onChange);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        auto picture = engine::newImage(this, paths[i]);
        picture->anchorX = picture->anchorY = 0.5;  // the places are the pictures' centres
        picture->name = names_[i];
        picture->y = W_ / 2;
        images_.push_back(picture);
        const int n = static_cast<int>(i) + 1;
        // The picture's number is captured by value, as i moves on.
        tapListeners_.push_back(engine::addTapListener(*picture, [this, n](engine::TapEvent&) { return onTap(n); }));
    }
    slides_.resize(images_.size());
    arrange();
    listener_ = engine::addTouchListener(*this, [this](engine::TouchEvent& e) { return onTouch(e); });
}

void ScreenSlider::arrange() {
    const int n = count();
    if (n == 0) return;
    // First lines everything up to the right, hidden, then moves the special ones. With W_ = 400
    // and five pictures, 2 stands at 400 and 3 at 600, 4 goes to -200, 5 to 0 and 1 to the centre
    // at 200.
    for (int i = 2; i <= n; ++i) {
        image(i).x = i * W_ / 2;
        image(i).xScale = image(i).yScale = kSideScale;
        image(i).isVisible = false;
    }
    if (n >= 3) {
        image(n).x = 0;  // the left slot
        image(n).isVisible = true;
    }
    if (n >= 4) image(n - 1).x = -W_ / 2;
    if (n >= 2) image(2).isVisible = true;  // at x = W: the right slot
    image(1).x = W_ / 2;
    image(1).xScale = image(1).yScale = kCentreScale;
    // The larger centre picture must overlap its neighbours, not lie under them.
    image(1).toFront();
}

bool ScreenSlider::isSliding(int n) const {
    const auto& t = slides_[static_cast<std::size_t>(n - 1)];
    return t && t->isActive();
}

void ScreenSlider::slide(int n, double toX, std::optional<double> scale, bool endsTurn) {
    engine::TweenOptions o;
    o.time = kSlideMs;
    o.easing = engine::easing::outExpo;
    o.set("x", toX);
    // Without a scale the picture keeps the size it has.
    if (scale) o.set("xScale", *scale).set("yScale", *scale);
    // Just one slide of a turn carries this, so the flag drops once per turn.
    if (endsTurn) o.onComplete = [this] { isTransition_ = false; };
    auto& kept = slides_[static_cast<std::size_t>(n - 1)];
    kept = engine::rt().tweens().to(imageRef(n), o);
    tween_ = kept;
}

bool ScreenSlider::onTouch(engine::TouchEvent& e) {
    if (count() == 0) return true;
    engine::Input& input = engine::rt().input();
    switch (e.phase) {
        case engine::TouchPhase::Began:
            input.setFocus(this, e.id);
            focusImage_ = imgNum_;
            startPos_ = prevPos_ = e.x;
            break;
        case engine::TouchPhase::Moved:
            break;  // the pictures do not follow the finger
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled:
            // Acts only if the centre picture is still the one the touch began on; a turn made
            // meanwhile by a call cancels the swipe's effect.
            if (focusImage_ != 0 && focusImage_ == imgNum_) {
                const double dist = e.x - startPos_;
                // Strictly more than the distance: 200 to 130 turns, 200 to 140 does not.
                if (dist < -kSwipeDistance) nextImage();
                else if (dist > kSwipeDistance) prevImage();
            }
            input.setFocus(nullptr, e.id);
            focusImage_ = 0;
            break;
    }
    return true;
}

bool ScreenSlider::onTap(int picture) {
    // The tapped picture is looked up by name and the first match wins, which is why names must be
    // unique.
    const auto at = std::find(names_.begin(), names_.end(), names_[static_cast<std::size_t>(picture - 1)]);
    const int k = static_cast<int>(at - names_.begin()) + 1;
    // With two pictures the other one is both right and left neighbour; the right is tested first,
    // so a tap on it turns forward.
    if (count() >= 2 && k == wrap(imgNum_ + 1)) nextImage();
    else if (count() >= 2 && k == wrap(imgNum_ - 1)) prevImage();
    else if (k == imgNum_ && onChange_) onChange_(names_[static_cast<std::size_t>(k - 1)], k);
    return true;
}

// One picture along: step +1 brings the right neighbour to the centre, -1 the left one.
void ScreenSlider::turn(int step, bool force) {
    const int n = count();
    if (n < 2) return;
    // A forced turn may start while slides still run; an ordinary one is dropped, not queued.
    if (isTransition_ && !force) return;
    if (!force) playSwipe();
    const int c = imgNum_;
    // Counts in the direction of the turn: 0 is the centre, 1 the one coming in, 2 the one after
    // it, -1 the one leaving. From picture 1 of five, step +1 gives 2, 3 and 5; step -1 gives 5, 4
    // and 2.
    auto at = [&](int k) { return wrap(c + k * step); };
    const double leaving = step > 0 ? -W_ / 2 : 1.5 * W_;  // where the far neighbour goes
    const double waiting = step > 0 ? 1.5 * W_ : -W_ / 2;  // where the next one comes from
    const double behind = step > 0 ? 0 : W_, ahead = step > 0 ? W_ : 0;  // the slots
    if (n >= 3) {
        image(at(-1)).isVisible = false;
        image(at(-1)).x = leaving;
    }
    // With four pictures at(3) is the same picture as at(-1), so the one just hidden moves on to
    // the waiting side for the next turn.
    if (n >= 4) image(at(3)).x = waiting;
    if (n == 3) image(at(2)).x = waiting;  // the one leaving comes round from the other side
    image(at(1)).toFront();
    // With two pictures no third slide follows, so this one has to end the turn; otherwise the
    // slide into the far slot does.
    slide(at(0), behind, kSideScale, n == 2);
    slide(at(1), W_ / 2, kCentreScale, false);
    if (n >= 3) {
        image(at(2)).isVisible = true;
        slide(at(2), ahead, std::nullopt, true);
    }
    imgNum_ = at(1);
    // Its neighbours are already sliding at this point, so initImage() leaves them to their
    // slides.
    initImage(imgNum_);
    isTransition_ = true;
    // Called last, so the owner sees the new imgNum() and a turn in progress.
    if (onChange_) onChange_(std::nullopt, imgNum_);
}

void ScreenSlider::nextImage(bool force) { turn(1, force); }
void ScreenSlider::prevImage(bool force) { turn(-1, force); }

void ScreenSlider::cancelMove() {
    if (count() == 0) return;
    // With W_ = 400 the centre goes to 200 and the list neighbours to -220 and 620, beyond the
    // slots. Scales and visibility stay as they are.
    slide(imgNum_, W_ / 2, std::nullopt, false);
    if (imgNum_ > 1) slide(imgNum_ - 1, -(W_ / 2 + kGap), std::nullopt, false);
    if (imgNum_ < count()) slide(imgNum_ + 1, 1.5 * W_ + kGap, std::nullopt, false);
}

void ScreenSlider::initImage(int n) {
    if (count() < 2) return;
    const int right = wrap(n + 1), left = wrap(n - 1);
    if (right != n && !isSliding(right)) image(right).x = 1.5 * W_ + kGap;
    // With two pictures left and right are the same one, which is parked on the right only.
    if (left != n && left != right && !isSliding(left)) image(left).x = -(W_ / 2 + kGap);
}

void ScreenSlider::jumpToImage(int n) {
    if (n < 1 || n > count()) return;
    for (int i = 1; i <= count(); ++i) {
        // Running slides would go on moving the pictures after they are placed.
        engine::rt().tweens().cancel(images_[static_cast<std::size_t>(i - 1)].get());
        image(i).x = i < n ? -W_ / 2 : i > n ? 1.5 * W_ + kGap : W_ / 2 - kGap;
    }
    // Shown at the centre's scale: a jump that left it hidden or small would show nothing there.
    image(n).isVisible = true;
    image(n).xScale = image(n).yScale = kCentreScale;
    // The slide that would have cleared this flag was cancelled above; left set, it would refuse
    // each later unforced turn.
    isTransition_ = false;
    imgNum_ = n;
    initImage(n);
}

void ScreenSlider::cancelTween() {
    // Works one call behind: the tween that is newest now is cancelled at the next call, not at
    // this one.
    if (prevTween_) engine::rt().tweens().cancel(prevTween_);
    prevTween_ = tween_;
}

void ScreenSlider::cleanUpListeners() {
    if (listener_) removeEventListener(listener_);
    listener_ = 0;
    // Needs the pictures, so it has to run before cleanUp() empties the list. The ids are set to 0
    // afterwards, which makes a second call harmless.
    for (std::size_t i = 0; i < images_.size(); ++i)
        if (tapListeners_[i]) images_[i]->removeEventListener(tapListeners_[i]);
    std::fill(tapListeners_.begin(), tapListeners_.end(), 0);
}

void ScreenSlider::cleanUp() {
    for (auto& picture : images_) picture->removeSelf();
    images_.clear();
    slides_.clear();
    tapListeners_.clear();
    removeSelf();
}

std::shared_ptr<ScreenSlider> newScreenSlider(engine::Group* parent, const std::vector<std::string>& imagePaths,
                                              std::vector<std::string> names, int /*selected*/, ChangeCallback onChange) {
    auto s = std::make_shared<ScreenSlider>();
    engine::placeNew(s, parent);
    s->start(imagePaths, std::move(names), std::move(onChange));
    return s;
}

}  // namespace Classes::Util::screenSlider
