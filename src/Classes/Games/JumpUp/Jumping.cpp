/*
 * Runs the climb by joining the climber, the tower, the progress bar and the two arrows. A press
 * starts the tower's slide and the climber's flight together; the flight ends in a landing, or in
 * a fall and a return to the platform that was missed. The climber's isAnimating flag locks out
 * presses over that whole path, and finished_ does so for good. The tower's event refreshes
 * target_ after a slide, in content units that are used directly as the climber's position, so the
 * game must stand unscaled at the content origin.
 */
#include "Classes/Games/JumpUp/Jumping.hpp"

#include "Classes/Games/CartoonFX.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/Util/Overlay.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"
#include "engine/Tween.hpp"
#include "engine/Value.hpp"

namespace Classes::Games::JumpUp {
namespace {

constexpr const char* kTag = "JumpUp";
constexpr const char* kSoundFolder = "Assets/Images/Games/JumpUp/Sounds/";
constexpr double kClimberRise = 20;

double W() { return engine::rt().content().width; }
double H() { return engine::rt().content().height; }

// The numbers 1 to 3 must match the jump names registered in towerClimbEffects().
void playJump() { Sound::play("jump" + std::to_string(engine::rt().random().range(1, 3))); }

}  // namespace

const std::vector<std::pair<std::string, std::string>>& towerClimbEffects() {
    static const std::vector<std::pair<std::string, std::string>> effects = [] {
        std::vector<std::pair<std::string, std::string>> list;
        for (const char* name : {"jump1", "jump2", "jump3", "fall", "aplauz"})
            list.emplace_back(name, std::string(kSoundFolder) + name + ".mp3");
        return list;
    }();
    return effects;
}

int Jumping::starsFor(int misses) {
    if (misses == 0) return 3;
    if (misses <= 2) return 2;
    return 1;
}

std::shared_ptr<Jumping> Jumping::construct(double bottomMargin) {
    auto game = std::make_shared<Jumping>();
    engine::placeNew(game, nullptr);
    game->build(bottomMargin);
    return game;
}

Jumping::Jumping() : GameObject(kTag) {}

void Jumping::build(double bottomMargin) {
    Sound::prepare(towerClimbEffects());
    climber_ = Animal::construct();
    insert(climber_);
    tower_ = Clouds::construct();
    insert(tower_);
    // Attached before placeClimber(), whose call to getFirstPosition() already sends the first
    // target.
    tower_->addEventListener(kNextAvailableEvent, *this, [this](engine::Event& e) {
        target_ = {e.fields().value("x", 0.0), e.fields().value("y", 0.0)};
        turnToMiddle();
        return true;
    });
    // The tower was inserted after the climber and would cover it.
    climber_->toFront();
    placeClimber();
    climber_->addEventListener(kAnimalDownEvent, *this, [this](engine::Event&) {
        onAnimalDown();
        return true;
    });

    progress_ = Common::ProgressIndicatorVertical::construct();
    insert(progress_);
    // A bar 20 wide on a screen 320 wide gets x 290.
    progress_->x = W() - 1.5 * progress_->width();
    progress_->y = H() / 2 - progress_->height() / 2;
    // The bar starts empty although presses_ starts at 1: the first press shows 2/35 and the last
    // 35/35.
    progress_->setPC(0);

    left_ = makeArrow(Side::Left, bottomMargin);
    right_ = makeArrow(Side::Right, bottomMargin);
}

// On platform 4 of the first node, turned to the middle; the tower's first event has already
// set the target, platform 3.
void Jumping::placeClimber() {
    const engine::Vec2 start = tower_->getFirstPosition();
    climber_->x = start.x;
    // The same 20 is taken off at a landing, so the climber stands equally high above its marker
    // at the start and later.
    climber_->y = start.y - kClimberRise;
    if (climber_->x > W() / 2) {
        climber_->lookLeft();
    } else {
        climber_->x -= kLeftLandingShift;
        climber_->lookRight();
    }
}

// The arrow's picture with a touch area twice its size reaching towards the middle and upwards.
std::shared_ptr<Graphics::Button::SheetButton> Jumping::makeArrow(Side side, double bottomMargin) {
    Graphics::Button::Options o;
    o.on = o.off = side == Side::Left ? "btn-arr-left" : "btn-arr-right";
    o.parent = this;
    o.sc = 1;
    auto arrow = Graphics::Button::constructFromSheet(o);
    arrow->name = side == Side::Left ? "arrow-left" : "arrow-right";
    const double w = arrow->off->width() * arrow->off->xScale, h = arrow->off->height() * arrow->off->yScale;
    // With an arrow 60 wide, the left area spans x 0 to 120 and the right one -60 to 60, both from
    // one arrow height above the arrow's origin to one below.
    auto area = engine::newRect(arrow.get(), side == Side::Left ? 0 : -w, -h, 2 * w, 2 * h);
    area->anchorX = area->anchorY = 0;
    area->setAlpha(0);
    // The area is fully transparent, and without this flag it would get no touches.
    area->isHitTestable = true;
    arrow->x = side == Side::Left ? kArrowGap : W() - kArrowGap - w;
    arrow->y = H() - bottomMargin - kArrowGap;
    arrow->setTouch([this, side](engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Ended) press(side);
        return true;
    });
    return arrow;
}

