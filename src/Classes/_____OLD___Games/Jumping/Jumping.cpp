/*
 * Runs a hopping game in which a button press moves scenery, dinosaur and stones together. The
 * dinosaur's event at the top of a hop leads to onLanded, which asks the stage for the stone
 * below: a gap starts fall and comeBack, the finish stone starts finish, and other stones just
 * become the place to return to. hopsAllowed_ and finished_ shut the buttons out during a fall and
 * after the finish.
 */
#include "Classes/_____OLD___Games/Jumping/Jumping.hpp"

#include <algorithm>

#include "Classes/Sound/SoundControl.hpp"
#include "Classes/_____OLD___Games/Jumping/Sheet.hpp"
#include "Classes/_____OLD___Games/StarBurst.hpp"
#include "Classes/utils.hpp"
#include "engine/Input.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::old_games::Jumping {
namespace {

constexpr double kDinoLeft = 7, kDinoSink = 5, kRowY = 0.75, kButtonGap = 10, kButtonsAboveBottom = 5;
constexpr double kShortSky = 50, kLongSky = 100;
constexpr double kFinishWaitMs = 1000, kEndWaitMs = 2200;
constexpr double kSinkBy = 30, kSinkMs = 200, kUnderMs = 500, kBackMs = 50, kHopsBackMs = 600;
constexpr const char* kHeart = "Assets/Images/Games/common/heart.png";
constexpr const char* kStar = "Assets/Images/Games/common/star.png";

double W() { return engine::rt().content().width; }
double H() { return engine::rt().content().height; }

engine::TweenOptions tagged(double delay, double time) {
    engine::TweenOptions o;
    o.delay = delay;
    o.time = time;
    o.tag = kTag;
    return o;
}

engine::Vec2 centreOf(const engine::DisplayObject& obj) {
    const engine::Bounds b = obj.contentBounds();
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

}  // namespace

Jumping::Jumping() : LegacyGame(kTag) { pausing.world = false; }

std::shared_ptr<Jumping> Jumping::construct() {
    auto game = std::make_shared<Jumping>();
    engine::placeNew(game, nullptr);
    game->build();
    return game;
}

void Jumping::build() {
    background_ = Background::construct({.length = 10000, .islands_count = 40, .jumpTime = kJumpMs});
    insert(background_);
    dino_ = Dino::construct(kJumpMs);
    insert(dino_);
    const double dw = dino_->width(), dh = dino_->height();
    // The start counts as the first safe place, so a fall on the very first hop has somewhere to
    // return to. On a screen 480 wide, a dinosaur 60 wide stands at 210 - 7 = 203.
    dino_->x = dino_->lastX = (W() - dw) / 2 - kDinoLeft;
    dino_->y = dino_->lastY = kRowY * H() - dh + kDinoSink;
    stage_ = Stage::construct(kJumpMs);
    insert(stage_);
    stage_->x = (W() - dw) / 2;
    stage_->y = kRowY * H();
    // The stage was inserted later and would cover the dinosaur's feet, which reach 5 below the
    // top of the row.
    dino_->toFront();
    dino_->addEventListener(kLandedEvent, *this, [this](engine::Event&) {
        onLanded();
        return true;
    });
    addButtons();
}

void Jumping::addButtons() {
    buttons_ = std::make_shared<engine::Group>();
    engine::placeNew(buttons_, this);
    one_ = addButton("one_jump", Hop::One);
    two_ = addButton("two_jumps", Hop::Two);
    one_->x = kButtonGap;
    two_->x = W() - two_->width() - kButtonGap;
    // The taller button decides the height, so both stay at least 5 above the screen's bottom.
    buttons_->y = H() - kButtonsAboveBottom - std::max(one_->height(), two_->height());
}

std::shared_ptr<engine::DisplayObject> Jumping::addButton(const char* frame, Hop kind) {
    auto button = sheet().image(buttons_.get(), frame);
    button->name = frame;
    engine::addTouchListener(*button, *this, [this, kind](engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Ended || e.phase == engine::TouchPhase::Cancelled) hop(kind);
        return false;  // never claims the touch
    });
    return button;
}

