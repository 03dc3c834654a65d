/*
 * Builds the duel and runs its scoring cycle. The table comes first, because the paddles' range,
 * the goals and the labels are all derived from its edges. When a contact with a goal ends, onGoal
 * counts the point and pauses the world, nextBall shows the ball at the centre, and afterNextBall
 * either ends the game or pushes off again. The ball's hasCollided flag keeps further contacts
 * from scoring until nextBall clears it.
 */
#include "Classes/Games/Pinball/Pinball.hpp"

#include "Classes/Graphics/Background.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::Pinball {
namespace {

constexpr const char* kSoundFolder = "Assets/Images/Games/Pinball/Sounds/";
constexpr const char* kBackground = "Assets/Images/Games/Pinball/Background.png";
constexpr double kArrowMargin = 10;

engine::Physics& world() { return engine::physics(engine::rt()); }

}  // namespace

// Sounds are played by these names, so a new effect needs an entry here; "star" becomes the sound
// folder plus "star.mp3".
const std::vector<std::pair<std::string, std::string>>& pinballEffects() {
    static const std::vector<std::pair<std::string, std::string>> effects = [] {
        std::vector<std::pair<std::string, std::string>> list;
        for (const char* name : {"hit1", "hitside", "newball", "shot", "star", "yes", "no"})
            list.emplace_back(name, std::string(kSoundFolder) + name + ".mp3");
        return list;
    }();
    return effects;
}

// This covers the computer's slide and the bumpers' flares too, which run as tweens of the runtime
// and not of this object.
Pinball::Pinball() : GameObject() { pausing.tweens = PausedTweens::All; }

std::shared_ptr<Pinball> Pinball::construct() {
    Sound::prepare(pinballEffects());
    auto game = std::make_shared<Pinball>();
    engine::placeNew(game, nullptr);
    game->build();
    return game;
}

void Pinball::build() {
    const engine::ContentArea& area = engine::rt().content();
    const double W = area.width, H = area.height;
    insert(Graphics::Background::construct(kBackground));
    table_ = PlayTable::construct(kTableOffset);
    insert(table_);
    // These limits are for a paddle's edges, not its centre; Player allows for half the paddle's
    // width itself.
    minX_ = table_->getMaxLeft() + kPaddleInset;
    maxX_ = table_->getMaxRight() - kPaddleInset;
    addBall(W, H);
    addPaddles(W);
    addObstacles();
    // The slide needs the limits above but changes only x, so it can start before addGoals gives
    // the paddle its y.
    maker_->move(enemy_, minX_, maxX_);
    addGoals(W);
    addArrows(W, H);
    addLabels(W);
}

// The ball is placed before its look is welded on, so that both start at the centre.
void Pinball::addBall(double W, double H) {
    ball_ = Ball::construct();
    insert(ball_);
    ball_->x = W / 2, ball_->y = H / 2;
    ball_->fixLook();
    ball_->moveBall();
    Sound::play("shot");
}

void Pinball::addPaddles(double W) {
    maker_ = Player::construct();
    insert(maker_);
    player_ = maker_->getPlayer();
    enemy_ = maker_->getEnemy();
    // Only x is set here; y has to wait for addGoals, where the goal's height is known.
    for (const auto& paddle : {player_, enemy_}) {
        insert(paddle);
        paddle->x = W / 2;
    }
}

// Level with the middle of the declared height, which a screen taller than declared leaves
// higher than the middle of the screen.
void Pinball::addObstacles() {
    const engine::ContentArea& area = engine::rt().content();
    // With a width of 320 and a declared height of 480 the bumpers stand at x 80 and 240, both at
    // y 280.
    const double y = area.declaredHeight / 2 + kBumperBelowMiddle;
    for (int i = 0; i < 2; ++i) {
        bumpers_[i] = Obstacle::construct();
        insert(bumpers_[i]);
        bumpers_[i]->x = area.width * (i == 0 ? 0.25 : 0.75);
        bumpers_[i]->y = y;
    }
}

void Pinball::addGoals(double W) {
    const double T = table_->getGoal1Position(), B = table_->getGoal2Position();
    topGoal_ = Goal::construct(1);
    insert(topGoal_);
    // height() leaves out the scale, so the height as shown is worked out here.
    const double goalHeight = topGoal_->height() * Goal::kHeightScale;
    topGoal_->x = W / 2, topGoal_->y = T + goalHeight;
    enemy_->y = T + goalHeight + kGapToPaddle;

    bottomGoal_ = Goal::construct(0);
    insert(bottomGoal_);
    bottomGoal_->x = W / 2, bottomGoal_->y = B - goalHeight;
    // Paddles are placed by their top edge, so this one needs room for its own height above the
    // net as well as the gap. With B 440 and a goal height of 30, the net starts at 410 and the
    // paddle at 355.
    player_->y = B - goalHeight - goalHeight - kGapToPaddle;

    // The top goal is the computer's, so a ball there is the child's point, and the other way
    // round.
    for (const auto& [goal, byChild] : {std::pair{topGoal_, true}, std::pair{bottomGoal_, false}})
        engine::onCollision(*goal, *this, [this, byChild](engine::CollisionEvent& e) {
            if (e.phase == engine::CollisionPhase::Ended && !ball_->hasCollided) onGoal(byChild);
        });
}

