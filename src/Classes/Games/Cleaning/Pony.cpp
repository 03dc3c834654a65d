/*
 * Holds the pony and the four sets of things on it, and turns each taken item into the next kind:
 * leaves fly off, stains become foam, foam may leave drops, and drops turn to steam. Items are
 * taken one at a time, by a collision check or by the repeating timer, and both ways go through
 * take, which keeps the counts and reports progress. The end event comes only from a check made
 * after a set's count has reached zero.
 */
#include "Classes/Games/Cleaning/Pony.hpp"

#include <algorithm>
#include <string>

#include "Assets/Images/Games/Cleaning/Cleaning.hpp"
#include "Classes/Games/Cleaning/Leaf.hpp"
#include "Classes/Games/Cleaning/Tool.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/Util/Collision.hpp"
#include "Classes/utils.hpp"
#include "engine/Easing.hpp"
#include "engine/Image.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::Cleaning {
namespace {

struct PonyPicture {
    const char* path;
    double width, height;
    std::vector<engine::Vec2> spots;  // where leaves and stains lie, in the group's units
};

const PonyPicture& pictureOf(int type) {
    static const PonyPicture kPonies[] = {
        {"Assets/Images/Games/Cleaning/u1.png", 456, 481,
         {{172, 118}, {130, 148}, {117, 176}, {176, 100}, {9, 176},   {10, 205},  {21, 193},  {45, 213},  {56, 175},
          {47, 136},  {90, 142},  {79, 160},  {119, 138}, {137, 166}, {119, 190}, {107, 224}, {132, 228}, {177, 161},
          {201, 183}, {179, 112}, {158, 111}, {164, 145}, {40, 111},  {26, 161},  {59, 150}}},
        {"Assets/Images/Games/Cleaning/u2.png", 463, 556,
         {{34, 92},   {22, 189},  {45, 229},  {48, 174},  {85, 141},  {104, 175}, {85, 231},  {128, 229}, {142, 150},
          {177, 115}, {171, 156}, {192, 166}, {191, 208}, {215, 145}, {91, 211},  {67, 198},  {138, 183}, {162, 134}}},
    };
    // Any type but 2 gets the first picture.
    return kPonies[type == 2 ? 1 : 0];
}

constexpr double kPictureScale = 0.5;
constexpr double kStainScale = 0.7, kStainAlpha = 0.9;
constexpr double kFoamAlpha = 0.9, kFoamStaggerMs = 100, kFoamFallMs = 1000, kFoamFallTo = 0.9;
constexpr double kDropScale = 0.5, kDropAlpha = 0.5, kFirstDropLift = 50, kDropFallTo = 0.8;
constexpr int kDropChanceInTen = 6, kSteamPuffs = 3;
constexpr double kSteamScale = 0.75, kSteamRise = 100;
const char* const kSteamFrames[] = {"blow-p1", "blow-p2", "blow-p3"};

std::shared_ptr<engine::SheetImage> frame(engine::Group* parent, const std::string& name) {
    auto picture = Assets::Images::Games::Cleaning::Cleaning().image(parent, name);
    KitParts::setAnchor(*picture, 0, 0);
    return picture;
}

double screenHeight() { return engine::rt().content().height; }

}  // namespace

std::shared_ptr<Pony> Pony::construct() {
    auto pony = std::make_shared<Pony>();
    engine::placeNew(pony, nullptr);
    pony->type = randomWhole(1, 2);
    const PonyPicture& picture = pictureOf(pony->type);
    auto image = engine::newImageRect(pony.get(), picture.path, picture.width, picture.height);
    KitParts::setAnchor(*image, 0, 0);
    KitParts::setScale(*image, kPictureScale);
    pony->spots_ = picture.spots;  // each pony shuffles a copy of its own
    pony->addStains();
    pony->addLeaves();
    // Scales the whole group, so the spots and the items on them can stay in unscaled units.
    KitParts::setScale(*pony, KitParts::globalScale());
    return pony;
}

// Shuffles places and pictures separately, so each stain picture is used once at a random spot.
// The spot list must hold at least kStains entries; the shorter of the two has 18.
void Pony::addStains() {
    utils::tableShuffle(spots_);
    std::vector<int> order;
    for (int i = 1; i <= kStains; ++i) order.push_back(i);
    utils::tableShuffle(order);
    for (int i = 0; i < kStains; ++i) {
        auto stain = frame(this, "stain" + std::to_string(order[i]));
        stain->x = spots_[i].x, stain->y = spots_[i].y;
        KitParts::setScale(*stain, kStainScale);
        stain->setAlpha(kStainAlpha);
        stains_.set.push_back(stain);
    }
    stains_.total = stains_.left = kStains;
}

