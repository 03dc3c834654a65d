/*
 * Lays out two rock ledges to fit the content size, puts a dinosaur on each, and keeps a ball
 * ready to be flicked. A touch on the ball starts a flick, the lift of that same finger throws it,
 * and the ball's fallen event brings the next one. The ball's other events reorder the ledges in
 * depth and show stars at a hit. A dinosaur's out event raises the count, then either announces
 * the end at kTotal or, after a wait, puts a new dinosaur on the same ledge.
 */
#include "Classes/_____OLD___Games/BallThrow/Stage.hpp"

#include <algorithm>
#include <cmath>

#include "AppContext.hpp"
#include "Assets/Images/Games/ball-throw/BallThrow.hpp"
#include "Classes/Fx/CartoonFX.hpp"
#include "Classes/Games/GameObject.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "engine/Easing.hpp"
#include "engine/Input.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"
#include "engine/Tween.hpp"

namespace Classes::old_games::BallThrow {
namespace {

constexpr double kMinMove = 10, kBallReplaceMs = 50, kRiseMs = 900;

long long randomIn(double lo, double hi) { return engine::rt().random().range(lo, hi); }
// Without a context, or with a ratio of zero or less, 1.8 is taken, for which build reckons a
// margin of 100.
double aspectRatio() { return hasCtx() && ctx().aspectRatio > 0 ? ctx().aspectRatio : 1.8; }

}  // namespace

// The shared pointer exists before build runs, because build registers listeners and tweens that
// need an owned stage.
std::shared_ptr<Stage> Stage::construct() {
    auto stage = std::make_shared<Stage>();
    engine::placeNew(stage, nullptr);
    stage->build();
    return stage;
}

void Stage::build() {
    const auto& area = engine::rt().content();
    const double W = area.width, H = area.height;
    // The margin is 100 at a ratio of 1.8 or more, 40 at 1.5 and 0 at 1.3. Below 1.3 it grows
    // again: 1.2 gives 20.
    const double m = std::abs(1.3 - std::min(1.8, aspectRatio())) * 200;
    // The far ledge first, so that the near one is drawn in front of it.
    far_.group = engine::newGroup(this);
    near_.group = engine::newGroup(this);
    // Built at top 0 first, since the rock's height is known only once its picture has been scaled
    // to the width.
    buildLedge(near_, "level1", 0, W, H);
    near_.top = H - near_.rockWrap->contentBounds().height() - m;
    near_.rockWrap->y = near_.top;
    buildLedge(far_, "level2", 0, W, H);
    // Reckoned from the near rock's height: a near top of 500, a height of 200 and a margin of 100
    // give 500 - 200 + 20 - 100 = 220.
    far_.top = near_.top - near_.rockWrap->contentBounds().height() + 20 - m;
    far_.rockWrap->y = far_.top;
    // Set before addDino, which copies the number into the dinosaur's levelIndex.
    near_.number = 1, far_.number = 2;
    for (Ledge* l : {&near_, &far_}) {
        auto dark = engine::newRect(l->group.get(), 0, l->top + l->rockWrap->contentBounds().height(), W, 0.75 * H);
        dark->anchorX = dark->anchorY = 0;
        dark->setFillColor(engine::Color::fromHex("1a0704").value_or(engine::Color::black()));
        dark->toBack();
    }
    addDino(near_, false);
    addDino(far_, true);
    addSensor("groundHigh", W / 2, far_.top - 70, W);
    addSensor("groundLow", W / 2, near_.top - 80, W);
    // Lies 50 below the screen and reaches 10000 to either side of its middle, far past both
    // edges.
    addSensor("groundZero", 0.5 * W, H + 50, 20000);
    newBall();
}

void Stage::buildLedge(Ledge& ledge, const char* frame, double top, double W, double) {
    ledge.rockWrap = engine::newGroup(ledge.group.get());
    auto rock = Assets::Images::Games::ball_throw::BallThrow().image(ledge.rockWrap.get(), frame);
    rock->anchorX = rock->anchorY = 0;
    rock->xScale = rock->yScale = W / rock->width();
    ledge.rockWrap->y = top;
}

void Stage::addSensor(const char* name, double x, double y, double width) {
    auto line = engine::newRect(this, x, y, width, 10);
    line->name = name;
    line->anchorX = line->anchorY = 0.5;
    line->isVisible = false;
    engine::physics(engine::rt()).addBody(*line, {.type = engine::BodyType::Static, .fixtures = {{.isSensor = true}}});
}

// The dinosaur starts its own height below home and at the back of the ledge's group, so it rises
// from behind the rock.
void Stage::addDino(Ledge& ledge, bool mirrored) {
    auto dino = Dino::construct();
    ledge.group->insert(dino);
    dino->toBack();
    dino->x = static_cast<double>(randomIn(100, 400));
    dino->ox = dino->x;
    dino->oy = ledge.top + 10;
    dino->y = dino->oy + dino->contentBounds().height();
    dino->levelIndex = ledge.number;
    if (mirrored) dino->xScale = -dino->xScale;
    ledge.dino = dino;
    engine::TweenOptions rise;
    rise.time = kRiseMs;
    rise.easing = engine::easing::outBack;
    rise.tag = kTag;
    rise.set("y", dino->oy);
    rise.onStart = [] { Sound::play("dino-appear"); };
    rise.onComplete = [d = dino.get()] { d->move(); };
    engine::rt().tweens().to(dino, std::move(rise));
    // Points at near_ or far_, members of the stage, so the pointer holds as long as the stage
    // does.
    Ledge* on = &ledge;
    dino->addEventListener(kDinoOutEvent, *this, [this, on](engine::Event&) {
        on->dino.reset();
        if (++knockedOut_ >= kTotal) {
            engine::Event done(kGameCompleteEvent);
            dispatchEvent(done);
            return false;
        }
        engine::TweenOptions wait;
        wait.time = static_cast<double>(randomIn(25, 55)) * 100;
        wait.tag = kTag;
        // Newcomers are not mirrored, on the far ledge either; only its first dinosaur is.
        wait.onComplete = [this, on] { addDino(*on, false); };
        engine::rt().tweens().to(self(), std::move(wait));
        return false;
    });
}

void Stage::newBall() {
    const auto& area = engine::rt().content();
    ball_ = Ball::construct();
    insert(ball_);
    ball_->x = 0.5 * area.width, ball_->y = 0.9 * area.height;
    insert(Fx::CartoonFX::emitSmallCirclesFromPoint(ball_->x, ball_->y));
    // Brought above the circles that were inserted after it.
    ball_->toFront();
    ball_->comeIn();
    listenToBall(*ball_);
}

void Stage::listenToBall(Ball& ball) {
    ballTouch_ = engine::addTouchListener(ball, *this, [this](engine::TouchEvent& e) {
        onBallTouch(e);
        return true;
    });
    // The ball's own listeners capture it by raw pointer; an owning one would make the ball keep
    // itself alive.
    ball.addEventListener(kReachedMaxEvent, *this, [this, b = &ball](engine::Event&) {
        if (b->passedLevel == 1) near_.group->toFront();
        // The near ledge goes last, so the ball ends up behind both while the near ledge still
        // covers the far one.
        if (b->passedLevel == 2) {
            far_.group->toFront();
            near_.group->toFront();
        }
        return false;
    });
    ball.addEventListener(kHitEvent, *this, [this, b = &ball](engine::Event& e) {
        const auto& hit = static_cast<HitEvent&>(e);
        insert(Fx::CartoonFX::emitSmallStarsFromPoint(hit.x, hit.y));
        b->toFront();
        return false;
    });
    ball.addEventListener(kFallenEvent, *this, [this, b = &ball](engine::Event&) {
        Classes::Games::waitOn(b->selfAs<Ball>(), kBallReplaceMs, [this](Ball& gone) {
            gone.clean();
            gone.removeSelf();
            // Comes last because it overwrites ball_, which refers to the fallen ball until then.
            newBall();
        });
        return false;
    });
}

void Stage::onBallTouch(const engine::TouchEvent& e) {
    if (e.phase != engine::TouchPhase::Began || !ball_ || ball_->wasThrown || flickListener_) return;
    flickStartMs_ = e.time;
    // One flick for each ball: its touch listener goes as soon as the flick begins, and a
    // cancelled touch throws it too.
    ball_->removeEventListener(ballTouch_);
    ball_->toFront();
    // Watching every touch: the flick ends wherever the finger is lifted, over a button too.
    const int id = e.id;
    flickListener_ = engine::rt().input().addScreenWatchListener(*this, [this, id](engine::TouchEvent& t) {
        // Other fingers may come and go; only the one that began on the ball ends the flick.
        if (t.id == id && (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Cancelled)) endFlick(t);
        return false;
    });
}

void Stage::endFlick(const engine::TouchEvent& e) {
    engine::rt().input().removeListener(flickListener_);
    flickListener_ = 0;
    if (!ball_) return;
    double dx = e.x - e.xStart, dy = e.y - e.yStart;
    // A plain tap still throws: a move of 4 across and -3 up becomes -10 across and, say, -180 up.
    // A downward move of 10 or more is kept as it is.
    if (std::abs(dx) < kMinMove) dx = -10;
    if (std::abs(dy) < kMinMove) dy = -static_cast<double>(randomIn(150, 220));
    ball_->throwBy(e.time - flickStartMs_, dx, dy);
}

void Stage::clean() {
    if (flickListener_) engine::rt().input().removeListener(flickListener_);
    // Zero stands for no flick, so a second call does nothing.
    flickListener_ = 0;
}

}  // namespace Classes::old_games::BallThrow
