/*
 * Builds a chain of jointed segments under an unseen hook, swings it by moving the hook, and turns
 * a swipe into a cut. A swipe lays a short-lived sensor line; the first segment it meets loses its
 * lower joint, and the rope announces the cut to its owner. The expected order is construct,
 * addCandy, animate, and later removeRope. cut_ and touchListener_ are the shared state that keeps
 * a cut chain from listening again.
 */
#include "Classes/Games/CandyCatch/Rope.hpp"

#include <algorithm>
#include <cmath>

#include "AppContext.hpp"
#include "Assets/Images/Games/CandyCatch/CandyCatch.hpp"
#include "Classes/Games/CandyCatch/Candy.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::CandyCatch {
namespace {

constexpr double kSegmentHeight = 22;
// Lies inside the overlap of two neighbours: the next segment's top is 15.6 down and this one's
// bottom 22 down.
constexpr double kPivotDepth = 0.85 * kSegmentHeight;  // 18.7 below a segment's top
constexpr double kLimitDegrees = 5;
constexpr double kCandyInset = 15;  // the candy's top sits this far above the last segment's bottom

// 0.8 x 22 x i - 2 x (i - 1) - 20: each segment 15.6 below the one above, overlapping by 6.4.
double segmentTop(int i) { return 0.8 * kSegmentHeight * i - 2.0 * (i - 1) - 20; }

double W() { return engine::rt().content().width; }

// With chance 4 in 10 from -100 to -50, otherwise from 50 to 100.
double drawSwingOffset() {
    engine::Random& r = engine::rt().random();
    return static_cast<double>(r.range(1, 10) <= 4 ? r.range(-100, -50) : r.range(50, 100));
}

// The limits let the two bodies turn at most 5 degrees either way from their joined position, so
// the chain bends gently instead of folding.
std::shared_ptr<engine::PivotJoint> limitedPivot(engine::DisplayObject& a, engine::DisplayObject& b, double x, double y) {
    auto joint = engine::physics(engine::rt()).newPivotJoint(a, b, x, y);
    joint->setLimits(-kLimitDegrees, kLimitDegrees);
    joint->enableLimits(true);
    return joint;
}

}  // namespace

// Taller screens get longer chains: 1.5 gives 15 segments, 1.78 gives 23 and exactly 2 gives 27.
// The last segment's top is then at 216, 340.8 or 403.2.
int segmentCountFor(double aspectRatio) {
    if (aspectRatio <= 1.5) return 15;
    if (aspectRatio < 2) return 23;
    return 27;
}

double Rope::centreX() const { return W() / 2; }

std::shared_ptr<Rope> Rope::construct() {
    engine::Runtime& rt = engine::rt();
    engine::Physics& world = engine::physics(rt);
    auto rope = std::make_shared<Rope>();
    engine::placeNew(rope, nullptr);
    rope->d_ = drawSwingOffset();
    // The chain starts on the opposite side from d_, and animate moves it first to the centre plus
    // d_. With d_ = -80 it starts 80 right of the centre and swings left.
    const double x = rope->centreX() - rope->d_;

    // Centred one radius above the screen, so its lower edge just touches y = 0. It is static, so
    // the chain's weight cannot pull it down.
    rope->hook_ = engine::newCircle(rope.get(), x, -kHookRadius, kHookRadius);
    rope->hook_->anchorX = rope->hook_->anchorY = 0.5;
    rope->hook_->setAlpha(0);
    world.addBody(*rope->hook_, {.type = engine::BodyType::Static, .fixtures = {{.density = 100, .friction = 0, .bounce = 0}}});

    Assets::SheetDescriptor& sheet = Assets::Images::Games::CandyCatch::CandyCatch();
    // With no app context the ratio counts as 0, which gives the shortest chain.
    const int n = segmentCountFor(hasCtx() ? ctx().aspectRatio : 0);
    for (int i = 1; i <= n; ++i) {
        auto segment = sheet.image<RopeSegment>(rope.get(), "rope-segment");
        segment->anchorX = 0.5, segment->anchorY = 0;
        // The first top is 17.6 - 20 = -2.4, slightly above the screen, and the second 13.2.
        segment->x = x, segment->y = segmentTop(i);
        segment->name = kSegmentName;
        world.addBody(*segment, {.type = engine::BodyType::Dynamic,
                                 .fixtures = {{.density = 1, .friction = 0, .bounce = 0}},
                                 .angularDamping = 0.5});
        rope->segments_.push_back(segment);
    }
    // This pivot has no angle limits, so the chain as a whole turns freely about the hook's
    // centre.
    rope->hookJoint_ = world.newPivotJoint(*rope->segments_.front(), *rope->hook_, x, -kHookRadius);
    rope->listen();
    rope->addJoints();
    return rope;
}