void Pony::addLeaves() {
    // A fresh shuffle makes the leaves' places independent of the stains'. They are inserted
    // later, so they lie over them.
    utils::tableShuffle(spots_);
    for (int i = 0; i < kLeaves; ++i) {
        auto leaf = Leaf::construct();
        insert(leaf);
        leaf->x = spots_[i].x, leaf->y = spots_[i].y;
        leaves_.set.push_back(leaf);
    }
    leaves_.total = leaves_.left = kLeaves;
}

// --- the checks and the taking --------------------------------------------------------------

void Pony::check(Items& items, const engine::DisplayObject* sensor) {
    // Takes at most one item per call. The call that takes the last one sends no end event; that
    // is left to the next check, even if the timer took the last item.
    if (items.left > 0) {
        for (const auto& item : items.set)
            if (Util::Collision::hasCollided(item.get(), sensor)) {
                take(items, item);
                // Leaving at once is necessary: take erases from the set this loop is walking
                // through.
                return;
            }
        return;
    }
    if (items.endSent) return;
    // Set before the dispatch, so each set reports its end once however often the check is called.
    items.endSent = true;
    dispatchEvent(items.endEvent);
}

void Pony::take(Items& items, const std::shared_ptr<engine::DisplayObject>& item) {
    // The parameter may refer to the very element erased on the next line, so this copy keeps the
    // object alive.
    const auto held = item;  // the set lets go of it below
    // The item must be in the set, as erasing the end position is undefined; both callers pass an
    // element of it.
    items.set.erase(std::find(items.set.begin(), items.set.end(), held));
    --items.left;
    if (&items == &leaves_) {
        std::static_pointer_cast<Leaf>(held)->fly();
    } else if (&items == &stains_) {
        dirtToFoam(held);
    } else if (&items == &foam_) {
        foamFalls(held);
    } else {
        dropToVapor(held->x, held->y);
        // The drop's fall restarts itself for ever, so it has to be stopped before the drop is
        // removed.
        engine::rt().tweens().cancel(held.get());
        held->removeSelf();
    }
    engine::Event progress(kProgressEvent);
    // With 10 items in total and 7 left the value is 0.3; it reaches 1 with the last one.
    progress.set("value", 1.0 - static_cast<double>(items.left) / items.total);
    dispatchEvent(progress);
}

// --- what each item becomes ---------------------------------------------------------------------

void Pony::dirtToFoam(const std::shared_ptr<engine::DisplayObject>& stain) {
    // The foam set grows with every stain washed, and its total is set to the number now waiting,
    // so the rain's progress is measured against all of it.
    foam_.left += kFoamPerStain;
    foam_.total = foam_.left;
    for (int i = 1; i <= kFoamPerStain; ++i) {
        auto foam = frame(this, "foam" + std::to_string(randomWhole(1, 9)));
        // Later pieces scatter wider and start later: the first within 6 units after 100 ms, the
        // second within 12 after 200 ms.
        foam->x = stain->x + randomWhole(-6 * i, 6 * i);
        foam->y = stain->y + randomWhole(-6 * i, 6 * i);
        KitParts::setScale(*foam, 0.01);
        foam->setAlpha(0);
        const double scale = randomWhole(7, 12) / 10.0;
        engine::TweenOptions grow;
        grow.delay = i * kFoamStaggerMs;
        grow.time = randomWhole(300, 500);
        grow.easing = engine::easing::outQuart;
        grow.set("xScale", scale).set("yScale", scale).set("alpha", kFoamAlpha);
        engine::rt().tweens().to(foam, grow);
        foam_.set.push_back(foam);  // takeable while it still grows
    }
    stain->removeSelf();
}

// The fall's length is measured on the screen and added in the pony's units, so on the screen
// the piece falls a quarter further than to 0.9 H.
void Pony::foamFalls(const std::shared_ptr<engine::DisplayObject>& foam) {
    const double d = kFoamFallTo * screenHeight() - localToContent(foam->x, foam->y).y;
    // Called before the fall starts, so a drop is placed where the foam lay.
    foamToDrops(*foam);
    engine::TweenOptions fall;
    fall.time = kFoamFallMs;
    fall.easing = engine::easing::outSine;
    fall.set("alpha", 0.1).set("y", foam->y + d).set("rotation", randomWhole(-90, 90));
    fall.onComplete = [f = foam.get()] { f->removeSelf(); };
    engine::rt().tweens().to(foam, fall);
}

