/*
 * Builds the scene and turns spawner and monster events into flap motions, sounds, counts and the
 * end of the game. A fruit's arrival half-opens the flap; after that it is either fed by a
 * matching tap or reported lost by the spawner. Both outcomes raise finished_ and call checkEnd,
 * while eaten_ counts feedings alone and sets the stars. The flap, the flight and the first star
 * wait share kPipeTag, but the spawn wait and the end wait have their own tags.
 */
#include "Classes/Games/FruitTube/Pipe.hpp"

#include "AppContext.hpp"
#include "Assets/Images/Games/FruitTube/FruitTube.hpp"
#include "Assets/Images/Games/FruitTube/pipe.hpp"
#include "Classes/Ads.hpp"
#include "Classes/Games/CartoonFX.hpp"
#include "Classes/Games/FruitTube/Bang.hpp"
#include "Classes/Games/FruitTube/Cloud.hpp"
#include "Classes/Games/FruitTube/Fruit.hpp"
#include "Classes/Games/TutorialHand.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "config.hpp"
#include "engine/Easing.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::FruitTube {
namespace {

constexpr double kBodyScale = 0.5;  // the pipe's polygons are drawn at double resolution
constexpr double kFlapFromPipeX = 156.5, kFlapFromPipeY = 328;
constexpr double kSensorWidth = 10, kSensorHeight = 60, kSensorLeftOfFlap = 30;
constexpr double kDropY = -20;
constexpr double kMouthX = 115, kMouthY = -5;

// An invisible static rectangle anchored at its top centre.
std::shared_ptr<engine::Rect> post(engine::Group* into, double x, double y, const char* name, bool sensor) {
    auto r = engine::newRect(into, 0, 0, kSensorWidth, kSensorHeight);
    r->anchorX = 0.5, r->anchorY = 0;
    r->x = x, r->y = y;
    r->isVisible = false;
    // The name matters to the contacts: Fruit::onContact reacts to "cap" and ignores "capBottom".
    r->name = name;
    engine::physics(engine::rt())
        .addBody(*r, {.type = engine::BodyType::Static, .fixtures = {{.bounce = 0, .isSensor = sensor}}});
    return r;
}

const char* oneOf(std::initializer_list<const char*> names) {
    // Draws from 1 to the number of names, hence the minus one below; the list must not be empty.
    const long long i = engine::rt().random().range(1, static_cast<double>(names.size()));
    return names.begin()[i - 1];
}

}  // namespace

int Pipe::starsFor(int eaten) {
    if (eaten <= 1) return 0;
    if (eaten <= 10) return 1;
    if (eaten <= 20) return 2;
    return 3;
}

// The narrower case is 348 x 1.025 + 25 = 381.7. The result does not follow the screen width,
// unlike the pipe's own x.
double Pipe::dropX(double aspectRatio) { return kPipeWidth * (isTabletWidth(aspectRatio) ? 1.1 : 1.025) + 25; }

std::shared_ptr<Pipe> Pipe::construct() {
    engine::physics(engine::rt()).start();
    auto game = std::make_shared<Pipe>();
    engine::placeNew(game, nullptr);
    const engine::ContentArea& area = engine::rt().content();
    // The order matters: buildPlayers places things by the ground and reorders the pipe and cap
    // made here, and listen needs the spawner and monsters. The first fruit is 1000 ms away, so
    // the listeners are in place before it.
    game->buildScenery(area.width, area.height);
    game->buildPlayers(area.width, area.height, ctx().aspectRatio);
    game->listen();
    return game;
}

void Pipe::buildScenery(double W, double H) {
    Assets::SheetDescriptor& sheet = Assets::Images::Games::FruitTube::FruitTube();
    ground_ = sheet.image(this, "ground");
    ground_->setWidth(W);
    ground_->setHeight(kGroundHeight);
    ground_->y = H - kGroundHeight / 2;

    pipe_ = sheet.image(this, "pipe");
    pipe_->name = "pipe";
    pipe_->x = (W - kPipeWidth) / 2;
    pipe_->y = ctx().ads->getHeight() - 20;
    engine::physics(engine::rt())
        .addBody(*pipe_, {.type = engine::BodyType::Static,
                          .fixtures = Assets::Images::Games::FruitTube::pipe::physicsData(kBodyScale).get("pipe")});

    flap_ = sheet.image(this, "kapace");
    // Anchored at its top right corner, so rotation swings the flap about that corner like a
    // hinge.
    flap_->anchorX = 1, flap_->anchorY = 0;
    flap_->x = pipe_->x + kFlapFromPipeX;
    flap_->y = pipe_->y + kFlapFromPipeY;

    starBar_ = Common::Stars::construct(std::to_string(kTotal));
    insert(starBar_);
    starBar_->x = W - starBar_->width() - 15;
    starBar_->y = H - starBar_->height() - 15;

    // Two rectangles share one place: the sensor reports a fruit's arrival without stopping it,
    // and the solid one holds it there.
    cap_ = post(this, flap_->x - kSensorLeftOfFlap, flap_->y, "cap", true);
    post_ = post(this, flap_->x - kSensorLeftOfFlap, flap_->y, "capBottom", false);
}

