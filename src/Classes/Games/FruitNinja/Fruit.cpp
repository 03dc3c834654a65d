/*
 * Takes a fruit from its throw to its cut or its fall. Construct picks the kind, place and
 * gravity, and toss gives it a body and starts it moving. From then on touches and collisions
 * drive it: onTouch records the swipe and schedules cut, which draws the remains into the fruit's
 * parent and then announces the removal, while onBottomWall announces a lost heart. The fruit only
 * sends these events; taking it off the screen after a cut and counting hearts are left to whoever
 * listens.
 */
#include "Classes/Games/FruitNinja/Fruit.hpp"

#include <algorithm>
#include <cmath>

#include "AppContext.hpp"
#include "Assets/Images/Games/FruitNinja/FruitNinja.hpp"
#include "Classes/Games/CartoonFX.hpp"
#include "Classes/Games/FruitNinja/Walls.hpp"
#include "Classes/Games/GameObject.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/utils.hpp"
#include "engine/Effects.hpp"
#include "engine/Image.hpp"
#include "engine/Input.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::FruitNinja {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr const char* kFolder = "Assets/Images/Games/FruitNinja/";
constexpr double kSlashMin = 70, kSlashMax = 150, kSlashAspect = 0.123;
// Together these keep a slash at full strength for one second and remove it four seconds after the
// cut.
constexpr double kSlashHoldMs = 1000, kSlashFadeMs = 3000;
constexpr double kStainSize = 128, kStainStepMs = 800;
constexpr double kMaskScale = 0.5;

long long whole(double lo, double hi) { return engine::rt().random().range(lo, hi); }
double degrees(double radians) { return radians * 180 / kPi; }

// Fades `obj` out after `delay` over `ms`, then removes it.
void fadeAway(const std::shared_ptr<engine::DisplayObject>& obj, double delay, double ms) {
    engine::TweenOptions fade;
    fade.delay = delay;
    fade.time = ms;
    fade.set("alpha", 0);
    fade.onComplete = [o = obj.get()] { o->removeSelf(); };
    engine::rt().tweens().to(obj, fade);
}

}  // namespace

const std::vector<FruitKind>& fruitKinds() {
    static const std::vector<FruitKind> kinds = {{"f1", "d80100"}, {"f2", "f5e136"}, {"f3", "6858d7"},
                                                 {"f4", "1c8ad6"}, {"f5", "8ed10e"}, {"f6", "ff3684"},
                                                 {"f7", "c80a97"}, {"f8", "f07403"}, {"f9", "774c9f"}};
    return kinds;
}

CutGeometry CutGeometry::of(engine::Vec2 s, engine::Vec2 e) {
    const double dx = s.x - e.x, dy = s.y - e.y;
    CutGeometry c;
    c.slashLength = std::clamp(std::hypot(dx, dy), kSlashMin, kSlashMax);
    // A tap that never moved has no direction: its slash lies flat.
    c.slashRotation = dx == 0 && dy == 0 ? 0 : degrees(std::atan(dy / dx));
    c.halfAngle = degrees(std::atan2(dy, dx));
    c.mirrorY = !(s.y > e.y);
    c.mirrorX = s.x > e.x;
    return c;
}

void addFruitBody(engine::DisplayObject& obj, double gravityScale) {
    engine::physics(engine::rt())
        .addBody(obj, {.type = engine::BodyType::Dynamic,
                       .fixtures = {{.density = Fruit::kDensity,
                                     .friction = Fruit::kFriction,
                                     .bounce = Fruit::kBounce,
                                     .filter = {.groupIndex = -1}}},
                       .gravityScale = gravityScale});
}

std::shared_ptr<Fruit> Fruit::construct(int kind) {
    // Kinds count from 1 while the table counts from 0. Any number outside the table, not just 0,
    // is replaced by a random kind, so the lookups by kind - 1 stay in range.
    if (kind < 1 || kind > static_cast<int>(fruitKinds().size()))
        kind = static_cast<int>(whole(1, static_cast<double>(fruitKinds().size())));
    auto fruit = Assets::Images::Games::FruitNinja::FruitNinja().image<Fruit>(nullptr, fruitKinds()[kind - 1].frame);
    fruit->kind_ = kind;
    fruit->xScale = fruit->yScale = kScale;
    fruit->anchorX = fruit->anchorY = 0.5;
    const engine::ContentArea& area = engine::rt().content();
    // The offset keeps the start within the middle nine tenths of the width: on a screen 400 wide,
    // x lies between 20 and 380.
    fruit->x = area.width / 2 + static_cast<double>(whole(-0.45 * area.width, 0.45 * area.width));
    fruit->y = area.height;
    // Runs from 1.1 to 2.0. The same factor later sets the body's gravity scale and strengthens
    // the throw, so a fruit that falls faster is also thrown harder.
    fruit->g_ = 1 + static_cast<double>(whole(10, 100)) / 100;
    return fruit;
}