void Pony::foamToDrops(const engine::DisplayObject& foam) {
    // Six pieces in ten leave a drop. Should none do so, the set stays empty and the first check
    // for drops sends the end event at once.
    if (randomWhole(1, 10) > kDropChanceInTen) return;
    drops_.left += 1;
    drops_.total = drops_.left;
    auto drop = frame(this, randomWhole(1, 2) == 1 ? "rain-drop1" : "rain-drop2");
    KitParts::setScale(*drop, kDropScale);
    drop->setAlpha(kDropAlpha);
    const engine::Vec2 from{foam.x, foam.y};
    drop->x = from.x + randomWhole(-2, 2);
    // Only the first fall starts 50 units higher; later ones begin near the foam's place.
    drop->y = from.y + randomWhole(-2, 2) - kFirstDropLift;
    drops_.set.push_back(drop);
    dropFalls(drop, from);
}

// Down to 0.8 H (measured as the foam's fall is), then again from where the foam lay.
void Pony::dropFalls(const std::shared_ptr<engine::DisplayObject>& drop, engine::Vec2 from) {
    // Measured anew for every fall, because the starting point changes each time.
    const double d = kDropFallTo * screenHeight() - localToContent(drop->x, drop->y).y;
    engine::TweenOptions fall;
    fall.time = randomWhole(1000, 2000);
    fall.easing = engine::easing::inQuad;
    fall.set("y", drop->y + d);
    // Inside the callback d is the drop itself, not the distance above. Each landing starts the
    // next fall, until take cancels the tween.
    fall.onComplete = [this, d = drop.get(), from] {
        d->x = from.x + randomWhole(-2, 2);
        d->y = from.y + randomWhole(-2, 2);
        dropFalls(std::static_pointer_cast<engine::DisplayObject>(d->self()), from);
    };
    engine::rt().tweens().to(drop, fall);
}

// The puffs start at the same point and part through their random pictures, durations and heights.
void Pony::dropToVapor(double x, double y) {
    for (int i = 0; i < kSteamPuffs; ++i) steamPuff(x, y);
}

void Pony::steamPuff(double x, double y) {
    auto puff = frame(this, kSteamFrames[randomWhole(0, 2)]);
    puff->rotation = 90;
    // Replaces the top left anchor set by frame, so the turned picture is placed by its lower left
    // corner.
    KitParts::setAnchor(*puff, 0, 1);
    puff->x = x, puff->y = y;
    puff->blendMode = engine::BlendMode::Add;
    KitParts::setScale(*puff, kSteamScale);
    Sound::playSingle(randomWhole(1, 2) == 1 ? "water_fire1" : "water_fire2");
    engine::TweenOptions rise;
    rise.time = randomWhole(1000, 2500);
    rise.easing = engine::easing::outQuart;
    // Rises by 101 to 150 units while fading out.
    rise.set("alpha", 0).set("y", y - kSteamRise - randomWhole(1, 50)).set("yScale", 1);
    rise.onComplete = [p = puff.get()] { p->removeSelf(); };
    engine::rt().tweens().to(puff, rise);
}

// --- the timed action ------------------------------------------------------------------------

Pony::Items* Pony::itemsOfKind(const std::string& kind) {
    if (kind == kLeavesKind) return &leaves_;
    if (kind == kDirtKind) return &stains_;
    if (kind == kFoamKind) return &foam_;
    if (kind == kDropsKind) return &drops_;
    return nullptr;
}

// Without an interval the previous one stays in force. The old wait is cancelled first, so two
// timers never run side by side.
void Pony::startTimedAction(const std::string& kind, std::optional<double> intervalMs) {
    timedKind_ = kind;
    if (intervalMs) intervalMs_ = *intervalMs;
    timedDelayMs_ = kFirstTimedDelayMs;
    engine::rt().tweens().cancelTag(kPonyTimerTag);
    doTimedAction();
}

void Pony::doTimedAction() {
    engine::TweenOptions wait;
    wait.time = intervalMs_;
    wait.delay = timedDelayMs_;
    wait.tag = kPonyTimerTag;
    // The kind is looked up when the wait ends. An unknown kind or an empty set takes nothing, but
    // the timer still goes on.
    wait.onComplete = [this] {
        Items* items = itemsOfKind(timedKind_);
        if (items && !items->set.empty()) take(*items, items->set.front());
        // Only the first wait after a start has the extra delay; the following ones last just the
        // interval.
        timedDelayMs_ = 0;
        doTimedAction();
    };
    engine::rt().tweens().to(self(), wait);
}

void Pony::stopTimedAction() { engine::rt().tweens().cancelTag(kPonyTimerTag); }

}  // namespace Classes::Games::Cleaning