void Jumping::hop(Hop kind) {
    // The dinosaur would refuse a hop by itself, but the scenery and the stage would still move
    // on, so everything is tested before the first of them starts.
    if (!hopsAllowed_ || finished_ || !dino_->canJump()) return;
    if (kind == Hop::One) {
        Sound::play("JumpA1");
        background_->moveFor(kShortSky);
        dino_->jumpShort();
        stage_->oneStep();
    } else {
        Sound::play("JumpA2");
        background_->moveFor(kLongSky);
        dino_->jumpLong();
        stage_->twoStep();
    }
}

void Jumping::onLanded() {
    const Stage::Stone* stone = stage_->checkField();
    if (!stone) {
        fall();
        return;
    }
    // Saved before the finish test, because finish places its hearts by lastX and lastY.
    dino_->lastX = dino_->x, dino_->lastY = dino_->y;
    if (stone->finish) finish();
}

// The buttons stop; a second later the seconds stop and the hearts fly; 2200 ms on, the end.
void Jumping::finish() {
    // Set at once, so no further hop can start during the waits, which add up to 3200 ms before
    // the result is sent.
    finished_ = true;
    after(kFinishWaitMs, [this] {
        stopCounting();
        const int stars = kStars.starsFor(seconds());
        StarBurst::emit(*this, dino_->lastX + dino_->width() + 10, dino_->lastY,
                        {.picture = kHeart, .size = 30, .radius = 100, .ms = 1200, .perTick = 2});
        after(kEndWaitMs, [this, stars] { sendGameOver(stars); });
    });
}

void Jumping::fall() {
    // canJump() is not enough here: the sprite's way down goes on during the fall and makes it
    // true again. From here to the next allowed hop it takes 200 + 500 + 50 + 600 = 1350 ms.
    hopsAllowed_ = false;
    Sound::play("dino-fall-in-water");
    stage_->splash();
    engine::TweenOptions sink = tagged(0, kSinkMs);
    sink.set("y", dino_->y + kSinkBy);
    sink.onComplete = [this] {
        dino_->isVisible = false;
        comeBack();
    };
    engine::rt().tweens().to(dino_, sink);
}

void Jumping::comeBack() {
    // The dinosaur is still hidden during this move, so its way back is not seen; it shows again
    // only after the stage has stepped back. The scenery keeps the distance it has gone.
    engine::TweenOptions back = tagged(kUnderMs, kBackMs);
    back.set("x", dino_->lastX).set("y", dino_->lastY);
    back.onStart = [] { Sound::play("dino-go-back-from-water"); };
    back.onComplete = [this] {
        stage_->backOneStep();
        dino_->isVisible = true;
        utils::shakeObject(dino_);
        StarBurst::emit(*this, dino_->x + 60, dino_->y,
                        {.picture = kStar, .size = 15, .radius = 20, .ms = 500, .perTick = 1, .inFront = true});
        // Untagged: a pause does not hold it.
        waitOn(selfAs<Jumping>(), kHopsBackMs, [](Jumping& game) { game.hopsAllowed_ = true; });
    };
    engine::rt().tweens().to(dino_, back);
}

void Jumping::pause() {
    // Without this test a second pause would stop the swimmer again; resume has the matching test,
    // so it starts only after a real pause.
    if (isPaused()) return;
    LegacyGame::pause();
    background_->stopSwimmer();
}

void Jumping::resume() {
    if (!isPaused()) return;
    LegacyGame::resume();
    background_->startSwimmer();
}

View Jumping::shown() const {
    View v;
    v.index = stage_->index();
    // Stones are counted from 1, and a null stone is a gap.
    for (int i = 1; i <= stage_->length(); ++i) {
        const Stage::Stone* s = stage_->stoneAt(i);
        v.row.push_back(!s ? View::Field::Gap : s->finish ? View::Field::Finish : View::Field::Stone);
    }
    // The same three conditions as in hop(), so the two must be changed together.
    v.canHop = hopsAllowed_ && !finished_ && dino_->canJump();
    v.dinoShown = dino_->isVisible;
    v.finished = finished_;
    v.oneButton = centreOf(*one_);
    v.twoButtons = centreOf(*two_);
    return v;
}

}  // namespace Classes::old_games::Jumping