Jumping::Side Jumping::nextSide() const { return target_.x > W() / 2 ? Side::Right : Side::Left; }

void Jumping::turnToMiddle() { climber_->x > W() / 2 ? climber_->lookLeft() : climber_->lookRight(); }

void Jumping::press(Side side) {
    if (climber_->isAnimating || finished_ || isCleaned()) return;
    // target_ was measured before the slide, so the platform will be one step lower on arrival: on
    // a screen 480 high, a target at y 100 gives 100 + 120 - 20 = 200. The result is kept in
    // returnSpot_ too, because target_ moves on to the next platform when the slide ends.
    const double landingY = target_.y + tower_->moveBy() - kLandingDrop;
    ++presses_;
    // Read now, since the end of the slide replaces it with the colour of the platform after this
    // one.
    const std::string colour = tower_->getColors();
    progress_->setPC(static_cast<double>(presses_) / Clouds::getMaxNodes());
    climber_->isAnimating = true;
    playJump();
    climber_->play();
    // A left platform is landed on 30 left of its marker, a right one on it.
    const bool onLeft = nextSide() == Side::Left;
    const double landingX = onLeft ? target_.x - kLeftLandingShift : target_.x;
    // A miss comes back to where the right press would have landed.
    returnSpot_ = {landingX, landingY};
    if ((side == Side::Left) != onLeft)
        miss(side == Side::Left ? kMissX : W() - kMissX, landingY);
    else
        flyTo(landingX, landingY, [this, colour] { land(colour); });
}

void Jumping::flyTo(double x, double y, std::function<void()> then) {
    engine::TweenOptions flight;
    // As long as the tower's slide, so climber and platform arrive together. A miss passes an
    // empty `then`, as its follow-up hangs on the blocker's wait.
    flight.time = kFlightMs;
    flight.easing = engine::easing::outExpo;
    flight.set("x", x).set("y", y);
    flight.onComplete = std::move(then);
    engine::rt().tweens().to(climber_, flight);
}

void Jumping::land(const std::string& colour) {
    climber_->makePuff(colour);
    finishIfLast();
    climber_->isAnimating = false;
}

// Out beside the tower; a blocking wait of the game, then the fall. The blocker goes at its time
// even when the scene has gone meanwhile; the fall then never starts.
void Jumping::miss(double x, double y) {
    flyTo(x, y, {});
    ++misses_;
    // The wait equals the flight time, so the fall starts when the flight is over. The busy flag
    // stays set through 500 ms of flight, 2000 of fall, 1000 of waiting and 500 of return, about 4
    // seconds.
    Util::Overlay::overlayAndWait(kMissBlockMs, [this] { climber_->fallDown(); }, false, self());
}

void Jumping::onAnimalDown() {
    after(kReturnWaitMs, [this] {
        playJump();
        engine::TweenOptions back;
        back.time = kReturnMs;
        back.set("x", returnSpot_.x).set("y", returnSpot_.y);
        back.onComplete = [this] {
            climber_->isAnimating = false;
            // A missed press counts as well, so the last one may end the climb here instead of in
            // land().
            finishIfLast();
            // The turn made at the tower's event was reckoned from the spot beside the tower, so
            // it is done again from the platform.
            turnToMiddle();
            insert(CartoonFX::emitSmallStarsFromPoint(climber_->x, climber_->y, palette()));
        };
        engine::rt().tweens().to(climber_, back);
    });
}

void Jumping::finishIfLast() {
    if (presses_ == Clouds::getMaxNodes() && !finished_) finish();
}

// The arrows go; the applause; the fireworks 2000 ms later and the end 4500 ms after them, both
// waits of the game's, which do nothing once its scene has gone.
void Jumping::finish() {
    finished_ = true;
    for (const auto& arrow : {left_, right_}) {
        arrow->clean();
        engine::TweenOptions fade;
        fade.time = kArrowsFadeMs;
        fade.easing = engine::easing::inExpo;
        fade.set("alpha", 0);
        engine::rt().tweens().to(arrow, fade);
    }
    Sound::play("aplauz");
    // Both waits are kept in finishWaits_ so that clean() can end whichever is still running.
    finishWaits_.push_back(Util::Overlay::overlayAndWait(
        kFireworksWaitMs,
        [this] {
            finishWaits_.push_back(CartoonFX::endFireworks(
                selfAs<engine::Group>(), [this] { sendCompletion(kGameFinishedEvent, starsFor(misses_)); }));
        },
        true, self()));
}

void Jumping::clean() {
    // The waits go before the base class cleans up; a second call finds the list empty.
    for (const auto& wait : finishWaits_) wait->clean();
    finishWaits_.clear();
    GameObject::clean();
}

}  // namespace Classes::Games::JumpUp