void Pipe::buildPlayers(double W, double H, double aspectRatio) {
    (void)H;
    spawner_ = FruitManager::construct(dropX(aspectRatio), kDropY, kTotal);
    insert(spawner_);
    // The spawner was inserted after the pipe, so its fruits would be drawn over it; raising the
    // pipe makes them pass behind its picture.
    pipe_->toFront();
    cap_->toFront();

    // Loaded with the game, never built.
    Bang::injectSpriteData();
    Cloud::injectSpriteData();

    unicorn_ = Unicorn::construct();
    insert(unicorn_);
    unicorn_->x = 0;
    unicorn_->y = ground_->y - unicorn_->height() / 2;

    eaters_ = Eaters::construct();
    insert(eaters_);
    eaters_->x = (W - eaters_->width()) / 2;
    eaters_->y = ground_->y - eaters_->height() - 20;
}

void Pipe::listen() {
    spawner_->addEventListener(kEggCreatedEvent, *this, [this](engine::Event&) {
        onEggCreated();
        return true;
    });
    spawner_->addEventListener(kCapTouchedEvent, *this, [this](engine::Event& e) {
        // The spawner sends its fruit events as FruitEvent, so the cast recovers the fruit; an
        // event without one is ignored.
        if (auto* f = dynamic_cast<FruitEvent*>(&e); f && f->egg) onCapTouched(*f->egg);
        return true;
    });
    spawner_->addEventListener(kEggPlayedEvent, *this, [this](engine::Event&) {
        onEggPlayed();
        return true;
    });
    eaters_->addEventListener(kEaterTouchedEvent, *this, [this](engine::Event& e) {
        onEaterTouched(e["index"].get<int>());
        return true;
    });
}

void Pipe::pause() {
    if (isPaused()) return;
    // The spawn wait is tagged "eggCreate", not kPipeTag, so the spawner has to be held separately
    // from the base class's pause.
    spawner_->pause();
    GameObject::pause();
}

void Pipe::resume() {
    if (!isPaused()) return;
    spawner_->resume();
    GameObject::resume();
}

void Pipe::onEggCreated() {
    ++created_;
    // Shows the fruits still to come: 29 after the first, and not below 0 should more be created.
    starBar_->updateText(std::to_string(std::max(0, kTotal - created_)));
    flap_->toFront();
}

void Pipe::onCapTouched(Fruit& fruit) {
    // A fruit that has already bumped into another carries this mark, so it arrives without the
    // flap sound, though the flap still opens.
    if (!fruit.hasTouchedCap) {
        fruit.hasTouchedCap = true;
        Sound::play("pipe-flap-open");
    }
    openHalf();
}

void Pipe::onEggPlayed() {
    // A lost fruit counts towards the end but not towards eaten_.
    ++finished_;
    checkEnd();
    openClose();
}

void Pipe::onEaterTouched(int index) {
    // Holds a strong reference of its own, because feeding erases the spawner's map entry while
    // the fruit is still needed.
    const std::shared_ptr<Fruit> first = spawner_->getFirstFruit();
    if (!first) return;
    if (!first->hasFinished) {
        Sound::play("monster-touch-egg-still-rolling");
        return;
    }
    if (first->color != index) {
        Sound::play(oneOf({"monster-shaking-wrong-1", "monster-shaking-wrong-2"}));
        if (engine::SheetImage* m = eaters_->monster(index)) eaters_->shake(*m);
        return;
    }
    feed(first);
}

