/*
 * Builds an egg from layered pictures and animates it. The whole egg and the hatched group share
 * one place, and open and close swap which of them is visible. show brings in the whole egg and
 * its shadow, while setSolved works on the parts inside the hatched group, so it expects an egg
 * that open has already hatched. The flags change at once, ahead of the tweens.
 */
#include "Classes/_____OLD___Games/Memory/Item.hpp"

#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "engine/Image.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::old_games::Memory {
namespace {

constexpr const char* kFolder = "Assets/Images/Games/memory/";
constexpr double kShadowW = 57, kShadowH = 9.5, kWholeW = 79, kWholeH = 95.5;
constexpr double kBackW = 69.5, kBackH = 30.5, kFrontW = 85, kFrontH = 60;
constexpr double kSmall = 0.1, kGrowMs = 1200, kShadowMs = 1400, kYLagMs = 50, kShadowLagMs = 100;
constexpr double kSolvedGrow = 1.3, kSolvedGrowMs = 500, kSolvedWaitMs = 1500, kSolvedShrinkMs = 750;

std::shared_ptr<engine::DisplayObject> picture(engine::Group* parent, const char* file, double w, double h) {
    const double gs = KitParts::globalScale();
    return engine::newImageRect(parent, std::string(kFolder) + file, w * gs, h * gs);
}

// One call has one delay for all its props, so scales that must start at different times need a
// call each.
void tweenTo(const std::shared_ptr<engine::DisplayObject>& obj, double delay, double time, engine::Easing easing,
             std::vector<std::pair<std::string, double>> props, std::function<void()> onStart = {},
             std::function<void()> onComplete = {}) {
    engine::TweenOptions o;
    o.delay = delay;
    o.time = time;
    o.easing = easing;
    o.tag = kTag;
    o.props = std::move(props);
    o.onStart = std::move(onStart);
    o.onComplete = std::move(onComplete);
    engine::rt().tweens().to(obj, o);
}

}  // namespace

std::shared_ptr<Item> Item::construct(std::shared_ptr<Dino::DinoPicture> dino, int kind) {
    auto item = std::make_shared<Item>();
    engine::placeNew(item, nullptr);
    item->kind_ = kind;
    Item& it = *item;
    it.shadow = picture(&it, "egg-shadow.png", kShadowW, kShadowH);
    it.whole = picture(&it, "egg-whole.png", kWholeW, kWholeH);
    KitParts::setAnchor(*it.whole, 0.5, 1);
    // With the anchor at the bottom middle, this puts the egg's top left corner at the item's
    // origin, and the egg grows upwards from its foot.
    it.whole->x = it.whole->width() / 2;
    it.whole->y = it.whole->height();
    KitParts::setAnchor(*it.shadow, 0.5, 0.5);
    // The shadow's centre lies on the egg's foot, so it has to be placed after the whole egg.
    it.shadow->x = it.whole->x;
    it.shadow->y = it.whole->y;

    it.hatched = std::make_shared<engine::Group>();
    engine::placeNew(it.hatched, &it);
    it.back = picture(it.hatched.get(), "egg-broken-back.png", kBackW, kBackH);
    KitParts::setAnchor(*it.back, 0, 0);
    it.back->x = 7, it.back->y = 45;
    it.dino = std::move(dino);
    // Inserted after the back shell and before the front one, so the dinosaur is drawn sitting
    // between them.
    it.hatched->insert(it.dino);
    const double gs = KitParts::globalScale();
    it.dino->x = kFrontW * gs / 2 - 3;
    it.dino->y = it.dino->height() / 2 - 11;
    it.front = picture(it.hatched.get(), "egg-broken-front.png", kFrontW, kFrontH);
    KitParts::setAnchor(*it.front, 0, 0);
    it.front->x = -8, it.front->y = 48;
    it.hatched->isVisible = false;
    return item;
}

// Both sizes come from the whole egg alone, so the wider broken shell does not count in the grid's
// spacing.
double Item::getWidth() const { return whole->width(); }
double Item::getHeight() const { return whole->height(); }

void Item::show(double delayMs) {
    for (auto* o : {whole.get(), shadow.get()}) {
        // Hidden until its tween starts; otherwise a tiny egg would stand in the grid during the
        // delay.
        o->isVisible = false;
        o->xScale = o->yScale = kSmall;
    }
    auto* w = whole.get();
    // The width starts first, so its onStart is the one that reveals the egg; the height follows
    // 50 ms later and needs none.
    tweenTo(whole, delayMs, kGrowMs, engine::easing::outElastic, {{"xScale", 1}}, [w] { w->isVisible = true; });
    tweenTo(whole, delayMs + kYLagMs, kGrowMs, engine::easing::outElastic, {{"yScale", 1}});
    auto* s = shadow.get();
    tweenTo(shadow, delayMs + kShadowLagMs, kShadowMs, engine::easing::outElastic, {{"xScale", 1}, {"yScale", 1}}, [s] {
        s->isVisible = true;
        Sound::play("egg-appearing");
    });
}

void Item::open() {
    hatched->isVisible = true;
    whole->isVisible = false;
    opened_ = true;
    Sound::play("egg-open");
}

void Item::close() {
    hatched->isVisible = false;
    whole->isVisible = true;
    opened_ = false;
}

void Item::setSolved() {
    solved_ = true;
    // The hatched group itself must stay visible, because the dinosaur is inside it.
    back->isVisible = front->isVisible = shadow->isVisible = false;
    // The growth is relative to the scale the dinosaur already has: 0.5 goes to 0.65, not to 1.3.
    const double sx = dino->xScale, sy = dino->yScale;
    tweenTo(dino, 0, kSolvedGrowMs, engine::easing::outExpo, {{"xScale", sx * kSolvedGrow}});
    tweenTo(dino, kYLagMs, kSolvedGrowMs, engine::easing::outExpo, {{"yScale", sy * kSolvedGrow}});
    auto* d = dino.get();
    // Starts at 1500 ms, well after the growth has ended at 550 ms, so the two do not pull at the
    // same scale.
    tweenTo(dino, kSolvedWaitMs, kSolvedShrinkMs, engine::easing::outExpo, {{"xScale", 0}, {"yScale", 0}}, {},
            [d] { d->isVisible = false; });
}

}  // namespace Classes::old_games::Memory
