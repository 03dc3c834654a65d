/*
 * Runs a game of finding pairs. build lays out and shuffles the eggs, and each finished touch goes
 * to onEggTouched, which remembers the first egg in firstOpened_ and passes the second one on to
 * matched or missed. Those two set off the sounds, explosions and closing through delayed
 * callbacks. unsolved_ counts eggs, not pairs, and when it reaches 0 the game ends with stars for
 * the seconds counted.
 */
#include "Classes/_____OLD___Games/Memory/Memory.hpp"

#include <string>

#include "Assets/Images/Games/memory/explosion.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/Util/Overlay.hpp"
#include "Classes/utils.hpp"
#include "engine/Input.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"
#include "engine/Value.hpp"

namespace Classes::old_games::Memory {
namespace {

constexpr int kColumns = 4, kKinds = 8, kPairs = 6;
constexpr double kGap = 10, kArrivalStepMs = 75, kArrivalBlockMs = 2000;
constexpr double kSoundDelayMs = 200, kVoiceBlockMs = 1700, kEndBlockMs = 2500, kMissMs = 1000;
constexpr double kExplosionScale = 0.7, kExplosionDelayMs = 100, kExplosionAbove = 20;

double W() { return engine::rt().content().width; }
double H() { return engine::rt().content().height; }

std::vector<int> oneTo(int n) {
    std::vector<int> list;
    for (int i = 1; i <= n; ++i) list.push_back(i);
    return list;
}

// The middle of an egg's place in the grid, on the screen (whatever the egg shows now).
engine::Vec2 middleOf(const Item& egg) { return egg.localToContent(egg.getWidth() / 2, egg.getHeight() / 2); }

}  // namespace

Memory::Memory() : LegacyGame(kTag) { pausing.world = false; }

std::shared_ptr<Memory> Memory::construct() {
    auto game = std::make_shared<Memory>();
    engine::placeNew(game, nullptr);
    game->build();
    return game;
}

// Six of the eight kinds, each twice, shuffled.
std::vector<int> Memory::drawPairs() const {
    std::vector<int> kinds = oneTo(kKinds);
    utils::tableShuffle(kinds);
    std::vector<int> pairs;
    // Both eggs of a pair get the same number, which is what onEggTouched compares through
    // getIndex.
    for (int i = 0; i < kPairs; ++i) pairs.insert(pairs.end(), {kinds[i], kinds[i]});
    return utils::tableShuffle(pairs);
}

void Memory::build() {
    const std::vector<int> pairs = drawPairs();
    for (int i = 1; i <= kEggs; ++i) {
        auto egg = Item::construct(Dino::getMemoryDino(pairs[i - 1]), pairs[i - 1]);
        insert(egg);
        egg->name = "egg-" + std::to_string(i);  // for scripts' tap-object
        // Column and row count from 0: egg 6 gives 5 % 4 = 1 and 5 / 4 = 1, the second column of
        // the second row.
        egg->x = ((i - 1) % kColumns) * (egg->getWidth() + kGap);
        egg->y = ((i - 1) / kColumns) * (egg->getHeight() + kGap);
        Item* e = egg.get();
        engine::addTouchListener(*egg, *this, [this, e](engine::TouchEvent& t) {
            // Solved eggs are refused here; the egg that is already open as the first of a pair is
            // refused in onEggTouched.
            if (t.phase == engine::TouchPhase::Ended && !e->isSolved()) onEggTouched(*e);
            return true;
        });
        eggs_.push_back(egg);
    }
    // Measured while the eggs still have their full scale; show() below shrinks them to a tenth.
    x = (W() - width()) / 2;
    y = (H() - height()) / 2;
    // After centring, so the hidden sprites do not shift the grid.
    addExplosions();
    std::vector<int> order = oneTo(kEggs);
    utils::tableShuffle(order);
    // The shuffled numbers 1 to 12 are all different, so the eggs start to appear one by one, 75
    // to 900 ms from now.
    for (int i = 0; i < kEggs; ++i) eggs_[i]->show(order[i] * kArrivalStepMs);
    // The seconds start only after this wait, so the arrival does not cost the player stars.
    Util::Overlay::overlayAndWait(kArrivalBlockMs, [this] { countTimer(); }, false, self());
}

void Memory::addExplosions() {
    auto& sheet = Assets::Images::Games::memory::explosion();
    // Two sprites are enough, one for each egg of a pair, and every match uses the same two again.
    for (auto& sprite : explosions_) {
        std::vector<engine::SpriteSequence> sequences;
        if (const auto* data = sheet.getSequenceData()) sequences = *data;
        sprite = engine::newSprite(this, sheet.imageSheet(), sequences);
        KitParts::setScale(*sprite, kExplosionScale);
        KitParts::setAnchor(*sprite, 0.5, 0.5);
        sprite->isVisible = false;
        engine::Sprite* s = sprite.get();
        sprite->addEventListener("sprite", *sprite, [s](engine::Event& e) {
            // Hidden and not removed, because the next match plays this sprite again.
            if (e["phase"].is_string() && e["phase"].get<std::string>() == "ended") s->isVisible = false;
            return false;
        });
    }
}

void Memory::onEggTouched(Item& egg) {
    // Without this a second tap on the same egg would compare it with itself and count as a match.
    if (&egg == firstOpened_) return;
    egg.open();
    if (!firstOpened_) {
        firstOpened_ = &egg;
        return;
    }
    Item& first = *firstOpened_;
    // Cleared before the pair is judged, so the next egg touched starts a new pair whatever the
    // result.
    firstOpened_ = nullptr;
    if (first.getIndex() == egg.getIndex())
        matched(first, egg);
    else
        missed(first, egg);
}

void Memory::matched(Item& first, Item& second) {
    for (Item* e : {&first, &second}) {
        e->setSolved();
        // The dinosaur grows to 1.3 times its size, so its egg goes above the neighbours it may
        // cover.
        e->toFront();
    }
    Games::waitOn(self(), kSoundDelayMs, [](engine::DisplayObject&) { Sound::play("egg-match-correct"); });
    unsolved_ -= 2;
    // The 2500 ms outlast the dinosaurs' farewell, which ends 1500 + 750 = 2250 ms after the
    // match.
    if (unsolved_ == 0) Util::Overlay::overlayAndWait(kEndBlockMs, [this] { end(); }, false, self());
    Util::Overlay::overlayAndWait(
        kVoiceBlockMs, [] { Sound::play(std::to_string(engine::rt().random().range(1, 6))); }, false, self());
    // Each egg needs its own sprite index, or the second explosion would take the first one's
    // sprite away.
    explodeAt(second, 0);
    explodeAt(first, 1);
}

void Memory::missed(Item& first, Item& second) {
    Games::waitOn(self(), kMissMs, [](engine::DisplayObject&) { Sound::play("eggs-2wrong-close"); });
    Util::Overlay::overlayAndWait(
        kMissMs,
        [f = &first, s = &second] {
            f->close();
            s->close();
        },
        false, self());
}

void Memory::explodeAt(Item& egg, int k) {
    // Egg and sprite are children of the same group, so the egg's own x and y serve without
    // conversion. The point is copied into the callback.
    const engine::Vec2 m{egg.x + egg.getWidth() / 2, egg.y + egg.getHeight() / 2};
    after(kExplosionDelayMs, [this, k, m] {
        auto& sprite = *explosions_[k];
        sprite.isVisible = true;
        sprite.x = m.x, sprite.y = m.y - kExplosionAbove;
        sprite.setSequence("explodeOut");
        // Needed because matched has just brought both eggs to the front, which would otherwise
        // cover the explosion.
        sprite.toFront();
        sprite.play();
    });
}

void Memory::end() {
    stopCounting();
    // The limits are inclusive: 60 seconds still give 3 stars, 61 to 90 give 2, and 91 give 1.
    sendGameOver(kStars.starsFor(seconds()));
}

View Memory::shown() const {
    View v;
    for (const auto& e : eggs_) {
        v.eggs.push_back({e->getIndex(), e->isOpened(), e->isSolved(), middleOf(*e)});
        // Read after the push, so the size is already the egg's place counted from 1.
        if (e.get() == firstOpened_) v.firstOpened = static_cast<int>(v.eggs.size());
    }
    v.unsolved = unsolved_;
    return v;
}

}  // namespace Classes::old_games::Memory