// Each joint is stored in the upper segment of its pair, so cutting at a segment frees what hangs
// below it. The last segment gets none here; addCandy fills it. Writing i + 1 < size, not i < size
// - 1, keeps an empty list from wrapping round.
void Rope::addJoints() {
    for (std::size_t i = 0; i + 1 < segments_.size(); ++i) {
        RopeSegment& s = *segments_[i];
        s.thejoint = limitedPivot(s, *segments_[i + 1], s.x, s.y + kPivotDepth);
    }
}

void Rope::addCandy(const std::shared_ptr<Candy>& candy) {
    if (segments_.empty() || !candy) return;
    RopeSegment& last = *segments_.back();
    insert(candy);
    // The centre goes to the last segment's top + 7 + half the frame height, so + 27 for a frame
    // 40 high. The body must be there before the pivot below is made.
    candy->placeAt(last.x, last.y + kSegmentHeight - kCandyInset + candy->frameHeight() / 2);
    last.thejoint = limitedPivot(last, *candy, candy->x, candy->y);
}

// --- the swing ---------------------------------------------------------------------------------------

void Rope::animate() { swingTo(centreX() + d_, centreX() - d_); }

// Swings without end: when one side is reached, the completion calls this again with the two ends
// exchanged. A removed hook breaks the cycle.
void Rope::swingTo(double x, double back) {
    if (!hook_ || hook_->isRemoved()) return;
    engine::TweenOptions o;
    o.time = kSwingMs;
    // The tag lets the game's pause hold the swing along with its other tagged work.
    o.tag = kCandyTag;
    o.set("x", x);
    // A tween of the rope's own hook, which lives as long as the rope holds it.
    o.onComplete = [this, x, back] { swingTo(back, x); };
    engine::rt().tweens().to(hook_, o);
}

// Stops the swing and the swipes; physics is not touched here.
void Rope::pause() {
    if (hook_) engine::rt().tweens().pause(hook_.get());
    stopListening();
}

// A chain cut before the pause stays deaf to swipes, because listen refuses once cut_ is set.
void Rope::resume() {
    if (hook_) engine::rt().tweens().resume(hook_.get());
    listen();
}

// Fades the segments and the hook out but leaves the candy, which goes by its own puff. Segments
// already gone are skipped, so a later call from the game's clean finds nothing left to fade.
void Rope::removeRope() {
    // The swing would otherwise go on moving the hook during the fade.
    if (hook_) engine::rt().tweens().cancel(hook_.get());
    stopListening();
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        const auto& segment = segments_[i];
        if (segment->isRemoved()) continue;
        engine::TweenOptions o;
        o.time = kFadeOutMs;
        o.set("alpha", 0);
        // The hook goes with the first segment.
        o.onComplete = [s = segment.get(), hook = i == 0 ? hook_.get() : nullptr] {
            s->removeSelf();
            if (hook) hook->removeSelf();
        };
        engine::rt().tweens().to(segment, o);
    }
}

// --- the swipe ---------------------------------------------------------------------------------------

void Rope::listen() {
    // A non-zero id means already registered, so repeated calls add no second listener.
    if (touchListener_ || cut_) return;
    touchListener_ = engine::rt().input().addScreenTouchListener(*this, [this](engine::TouchEvent& e) { return onTouch(e); });
}

