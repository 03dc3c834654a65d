/*
 * Lays out the random row of stones and gaps and slides it by whole entries. build records each
 * entry in pattern_ and the stones also in stones_, both numbered from 1, so a missing key means a
 * gap or a place off the row. A step changes index_ at once and lets the picture follow, while
 * checkField copies the index to currentStone at landing. placeAt must come before the first step,
 * since slides are measured from its x.
 */
#include "Classes/Games/Jumping/Stage.hpp"

#include "Assets/Images/Games/Jumping/Jumping.hpp"
#include "Classes/Games/GameObject.hpp"
#include "Classes/Games/Jumping/Splash.hpp"
#include "Classes/KitParts.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"
#include "engine/Value.hpp"

namespace Classes::Games::Jumping {
namespace {

constexpr const char* kTag = "jumping";
constexpr double kPostShift = 5, kPostBelowTop = 15, kSplashY = -30, kSplashMs = 750, kToEndMs = 1000,
                 kToEndShort = 100;

template <class T>
const T& drawOne(const std::vector<T>& from) {
    return from[static_cast<std::size_t>(engine::rt().random().range(1, static_cast<double>(from.size())) - 1)];
}

const std::vector<std::string>& stoneFrames() {
    static const std::vector<std::string> frames = {"platform1", "platform2", "platform3"};
    return frames;
}

}  // namespace

const std::vector<std::string>& palette() {
    static const std::vector<std::string> colours = {"ffff00", "00ff00", "ff00ff", "00ffff", "ffffff"};
    return colours;
}

std::shared_ptr<Stage> Stage::construct(double hopMs) {
    auto row = std::make_shared<Stage>();
    engine::placeNew(row, nullptr);
    row->hopMs_ = hopMs;
    row->build();
    return row;
}

// Each group takes the frame drawn before it (at the start or at the gap before); the finish
// stones take the one drawn at the last gap.
void Stage::build() {
    engine::Random& random = engine::rt().random();
    std::string frame = drawOne(stoneFrames());
    // The entry is appended before addStone, so length() is already the new stone's number. Three
    // stones and a gap give 1, 1, 1, 0, and the next stone is entry 5 at x 260.
    const auto addStones = [&](long long count, bool finish) {
        for (; count > 0; --count) {
            pattern_.push_back(1);
            addStone(length(), frame, finish);
        }
    };
    for (int group = 1; group <= kGroups; ++group) {
        addStones(random.range(1, 4), false);
        pattern_.push_back(0);
        frame = drawOne(stoneFrames());
    }
    addStones(kFinishStones, true);
    // The three finish stones are the last entries, so the first of them is length - 2: a row of
    // 53 entries gives 51.
    maxStones = length() - 2;
    currentStone = 1;
    auto& sheet = Assets::Images::Games::Jumping::Jumping();
    post_ = sheet.image(this, "end");
    // The map is ordered by entry, so its last element is the final finish stone.
    const engine::DisplayObject& last = *stones_.rbegin()->second.picture;
    post_->x = last.x + kPostShift;
    // With a post 100 high and the stone at y 0, this gives -85.
    post_->y = last.y + kPostBelowTop - post_->height();
}

void Stage::addStone(int entry, const std::string& frame, bool finish) {
    auto picture = Assets::Images::Games::Jumping::Jumping().image(this, frame);
    picture->x = kPitch * (entry - 1);
    picture->y = 0;
    // The tint is drawn for each stone, while the frame is shared by its group.
    picture->setFillColor(KitParts::colorOf(drawOne(palette())));
    picture->data()["type"] = "stone";
    if (finish) picture->data()["finish"] = true;
    stones_[entry] = Stone{picture, finish};
}

const Stage::Stone* Stage::stoneAt(int entry) const {
    // A find, not an index: indexing the map would add an empty stone for a gap.
    const auto it = stones_.find(entry);
    return it == stones_.end() ? nullptr : &it->second;
}

void Stage::placeAt(double px, double py) {
    x = startX_ = px;
    y = py;
}

// The target comes from the index, so quick hops that start before a slide ends never drift.
void Stage::slideTo(int index, double ms) {
    engine::TweenOptions slide;
    slide.time = ms;
    slide.tag = kTag;
    slide.easing = engine::easing::outExpo;
    // Entry 1 gives the starting x, and entry 4 gives 195 px to its left.
    slide.set("x", startX_ - kPitch * (index - 1));
    engine::rt().tweens().to(self(), slide);
}

// The index moves before the slide does, so the landing, which comes while the row is still
// sliding, already reads the new entry.
void Stage::oneStep() { slideTo(index_ += 1, hopMs_); }
void Stage::twoStep() { slideTo(index_ += 2, hopMs_); }
void Stage::backOneStep() { slideTo(index_ -= 1, hopMs_); }

const Stage::Stone* Stage::checkField() {
    currentStone = index_;
    return stoneAt(index_);
}

void Stage::splash() {
    auto s = Splash::construct();
    // As a child of the row the splash slides along with it, hence a place in row coordinates.
    insert(s);
    s->x = kPitch * (index_ - 1);
    s->y = kSplashY;
    waitOn(s, kSplashMs, [](Splash& shown) { shown.removeSelf(); });
}

void Stage::jumpToEnd() {
    engine::TweenOptions slide;
    slide.time = kToEndMs;
    slide.tag = kTag;
    // Measured from the row's present x, unlike slideTo: a row 5000 wide moves 4900 to the left.
    slide.set("x", x - (width() - kToEndShort));
    engine::rt().tweens().to(self(), slide);
    index_ += 2;
}

}  // namespace Classes::Games::Jumping
