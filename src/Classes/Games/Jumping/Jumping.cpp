/*
 * Runs the round from the first hop to the game-over event. A lifted touch calls hop, which starts
 * the sky, the unicorn and the row together; the unicorn's landing event then leads to onLanded,
 * which looks up the entry now under it. A gap starts the chain fall, comeBack and input back on;
 * a finish stone starts the dance, the hearts and the completion with its stars. The unicorn keeps
 * its x while the row moves, and inputEnabled_ and finished_ keep hops out during those chains.
 */
#include "Classes/Games/Jumping/Jumping.hpp"

#include "Classes/Fx/StarsEmitter.hpp"
#include "Classes/Graphics/Button.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "engine/Input.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"
#include "engine/Tween.hpp"
#include "engine/Value.hpp"

namespace Classes::Games::Jumping {
namespace {

constexpr const char* kTag = "jumping";
constexpr const char* kSoundFolder = "Assets/Images/Games/Jumping/Sounds/";
constexpr const char* kHeart = "Assets/Images/Games/common/heart.png";
constexpr double kUnicornShift = 5, kUnicornSink = 15, kBarScale = 1.25, kButtonGap = 10, kButtonsAboveBottom = 5;
constexpr double kHeartsRadius = 100, kHeartSize = 30, kHeartMs = 1200, kHeartsRight = 10;

double W() { return engine::rt().content().width; }
double H() { return engine::rt().content().height; }

}  // namespace

// Built on the first call and then shared. The names are the ones passed to Sound::play and, for
// the dance, Sound::playSingle, so a change here must be made there too.
const std::vector<std::pair<std::string, std::string>>& steppingStonesEffects() {
    static const std::vector<std::pair<std::string, std::string>> effects = [] {
        std::vector<std::pair<std::string, std::string>> list;
        for (const char* name : {"dino-fall-in-water", "dino-go-back-from-water", "JumpA1", "JumpA2", "happy"})
            list.emplace_back(name, std::string(kSoundFolder) + name + ".mp3");
        return list;
    }();
    return effects;
}

int Jumping::starsFor(int falls) {
    if (falls == 0) return 3;
    if (falls <= 2) return 2;
    return 1;
}

Jumping::Jumping() : GameObject(kTag) { pausing.world = false; }

std::shared_ptr<Jumping> Jumping::construct() {
    auto game = std::make_shared<Jumping>();
    engine::placeNew(game, nullptr);
    game->build();
    return game;
}

void Jumping::build() {
    sky_ = Background::construct({.length = kSkyLength, .clouds_count = kSkySections, .jumpTime = kHopMs});
    insert(sky_);

    unicorn_ = Unicorn::construct(kHopMs);
    insert(unicorn_);
    const double uw = unicorn_->width(), uh = unicorn_->height();
    // The starting place is also recorded as the last good one, so that a fall on the very first
    // hop has somewhere to return to.
    unicorn_->x = unicorn_->lastX = (W() - uw) / 2 + kUnicornShift;
    unicorn_->y = unicorn_->lastY = 0.75 * H() - uh + kUnicornSink;

    row_ = Stage::construct(kHopMs);
    insert(row_);
    // Entry 1 gets the same x as the unicorn, less its 5 px shift.
    row_->placeAt((W() - uw) / 2, 0.75 * H());

    progress_ = Common::ProgressIndicator::construct();
    insert(progress_);
    progress_->xScale = progress_->yScale = kBarScale;
    progress_->x = (W() - kBarScale * progress_->width()) / 2;
    progress_->y = H() / 4;
    progress_->setIcon("bar-rain");
    progress_->setPC(0);

    // The row and the bar were inserted after the unicorn and would cover it; the buttons come
    // later still and lie on top.
    unicorn_->toFront();
    // The event comes at the top of the hop, before the way down starts, so a fall's sink overlaps
    // the unicorn's own descent.
    unicorn_->addEventListener(kLandedEvent, *this, [this](engine::Event&) {
        onLanded();
        return true;
    });
    addButtons();
}

// Both pictures' tops level, the taller one's bottom 5 above the screen's bottom.
void Jumping::addButtons() {
    buttons_ = std::make_shared<engine::Group>();
    engine::placeNew(buttons_, this);
    one_ = makeButton("btn-one-jump", true);
    two_ = makeButton("btn-two-jumps", false);
    one_->name = "btn-one-jump";
    two_->name = "btn-two-jumps";
    // child(1) is the picture because makeButton inserts it before the touch area; keep that
    // order.
    const double tallest = std::max(one_->child(1)->height(), two_->child(1)->height());
    buttons_->y = H() - tallest - kButtonsAboveBottom;
    for (const auto& [button, kind] : {std::pair{one_, Hop::One}, std::pair{two_, Hop::Two}})
        engine::addTouchListener(*button, [this, kind](engine::TouchEvent& e) {
            // A cancelled touch counts as a lift. Other phases, and hops that are refused, leave
            // the touch unhandled.
            const bool lifted = e.phase == engine::TouchPhase::Ended || e.phase == engine::TouchPhase::Cancelled;
            return lifted && hop(kind);
        });
}

// The picture and a touch area twice its size reaching towards the middle and upwards.
std::shared_ptr<engine::Group> Jumping::makeButton(const std::string& frame, bool onLeft) {
    auto button = std::make_shared<engine::Group>();
    engine::placeNew(button, buttons_.get());
    auto picture = Graphics::Button::getImage(frame);
    button->insert(picture);
    const double w = picture->width(), h = picture->height();
    // With a picture 80 by 60, the area is 160 by 120 and starts 60 above the picture; on the
    // right it also starts 80 to its left.
    auto area = engine::newRect(button.get(), onLeft ? 0 : -w, -h, 2 * w, 2 * h);
    area->anchorX = area->anchorY = 0;
    area->setAlpha(0);
    // At alpha 0 the area would get no touches without this.
    area->isHitTestable = true;
    button->x = onLeft ? kButtonGap : W() - kButtonGap - w;
    return button;
}

Jumping::Hop Jumping::safeHop() const {
    // Gaps are one entry wide, so from a stone with a gap ahead the entry after it holds a stone.
    return row_->stoneAt(row_->index() + 1) ? Hop::One : Hop::Two;
}

bool Jumping::hop(Hop kind) {
    // canJump is asked before anything moves; otherwise the row and sky would slide for a hop that
    // the unicorn ignores.
    if (!inputEnabled_ || finished_ || isCleaned() || !unicorn_->canJump()) return false;
    if (kind == Hop::One) {
        Sound::play("JumpA1");
        sky_->moveFor(kOneStoneSky);
        unicorn_->jumpShort();
        row_->oneStep();
    } else {
        Sound::play("JumpA2");
        sky_->moveFor(kTwoStonesSky);
        unicorn_->jumpLong();
        row_->twoStep();
    }
    return true;
}

void Jumping::onLanded() {
    const Stage::Stone* stone = row_->checkField();
    if (!stone) {
        fall();
        return;
    }
    // The cast keeps the fraction: entry 22 of 88 gives 0.25. The gap before the finish stones
    // cannot be cleared past the first of them, so the share ends at 1.
    progress_->setPC(static_cast<double>(row_->currentStone) / row_->maxStones);
    unicorn_->lastX = unicorn_->x, unicorn_->lastY = unicorn_->y;
    if (stone->finish) finish();
}

// Down into the clouds and gone; back where it stood 500 ms after the sink; the row one entry
// back under it, the unicorn fading in, and the buttons answering 600 ms after the return.
void Jumping::fall() {
    ++falls_;
    // The unicorn's own canJump turns true again when its descent ends, in the middle of the fall,
    // so this flag has to hold the hops back.
    inputEnabled_ = false;
    Sound::play("dino-fall-in-water");
    engine::TweenOptions sink;
    sink.time = kSinkMs;
    sink.tag = kTag;
    sink.set("y", unicorn_->y + kSinkBy).set("alpha", 0);
    // The steps are chained: 500 ms sink, 500 under, 50 back and 600 until input returns, 1650 ms
    // in all.
    sink.onComplete = [this] { comeBack(); };
    engine::rt().tweens().to(unicorn_, sink);
}

void Jumping::comeBack() {
    engine::TweenOptions back;
    back.delay = kUnderMs;
    back.time = kBackMs;
    back.tag = kTag;
    back.set("x", unicorn_->lastX).set("y", unicorn_->lastY);
    back.onStart = [] { Sound::play("dino-go-back-from-water"); };
    back.onComplete = [this] {
        // One entry back from a single gap is a stone whichever hop was made: a short one from 4
        // onto gap 5 returns to 4, and a long one from 3 onto gap 5 also ends on 4.
        row_->backOneStep();
        engine::TweenOptions fadeIn;
        fadeIn.delay = kFadeInDelayMs;
        fadeIn.time = kFadeInMs;
        fadeIn.set("alpha", 1);
        engine::rt().tweens().to(unicorn_, fadeIn);
        // Counted from the return, so the fade-in, done after 200 + 300 ms, is over before hops
        // are taken again.
        waitOn(selfAs<Jumping>(), kInputBackMs, [](Jumping& game) { game.inputEnabled_ = true; });
    };
    engine::rt().tweens().to(unicorn_, back);
}

// No more hops; after 1000 ms the dance and the hearts, 3200 ms later the end.
void Jumping::finish() {
    // Set at once, so no hop can start during the waits that follow.
    finished_ = true;
    after(kDanceWaitMs, [this] {
        if (playTimer_) engine::rt().timers().cancel(playTimer_);
        const int stars = starsFor(falls_);
        unicorn_->happy();
        emitHearts(unicorn_->lastX + unicorn_->width() + kHeartsRight, unicorn_->lastY);
        // Nested in the first wait, so the event goes out 4200 ms after the landing.
        after(kEndWaitMs, [this, stars] { sendCompletion(kGameOverEvent, stars); });
    });
}

// Two hearts every 10 ms, ten times, from a timer of the game's: a pause leaves it running.
void Jumping::emitHearts(double x, double y) {
    auto emitter = Fx::StarsEmitter::createEmitter(kHeartsRadius, 1, kHeartMs, 1, 0.3, std::string(kHeart), kHeartSize,
                                                   kHeartSize);
    emitter->setColor(-1);
    hearts_ = std::make_shared<engine::Group>();
    engine::placeNew(hearts_, this);
    heartsTimer_ = engine::rt().timers().performWithDelay(
        kHeartEveryMs,
        [this, emitter, x, y](engine::TimerEvent&) {
            // A burst that comes due after the game was cleaned adds nothing. A full run gives 20
            // hearts.
            if (isCleaned()) return;
            for (int i = 0; i < kHeartsPerBurst; ++i) emitter->emit(hearts_.get(), x, y);
        },
        kHeartBursts, self());
}

void Jumping::show() { countTimer(); }

void Jumping::countTimer() {
    // The old timer goes first, or a second call would count each second twice. The seconds
    // counted so far are kept.
    if (playTimer_) engine::rt().timers().cancel(playTimer_);
    playTimer_ = every(1000, [this] { ++seconds_; });
}

void Jumping::clean() {
    // The handle is empty until the finish has started the hearts.
    if (heartsTimer_) engine::rt().timers().cancel(heartsTimer_);
    GameObject::clean();
}

}  // namespace Classes::Games::Jumping
