/*
 * Makes the blower tool flicker its stream and send out puffs while it is held. Here animate runs
 * two stream steps, the second started by the end of the first, then calls itself again, so
 * cancelling the stream's tweens breaks the loop. Puffs are separate pictures in the blower's
 * parent with their own tweens, so those under way fly on after the release and do not follow a
 * drag.
 */
#include "Classes/Games/Cleaning/Wind.hpp"

#include "Assets/Images/Games/Cleaning/Cleaning.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/utils.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::Cleaning {
namespace {

constexpr double kSensorW = 150, kSensorH = 50, kSensorX = 60;
constexpr double kStreamStepMs = 150, kPuffMs = 1000, kSecondPuffMs = 75;
const char* const kPuffFrames[] = {"blow-p1", "blow-p2", "blow-p3"};

}  // namespace

std::shared_ptr<Wind> Wind::construct() { return assemble<Wind>(); }

void Wind::build() {
    blower_ = restingPicture("blow");
    stream_ = Assets::Images::Games::Cleaning::Cleaning().image(this, "blow-eff");
    KitParts::setAnchor(*stream_, 0, 0);
    stream_->x = kStreamX, stream_->y = kStreamY;
    stream_->setAlpha(0);
    // Covers 60 to 210 across, and 25 above and below the blower's centre.
    useAsSensor(engine::newRect(this, kSensorX, 0, kSensorW, kSensorH), 0, 0.5);
}

// One flicker: to a narrower, fainter stream and back a little brighter, two puffs at each turn.
void Wind::animate() {
    stream_->isVisible = true;
    const double xs = randomWhole(70, 90) / 100.0, a = randomWhole(10, 30) / 100.0;
    puffs();
    streamStep(xs, a, [this, a] {
        puffs();
        streamStep(1, a + 0.2, [this] {
            // The next animate starts with a pair too, so four puffs are made at this point and
            // six in each 300 ms flicker.
            puffs();
            animate();
        });
    });
}

void Wind::stopAnimate() {
    engine::rt().tweens().cancel(stream_.get());
    // Cancelling leaves the stream partly visible, so it is hidden here.
    stream_->setAlpha(0);
}

void Wind::streamStep(double xScale, double alpha, std::function<void()> then) {
    engine::TweenOptions step;
    step.time = kStreamStepMs;
    step.set("xScale", xScale).set("alpha", alpha);
    step.onComplete = std::move(then);
    engine::rt().tweens().to(stream_, step);
}

void Wind::puffs() {
    puff(0);
    puff(kSecondPuffMs);
}

void Wind::puff(double delayMs) {
    engine::Group* into = parent();
    if (!into) return;
    // The upper bound is the last index of kPuffFrames and must change with it.
    auto p = centredPicture(into, kPuffFrames[randomWhole(0, 2)]);
    p->x = x + kStreamX;
    p->y = y + kStreamY + randomWhole(1, 20) + 5;
    // Each negative four times in ten: the opposite of the kit's coin toss.
    const double turn = randomWhole(23, 38) * -utils::coinToss();
    const double drift = randomWhole(3, 20) * -utils::coinToss();
    engine::TweenOptions fly;
    fly.time = kPuffMs;
    fly.delay = delayMs;
    fly.set("x", p->x + randomWhole(250, 350)).set("alpha", 0).set("rotation", turn).set("y", p->y + drift);
    fly.onComplete = [obj = p.get()] { obj->removeSelf(); };
    engine::rt().tweens().to(p, fly);
}

}  // namespace Classes::Games::Cleaning