void Rope::stopListening() {
    if (!touchListener_) return;
    // The rope may outlive the runtime, in which case there is no input to unregister from. The id
    // is cleared either way.
    if (engine::Runtime* rt = engine::Runtime::current()) rt->input().removeListener(touchListener_);
    touchListener_ = 0;
}

// Only the two ends of a swipe matter; the path between them is ignored. Returning false leaves
// the touch to other listeners.
bool Rope::onTouch(engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Began) {
        swipeStart_ = engine::Vec2{e.x, e.y};
    } else if (e.phase == engine::TouchPhase::Ended && swipeStart_) {
        layCutLine(swipeStart_->x, swipeStart_->y, e.x, e.y);
    }
    return false;
}

void Rope::layCutLine(double x0, double y0, double x1, double y1) {
    // Only the horizontal distance counts, so a tap or a straight vertical swipe lays no line.
    if (std::fabs(x1 - x0) < kMinCutWidth) return;
    auto line = engine::newPolygon(this, x0, y0, {x0, y0, x1, y1, x1, y1 + kCutLineThickness, x0, y0 + kCutLineThickness});
    // For a leftward swipe the right edge is anchored at x0, so the line still runs from the start
    // point towards the end.
    line->anchorX = x1 < x0 ? 1 : 0;
    line->anchorY = 0.7;
    line->setAlpha(0.25);
    engine::Physics& world = engine::physics(engine::rt());
    // As a sensor it reports the segments it meets without pushing them.
    world.addBody(*line, {.type = engine::BodyType::Static,
                          .fixtures = {{.density = 1, .friction = 0, .bounce = 0, .isSensor = true}}});
    // A chain at rest sleeps, and a sleeping body meets no new static body: wake it.
    for (const auto& segment : segments_)
        if (auto body = world.bodyOf(*segment)) body->setAwake(true);
    // Owned by the rope, on the line: it runs while both are there.
    auto listener = std::make_shared<engine::ListenerId>(0);
    *listener = engine::onCollision(*line, *this, [this, l = line.get(), listener](engine::CollisionEvent& e) {
        // The line that cut stops listening.
        if (onLineCollision(e)) l->removeEventListener(*listener);
    });
    // The line can cut for as long as it fades, so a chain swinging into it a moment after the
    // swipe is cut as well.
    engine::TweenOptions fade;
    fade.time = kCutLineFadeMs;
    fade.set("alpha", 0);
    fade.onComplete = [l = line.get()] { l->removeSelf(); };
    engine::rt().tweens().to(line, fade);
    // Drops lines already gone, so the list stays short; the entries are weak and keep no line
    // alive.
    std::erase_if(lines_, [](const auto& l) { return l.expired() || l.lock()->isRemoved(); });
    lines_.push_back(line);
}

// Returns true only for the contact that cut the chain, which tells the caller to take the
// listener off that line.
bool Rope::onLineCollision(engine::CollisionEvent& e) {
    // A chain is cut once, at the first segment the world reports.
    if (cut_ || e.phase != engine::CollisionPhase::Began || !e.other || e.other->name != kSegmentName) return false;
    // The name alone does not prove the type, so the cast is checked before thejoint is used.
    auto* segment = dynamic_cast<RopeSegment*>(e.other.get());
    if (!segment) return false;
    // Set before anything else, so that further segments touching the line, or a resume called
    // while the event is handled, cannot start a second cut.
    cut_ = true;
    stopListening();
    Sound::playSingle("blade4");
    // The segments below fall with the candy while those above stay on the hook; at the last
    // segment this is the candy's own joint. It goes before the event, so the owner finds the
    // chain already parted.
    if (segment->thejoint) segment->thejoint->remove();
    dispatchEvent(kCutEvent);
    return true;
}

// Lines whose fade has ended are not counted, even if they are still in the list until the next
// swipe clears them.
int Rope::cutLineCount() const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [](const auto& l) {
        auto line = l.lock();
        return line && !line->isRemoved();
    }));
}

}  // namespace Classes::Games::CandyCatch