// Each arrow's picture sits 10 units in from its corner; its touch area is an invisible box
// twice the picture's size, growing inward and upward from that corner.
void Pinball::addArrows(double W, double H) {
    for (const bool right : {false, true}) {
        const char* frame = right ? "btn-arr-right" : "btn-arr-left";
        auto arrow = Graphics::Button::constructFromSheet({.on = frame, .off = frame, .parent = this, .sc = 1});
        arrow->name = frame;
        const double w = arrow->off->width() * arrow->off->xScale, h = arrow->off->height() * arrow->off->yScale;
        arrow->x = right ? W - kArrowMargin - w : kArrowMargin;
        arrow->y = H - kArrowMargin - h;
        // For a picture of 60 by 50 the left area covers x 0 to 120 and the right one x -60 to 60,
        // both with y from -50 to 50.
        auto area = engine::newRect(arrow.get(), right ? -w : 0, -h, 2 * w, 2 * h);
        area->anchorX = area->anchorY = 0;
        area->setAlpha(0);
        // An object at alpha 0 is normally passed over by touches; this keeps the area active.
        area->isHitTestable = true;
        arrow->setTouch([this, right](engine::TouchEvent& e) {
            if (e.phase == engine::TouchPhase::Began) {
                right ? maker_->startMoveRight(maxX_) : maker_->startMoveLeft(minX_);
            } else if (e.phase == engine::TouchPhase::Ended) {
                // This ends both directions, whichever arrow was let go.
                maker_->stopMove();
            }
            return true;
        });
        (right ? rightArrow_ : leftArrow_) = arrow;
    }
}

void Pinball::addLabels(double W) {
    childLabel_ = ScoreText::construct();
    computerLabel_ = ScoreText::construct();
    insert(childLabel_);
    insert(computerLabel_);
    const double half = childLabel_->height() / 2;
    childLabel_->x = W / 2, childLabel_->y = table_->getGoal2Position() + half;
    computerLabel_->x = W / 2, computerLabel_->y = table_->getGoal1Position() - half;
}

void Pinball::onGoal(bool byChild) {
    const int score = byChild ? ++childScore_ : ++computerScore_;
    (byChild ? childLabel_ : computerLabel_)->update(score);
    ball_->hasCollided = true;
    ball_->stopMove();
    // The timer does not depend on the world, which stopMove has just paused. With the wait in
    // nextBall the push-off comes 3000 ms after the goal.
    after(kGoneMs, [this] { nextBall(); });
    Sound::playSingle(byChild ? "yes" : "no");
}

// The ball comes back at the centre with the velocity it had in the goal.
void Pinball::nextBall() {
    Sound::play("newball");
    ball_->x = engine::rt().content().width / 2;
    ball_->y = engine::rt().content().height / 2;
    ball_->hasCollided = false;
    ball_->updateFixedLook();
    ball_->isVisible = true;
    after(kShownMs, [this] { afterNextBall(); });
}

void Pinball::afterNextBall() {
    if (childScore_ == kWinningScore || computerScore_ == kWinningScore) {
        // This breaks the computer's slide, whose completion would otherwise start the next one.
        // The world is not started again on this path.
        engine::rt().tweens().cancelAll();
        sendCompletion(kGameEndEvent, starsFor(childScore_));
        return;
    }
    // The world has to run again before play goes on; the push then adds to the velocity the ball
    // has kept.
    world().start();
    ball_->moveBall();
    Sound::play("shot");
}

// Unlike the default, a resume also starts a world that a goal had paused.
void Pinball::resume() {
    // Without this check a resume that follows no pause would start the world in the middle of a
    // goal's wait.
    if (!isPaused()) return;
    GameObject::resume();
    world().start();
}

// An arrow held while the game ends would go on moving a paddle that is gone.
void Pinball::clean() {
    engine::logLine("clean");
    // The damping and the paddle steps are frame listeners of the runtime, so they are ended here
    // by hand. The null checks cover a game that was never built.
    if (ball_) ball_->clean();
    if (maker_) maker_->stopMove();
    GameObject::clean();
}

}  // namespace Classes::Games::Pinball