// The body must come first, since the impulses and the mass are taken from it. The fruit should
// already have its listeners by then, because the events it sends are its only report to the game.
void Fruit::toss() {
    addFruitBody(*this, g_);
    auto body = engine::physics(engine::rt()).bodyOf(*this);
    // Negative is upward, as y grows down the screen. An aspect ratio above 1.5 gets the stronger
    // range.
    const double u = static_cast<double>(ctx().aspectRatio <= 1.5 ? whole(-23, -18) : whole(-27, -20));
    const double r = static_cast<double>(whole(-10, 10));
    // An impulse of mass x velocity: the change of speed is the same for every size.
    const double m = body->mass();
    // With g_ 1.5, u -20 and r 10 the fruit gains 2.5 sideways and 13.5 upward, each times its
    // mass. The point of impact is up to 5 units off the fruit's x, which adds a little spin of
    // its own.
    body->applyLinearImpulse(m * r * 0.5 * (g_ - 1), m * u * 0.45 * g_, x + static_cast<double>(whole(-5, 5)), y);
    // Either direction of spin is equally likely, and the gap between the two ranges rules out a
    // fruit that barely turns.
    body->applyAngularImpulse(static_cast<double>(whole(1, 10) <= 5 ? whole(-150, -130) : whole(130, 150)));
    bottomWatch_ = engine::onPreCollision(*this, *this, [this](engine::CollisionEvent& e) {
        if (e.other && e.other->name == kBottomWallName) onBottomWall();
    });
    engine::addTouchListener(*this, *this, [this](engine::TouchEvent& e) {
        onTouch(e.x, e.y);
        return false;  // the trail hears it too
    });
    Sound::play("throw");
}

void Fruit::onBottomWall() {
    // The watch goes before the event is sent, so a fruit that bounces on the wall and meets it
    // again costs nothing more.
    removeEventListener(bottomWatch_);
    bottomWatch_ = 0;
    dispatchEvent(kLiveDecreaseEvent);
    Sound::play("miss1");
}

// The first touch fixes the start and sets the one timer; later touches only move the end. A
// single tap therefore leaves both points equal, and once cut_ is set the points no longer change.
void Fruit::onTouch(double tx, double ty) {
    if (cut_) return;
    end_ = {tx, ty};
    if (start_) return;
    start_ = end_;
    waitOn(selfAs<Fruit>(), kCutDelayMs, [](Fruit& f) { f.cut(); });
}

void Fruit::cut() {
    engine::Group* into = parent();
    // The timer may run out after the fruit has left its parent, and then there is nowhere to draw
    // the remains.
    if (cut_ || !into || isRemoved()) return;
    const auto keep = selfAs<Fruit>();  // the game removes the fruit while it hears onRemove
    cut_ = true;
    // The start has a value here, because onTouch sets it before scheduling this call.
    const CutGeometry c = CutGeometry::of(*start_, end_);
    slash(*into, c);
    stain(*into);
    halve(*into, c);
    into->insert(CartoonFX::emitSmallCirclesFromPointWithColor(x, y, std::vector<std::string>{look().juice}));
    // Sent after the pictures are made, since they need the fruit's position, rotation and parent,
    // and a listener may remove the fruit at once.
    dispatchEvent(kRemoveEvent);
    Sound::play("splatter1");
}

void Fruit::slash(engine::Group& into, const CutGeometry& c) {
    auto mark = engine::newImageRect(&into, std::string(kFolder) + "slice.png", c.slashLength, kSlashAspect * c.slashLength);
    mark->anchorX = mark->anchorY = 0.5;
    // The mark is centred on the fruit, not on the swipe; the swipe gives only its length, angle
    // and mirroring.
    mark->x = x, mark->y = y;
    mark->rotation = c.slashRotation;
    mark->xScale = c.mirrorX ? -1 : 1;
    mark->yScale = c.mirrorY ? -1 : 1;
    mark->blendMode = engine::BlendMode::Multiply;
    fadeAway(mark, kSlashHoldMs, kSlashFadeMs);
}

