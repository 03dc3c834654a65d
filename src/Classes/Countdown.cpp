/*
 * Plays a three-digit countdown from a frame listener. step lowers percent_ and drawSweep redraws
 * the sweep; at zero nextDigit lifts a veil, and the number of veils left decides the next digit
 * or the end. Pausing just drops the listener, so percent_, alpha_ and the veils keep the place
 * for resume.
 */
#include "Classes/Countdown.hpp"

#include <algorithm>

#include "Classes/Graphics/PieChart.hpp"
#include "AppContext.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/Util/Overlay.hpp"
#include "engine/Input.hpp"
#include "engine/Runtime.hpp"

namespace Classes::Countdown {
namespace {

const TextUtils::Colour kDigitColours[] = {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}};  // 1, 2, 3

std::shared_ptr<engine::Polygon> crossLine(engine::Group& dial, double x1, double y1, double x2, double y2) {
    auto line = engine::newLine(&dial, x1, y1, x2, y2);
    line->strokeWidth = 3;
    line->setStrokeColor({0, 0, 0, 0.6});
    return line;
}

void ring(engine::Group& dial, double radius) {
    auto c = engine::newCircle(&dial, 0, 0, radius);
    c->anchorX = c->anchorY = 0.5;
    c->x = c->y = 0;
    c->setFillColor({0, 0, 0, 0});
    c->strokeWidth = 2;
    c->setStrokeColor(engine::Color::white());
}

}  // namespace

std::shared_ptr<engine::Rect> getOverlay() {
    auto veil = Util::Overlay::getOverlay();
    veil->setAlpha(1);
    veil->setFillColor(engine::Color::white());
    return veil;
}

void Countdown::listen() {
    // A second listener would double the pace, and a completed countdown must not start again.
    if (frames_ || complete_) return;
    // The weak pointer keeps the listener from holding the countdown alive, and isRemoved stops
    // the steps of one that has been removed but is still held elsewhere.
    frames_ = engine::rt().addFrameListener([weak = weakSelf<Countdown>()](double) {
        if (const auto c = weak.lock(); c && !c->isRemoved()) c->step();
    });
}

void Countdown::unlisten() {
    if (frames_) engine::rt().removeFrameListener(frames_);
    frames_ = 0;
}

void Countdown::pause() { unlisten(); }
void Countdown::resume() { listen(); }

void Countdown::clean() {
    unlisten();
    if (hasCtx() && ctx().sound_controls) ctx().sound_controls->dispose_sounds({"countdown", "whistle"});
}

void Countdown::step() {
    percent_ -= 2;
    drawSweep(percent_);
}

void Countdown::nextDigit() {
    alpha_ -= 0.2;
    percent_ = 100;
    // Two veils at the start: the first call leaves one, so d is 2; the second leaves none, so d
    // is 1; the third finds none and ends the countdown.
    if (!veils.empty()) {
        veils.back()->removeSelf();
        veils.pop_back();
        const int d = static_cast<int>(veils.size()) + 1;
        digit->update(d);
        digit->updateColor(kDigitColours[d - 1]);
        Sound::play("countdown");
        return;
    }
    // This and complete_ come before the dispatch, so a listener that calls resume starts nothing.
    unlisten();
    complete_ = true;
    dial->removeSelf();
    Sound::play("whistle");
    engine::Event done(kCompleteEvent);
    dispatchEvent(done);
}

void Countdown::drawSweep(double value) {
    if (sweep) sweep->removeSelf();
    // value is the caller's copy: nextDigit puts percent_ back to 100, yet this frame still draws
    // 0 and the next step draws 98.
    if (value <= 0) nextDigit();
    sweep = Graphics::PieChart::create(250, std::min(value, 100.0), {1, 1, 1, static_cast<float>(alpha_)});
    // A fixed index, because a plain insert would put each new sweep over the dial.
    insert(1, sweep);
    sweep->x = width() / 2;
    sweep->y = height() / 2;
    sweep->xScale = -1;
}

std::shared_ptr<Countdown> construct() {
    const engine::ContentArea& c = engine::rt().content();
    auto cd = std::make_shared<Countdown>(c.width, c.height);
    engine::placeNew(cd, nullptr);
    cd->placement = engine::ChildPlacement::FromOrigin;
    cd->anchorX = cd->anchorY = 0;
    Sound::prepare({{"countdown", "Assets/Sounds/Countdown/countdown.mp3"}, {"whistle", "Assets/Sounds/Countdown/whistle.mp3"}});
    for (double alpha : {0.2, 0.4}) {
        auto veil = getOverlay();
        cd->insert(veil);
        veil->setAlpha(alpha);
        cd->veils.push_back(veil);
    }
    cd->dial = engine::newGroup(cd.get());
    cd->dial->x = c.width / 2;
    cd->dial->y = c.height / 2;
    crossLine(*cd->dial, -c.width / 2, 0, c.width / 2, 0);
    crossLine(*cd->dial, 0, -c.height / 2, 0, c.height / 2);
    ring(*cd->dial, 100);
    ring(*cd->dial, 90);
    cd->digit = TextUtils::create_label("3", 125, kDigitColours[2], true, "Roboto-Regular.ttf");
    cd->dial->insert(cd->digit);
    cd->digit->x = -cd->digit->text->width() / 2;
    cd->digit->y = -cd->digit->text->height() / 2;

    Sound::play("countdown");
    cd->drawSweep(100);
    cd->listen();
    return cd;
}

}  // namespace Classes::Countdown