void Pipe::feed(const std::shared_ptr<Fruit>& fruit) {
    // The fruit leaves play before anything is counted, so it cannot be fed or lost again.
    fruit->softRemove();
    openClose();
    unicorn_->eat();
    // The fruit moves from the spawner's group to this one, so its place is converted through
    // screen coordinates before the insert; otherwise it could jump when the two groups' origins
    // differ.
    const engine::Vec2 onScreen = fruit->parent()->localToContent(fruit->x, fruit->y);
    const engine::Vec2 here = contentToLocal(onScreen.x, onScreen.y);
    insert(fruit);
    fruit->x = here.x, fruit->y = here.y;
    Sound::play(oneOf({"monster-touch-to-eat-1", "monster-touch-to-eat-2", "monster-touch-to-eat-3"}));
    ++finished_;
    ++eaten_;
    // Feeding fruit 30 finishes the game whatever the count was: no older fruit can be in line,
    // since the first in line is the one fed.
    if (fruit->index == kTotal) finished_ = kTotal;
    checkEnd();
    flyToUnicorn(fruit);
    // Two waits of 500 ms bring the star bar up 1000 ms after the feeding, 300 ms after the 700 ms
    // flight lands.
    after(kStarWaitMs, [this] { waitOn(selfAs<Pipe>(), kStarWaitMs, [](Pipe& p) { p.updateStars(); }); });
}

void Pipe::flyToUnicorn(const std::shared_ptr<Fruit>& fruit) {
    // The mouth is an offset from the unicorn, which is a child of this group, so the flight needs
    // the fruit in the same group; feed() has moved it by now.
    const double mouthX = unicorn_->x + kMouthX, mouthY = unicorn_->y + kMouthY;
    engine::TweenOptions flight;
    flight.time = kFlightMs;
    flight.tag = kPipeTag;
    flight.set("rotation", 0).set("x", mouthX).set("y", mouthY);
    flight.onComplete = [this, f = fruit.get(), mouthX, mouthY] {
        auto stars = CartoonFX::emitMicroStarsFromPoint(mouthX, mouthY);
        insert(stars);
        f->removeSelf();
        Sound::playSingle(oneOf({"bite1", "bite2", "bite3", "bite4"}));
    };
    engine::rt().tweens().to(fruit, flight);
}

void Pipe::updateStars() {
    // The cast keeps the division from being whole-number: 15 of 30 gives 0.5, not 0.
    starBar_->showStar(static_cast<double>(eaten_) / kTotal);
    stars_ = starsFor(eaten_);
}

void Pipe::checkEnd() {
    // ending_ lets the end wait start once, even if checkEnd runs again at the full count.
    if (finished_ != kTotal || ending_) return;
    ending_ = true;
    // The end wait has a tag of its own: a pause of the game does not hold it.
    engine::TweenOptions wait;
    wait.time = kEndMs;
    wait.tag = kEndTag;
    wait.onComplete = [this] {
        spawner_->pause();
        // Reads stars_ when the wait ends rather than when it starts, so updates made during those
        // three seconds count.
        sendCompletion(kGameOverEvent, stars_);
    };
    engine::rt().tweens().to(selfAs<Pipe>(), wait);
}

void Pipe::swingFlap(double toRotation, double ms, bool easeOut, double delay, std::function<void()> then) {
    engine::TweenOptions swing;
    swing.time = ms;
    swing.delay = delay;
    swing.tag = kPipeTag;
    swing.easing = easeOut ? engine::easing::outExpo : engine::easing::inExpo;
    swing.set("rotation", toRotation);
    swing.onComplete = std::move(then);
    engine::rt().tweens().to(flap_, swing);
}

void Pipe::openHalf() {
    // Cancels first so that two tweens do not pull the rotation in different directions. The flap
    // then stays at 45 degrees until another motion starts.
    engine::rt().tweens().cancel(flap_.get());
    swingFlap(45, 125, true);
    flap_->toFront();
    tutorialCheck();
}

void Pipe::openClose() {
    engine::rt().tweens().cancel(flap_.get());
    // Opens for 250 ms, waits 100 and closes for 250, 600 ms in all. After openHalf has finished
    // the flap is already at 45 degrees, so the first part is just a hold.
    swingFlap(45, 250, true, 0, [this] { swingFlap(0, 250, false, 100); });
}

void Pipe::open() {
    engine::rt().tweens().cancel(flap_.get());
    swingFlap(90, 250, true);
}

void Pipe::close() {
    engine::rt().tweens().cancel(flap_.get());
    swingFlap(0, 250, false, 100);
}

void Pipe::tutorialCheck() {
    if (tutorialDone_) return;
    // Set before asking decide, so the question is put once per game even when the answer is no.
    tutorialDone_ = true;
    if (!TutorialHand::decide(kTutorialKey)) return;
    if (auto first = spawner_->getFirstFruit()) eaters_->showSefte(first->color);
}

void Pipe::cloud(double x, double y, engine::Group* parent) {
    auto sprite = Cloud::construct(parent);
    // The position is in the parent's own coordinates, not this group's.
    sprite->x = x, sprite->y = y;
}

void Pipe::bang(double x, double y, engine::Group* parent) {
    auto sprite = Bang::construct(parent);
    sprite->x = x, sprite->y = y;
}

}  // namespace Classes::Games::FruitTube