// Lays the same splash picture twice: one tinted with the juice colour at 0.7 to 1.0 alpha, and an
// untinted one over it at 0.2 to 0.5. Both sit in one group, so a single fade takes them away
// together, after 3.2 to 5.6 seconds and over 30 to 50 more.
void Fruit::stain(engine::Group& into) {
    const std::string picture = std::string(kFolder) + "splash" + std::to_string(whole(1, 5)) + ".png";
    auto group = engine::newGroup(&into);
    group->x = x, group->y = y;
    auto juice = engine::newImageRect(group.get(), picture, kStainSize, kStainSize);
    auto shine = engine::newImageRect(group.get(), picture, kStainSize, kStainSize);
    for (auto* p : {juice.get(), shine.get()}) p->anchorX = p->anchorY = 0.5, p->x = p->y = 0;
    juice->setFillColor(utils::toColor(utils::hex2rgb(look().juice)));
    juice->blendMode = engine::BlendMode::Multiply;
    juice->setAlpha(static_cast<double>(whole(7, 10)) / 10);
    shine->setAlpha(static_cast<double>(whole(2, 5)) / 10);
    fadeAway(group, kStainStepMs * static_cast<double>(whole(4, 7)), 1000 * static_cast<double>(whole(30, 50)));
}

// Each half is the whole picture under a mask, with a body of its own. The new bodies take over
// the fruit's place and rotation but not its speed; they move by the impulses below and by gravity
// at scale 1.
void Fruit::halve(engine::Group& into, const CutGeometry& c) {
    Assets::SheetDescriptor& sheet = Assets::Images::Games::FruitNinja::FruitNinja();
    engine::Physics& world = engine::physics(engine::rt());
    for (int i = 0; i < 2; ++i) {
        auto half = sheet.image(&into, look().frame);
        half->anchorX = half->anchorY = 0.5;
        half->xScale = half->yScale = kScale;
        half->x = x, half->y = y;
        half->rotation = rotation;
        addFruitBody(*half, 1);
        engine::setMask(*half, std::string(kFolder) + "cutmask.png");
        engine::Mask* m = engine::mask(*half);
        m->maskScaleX = m->maskScaleY = kMaskScale;
        // The masks are half a turn apart so that the halves complement each other: a half angle
        // of 143.13 gives 143.13 and 323.13.
        m->maskRotation = c.halfAngle + (i == 0 ? 0 : 180);
        engine::onPreCollision(*half, *half, [h = half.get()](engine::CollisionEvent& e) {
            if (e.other && e.other->name == kBottomWallName) h->removeSelf();
        });
        halves[i] = half;
    }
    // One mass serves for both, as the halves share frame, scale and density.
    const double m = world.bodyOf(*halves[0])->mass();
    double a = static_cast<double>(whole(6, 14)) * m * 0.5, b = static_cast<double>(whole(1, 6)) * m;
    // A swipe to the left or upward turns the push round and halves it: a draw of 10 makes a = 5m,
    // a leftward swipe makes it -2.5m, and the halves get -1.25m and 1.25m.
    if (end_.x < start_->x) a = -0.5 * a;
    if (end_.y < start_->y) b = -0.5 * b;
    const double ox = static_cast<double>(whole(-15, 15)), oy = static_cast<double>(whole(-15, 15));
    const double s = static_cast<double>(whole(-50, -30));
    auto first = world.bodyOf(*halves[0]), second = world.bodyOf(*halves[1]);
    // The impulses, their points and the spins are opposite for the two halves, so they part from
    // each other and the pair as a whole gains no momentum.
    first->applyLinearImpulse(0.5 * a, 0.5 * b, x + ox, y + oy);
    first->applyAngularImpulse(0.5 * s);
    second->applyLinearImpulse(-0.5 * a, -0.5 * b, x - ox, y - oy);
    second->applyAngularImpulse(-0.5 * s);
}

void Fruit::remove() {
    engine::physics(engine::rt()).removeBody(*this);
    removeSelf();
}

}  // namespace Classes::Games::FruitNinja
