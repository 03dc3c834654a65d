/*
 * Lays the row of stones once, then slides the whole group, so that the stones move and not the
 * dinosaur. A gap is an index with no entry in stones_, which is how a lookup tells water from
 * stone. Each step starts a tween and changes index_ at once, so checkField and splash already
 * work with the new index while the row is still sliding.
 */
#include "Classes/_____OLD___Games/Jumping/Stage.hpp"

#include <string>

#include "Assets/Images/Dinos/Dinos.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/_____OLD___Games/Jumping/Sheet.hpp"
#include "Classes/_____OLD___Games/Jumping/Splash.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"
#include "engine/Value.hpp"

namespace Classes::old_games::Jumping {
namespace {

constexpr double kFriendScale = 0.7, kFriendLeft = 25, kFriendBelowTop = 10, kSplashY = -10, kSplashScale = 1.5;

// Called once per run and not per stone, so the stones between two gaps share one picture.
std::string drawPlatform() { return "platform" + std::to_string(engine::rt().random().range(1, 3)); }

}  // namespace

std::shared_ptr<Stage> Stage::construct(double jumpMs) {
    auto row = std::make_shared<Stage>();
    engine::placeNew(row, nullptr);
    row->jumpMs_ = jumpMs;
    row->build();
    return row;
}

// A stone at every index; every run's last index is taken back as a gap until twenty gaps are
// made, then finish stones. The draws come in the order they always did: the first run's
// length, the first frame, then a length and a frame at each gap.
void Stage::build() {
    engine::Random& random = engine::rt().random();
    long long run = 1, runLength = random.range(3, 4);
    std::string frame = drawPlatform();
    int gaps = 0, finishes = 0;
    // The longest row is 20 runs of 4 indexes plus 3 finish stones, 83 in all, so the loop ends at
    // the friend's break and not at the cap of 100.
    for (int i = 1; i <= kMostStones; ++i) {
        auto picture = sheet().image(this, frame);
        picture->x = kPitch * (i - 1);
        picture->y = 0;
        picture->data()["type"] = "stone";
        stones_[i] = Stone{picture};
        length_ = i;
        if (gaps == kGaps) {
            picture->data()["finish"] = true;
            stones_[i].finish = true;
            if (++finishes == kFinishStones) {
                friend_ = Assets::Images::Dinos::Dinos().image(this, "dino-land-4");
                KitParts::setScale(*friend_, kFriendScale);
                KitParts::setAnchor(*friend_, 0, 1);
                friend_->x = picture->x - kFriendLeft;
                friend_->y = picture->y + kFriendBelowTop;
                break;
            }
        } else if (run % runLength == 0) {
            // The picture was already put in the group above, so a gap must take it off the screen
            // as well as out of the map.
            picture->removeSelf();
            stones_.erase(i);
            ++gaps;
            // The ++run below makes this 1 for the next index. With lengths 3 and then 2, indexes
            // 1 and 2 are stones, 3 is a gap, 4 is a stone and 5 is a gap.
            run = 0;
            runLength = random.range(2, 4);
            frame = drawPlatform();
        }
        ++run;
    }
}

// Null stands for a gap and equally for an index before or beyond the row.
const Stage::Stone* Stage::stoneAt(int index) const {
    const auto it = stones_.find(index);
    return it == stones_.end() ? nullptr : &it->second;
}

void Stage::slideBy(double dx) {
    engine::TweenOptions slide;
    slide.time = jumpMs_;
    slide.tag = kTag;
    slide.easing = engine::easing::outExpo;
    // The target counts from the present x: a step begun 40 into a slide of 60 aims at 100 from
    // the start, not 120, though index_ has moved by two.
    slide.set("x", x + dx);
    engine::rt().tweens().to(self(), slide);
}

void Stage::oneStep() {
    slideBy(-kPitch);
    index_ += 1;
}

void Stage::twoStep() {
    slideBy(-2 * kPitch);
    index_ += 2;
}

void Stage::backOneStep() {
    slideBy(kPitch);
    index_ -= 1;
}

void Stage::splash() {
    auto s = Splash::construct(this);
    KitParts::setScale(*s, kSplashScale);
    s->x = kPitch * (index_ - 1) - s->width() / 2;
    s->y = kSplashY;
    // The listener takes a plain pointer, since a shared one held by the sprite's own listener
    // would keep the sprite alive.
    engine::Sprite* sprite = s.get();
    s->addEventListener("sprite", *s, [sprite](engine::Event& e) {
        if (e["phase"].is_string() && e["phase"].get<std::string>() == "ended") sprite->removeSelf();
        return true;
    });
    s->play();
}

}  // namespace Classes::old_games::Jumping
