/*
 * Runs one washing round: stains are scrubbed off a dinosaur with a sponge, then the foam left
 * behind is rinsed away with a hose. build lays everything out, show reveals it and starts the
 * clock, and onTouch feeds both tools into one drag state, so one tool moves at a time. Scrubbing
 * drains soap_ and fills foam_, rinsing empties foam_, and the gauge follows both. The phases
 * change on releases: endDrag checks the stains and the foam, and starts either the change of
 * tools or the ending.
 */
#include "Classes/_____OLD___Games/Washing/Washing.hpp"

#include <cmath>

#include "Assets/Images/Games/washing/Washing.hpp"
#include "Classes/Graphics/SpriteAnimation.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/_____OLD___Games/Washing/Config.hpp"
#include "Classes/_____OLD___Games/Washing/Dino.hpp"
#include "Classes/functions.hpp"
#include "Classes/utils.hpp"
#include "engine/Easing.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::old_games::Washing {
namespace {

namespace easing = engine::easing;
using Classes::Games::waitOn;

constexpr const char* kFolder = "Assets/Images/Games/washing/";
constexpr const char* kStarPicture = "Assets/Images/Games/common/star.png";
// Frame counts of sparkle sheets 1 to 4; sheet 2, for example, is a strip of 13 frames.
constexpr int kSparkleFrames[] = {7, 13, 8, 5};
constexpr double kSparkleScale = 0.3, kWaterScale = 0.8, kWaterLeft = 65, kWaterBelow = 255;
constexpr double kHoseLowest = -0.05;  // of H: the hose is held at least this far up
constexpr double kRinseTickMs = 200, kRinseBatch = 10;
constexpr double kShortestBar = 5;

double W() { return engine::rt().content().width; }
double H() { return engine::rt().content().height; }
int whole(int lo, int hi) { return static_cast<int>(engine::rt().random().range(lo, hi)); }

// Times are in milliseconds and props are the values to arrive at; done runs once the tween has
// ended.
engine::TweenHandle tweenTo(const std::shared_ptr<engine::DisplayObject>& obj, double ms, engine::Easing ease,
                            std::vector<std::pair<std::string, double>> props, std::function<void()> done = {},
                            double delay = 0) {
    engine::TweenOptions t;
    t.time = ms, t.delay = delay, t.easing = ease, t.props = std::move(props), t.onComplete = std::move(done);
    return engine::rt().tweens().to(obj, std::move(t));
}

std::shared_ptr<engine::SheetImage> sheetPicture(engine::Group& into, const std::string& frame, double x, double y) {
    auto picture = Assets::Images::Games::washing::Washing().image(&into, frame);
    KitParts::setAnchor(*picture, 0.5, 0.5);
    picture->x = x, picture->y = y;
    return picture;
}

}  // namespace

std::shared_ptr<Washing> Washing::construct() {
    auto game = std::make_shared<Washing>();
    // build inserts children and hands *this to the touch listeners, so it runs after the game is
    // owned by a shared pointer and placed.
    engine::placeNew(game, nullptr);
    game->build();
    return game;
}

// No tag: the game's tweens and waits run through a pause, which only stops the seconds.
Washing::Washing() {
    pausing.tweens = PausedTweens::None;
    pausing.world = false;
}

void Washing::build() {
    const auto& dinos = Config::allObjects();
    // The draw counts from 1 and the list from 0; with one dinosaur it is 1 - 1 = 0.
    const std::string dino = dinos[static_cast<std::size_t>(whole(1, static_cast<int>(dinos.size())) - 1)];
    const Config::Placing at = Config::objectFor(dino);
    dino_ = Dino::construct(dino);
    insert(dino_);
    dino_->x = at.xShare * W(), dino_->y = at.yShare * H();
    KitParts::setScale(*dino_, at.scale);
    dino_->setAlpha(0);

    sponge_ = Sponge::construct();
    insert(sponge_);
    hose_ = Hose::construct();
    insert(hose_);
    listenToTool(*sponge_);
    hoseListener_ = listenToTool(*hose_);
    // Later children are drawn over earlier ones, so foam covers stains and bubbles cover foam.
    // The tools were inserted before these layers and come to the front when a drag starts.
    stainLayer_ = engine::newGroup(this);
    foamLayer_ = engine::newGroup(this);
    bubbleLayer_ = engine::newGroup(this);
    gauge_ = ProgressBar::construct();
    insert(gauge_);
    // Needs the dinosaur's final place and the stain layer, and comes after the gauge so that the
    // sparkles lie above it.
    addStains(dino);

    water_ = Graphics::SpriteAnimation::create(std::string(kFolder) + "water.png", 3, 1, 3,
                                               {{.name = "waterAnimation", .start = 1, .count = 3, .time = 1000, .loopCount = 0}});
    insert(water_);
    KitParts::setAnchor(*water_, 0, 0);
    KitParts::setScale(*water_, kWaterScale);
    water_->isVisible = false;
    // Taken once, from the scale at this moment: a scale of 0.5 gives 2, so a touch at 300 counts
    // as 600. A scale of 0 falls back to 1.
    dragFactor_ = xScale != 0 ? 1 / xScale : 1;
}

// The id is kept for the hose alone, whose listener is taken off at the end of the game.
engine::ListenerId Washing::listenToTool(engine::Group& tool) {
    return engine::addTouchListener(tool, *this, [this, &tool](engine::TouchEvent& e) { return onTouch(tool, e); });
}

void Washing::addStains(const std::string& dino) {
    const auto& spots = Config::stainsFor(dino);
    for (const Config::StainSpot& spot : spots) {
        Stain s;
        s.picture = engine::newImage(stainLayer_.get(), Config::stainPicture(spot.name));
        // Anchored at its top centre, so the configured spot is the middle of the stain's upper
        // edge; the sparkle below is anchored the same way to lie over it.
        KitParts::setAnchor(*s.picture, 0.5, 0);
        s.picture->x = dino_->x + spot.deltaX, s.picture->y = dino_->y + spot.deltaY;
        KitParts::setScale(*s.picture, spot.scale);
        s.picture->setAlpha(0);
        // The sum over the stains is the full bar, the same total that scrub divides by.
        soap_ += kSoapPerStain;
        stains_.push_back(std::move(s));
    }
    // The sparkles stand above the gauge: stain i plays set min(i, 4), all its frames twice.
    for (std::size_t i = 0; i < stains_.size(); ++i) {
        Stain& s = stains_[i];
        const int set = std::min(static_cast<int>(i) + 1, 4), frames = kSparkleFrames[set - 1];
        s.sequence = "sparcleAnimation" + std::to_string(set);
        s.sparkle = Graphics::SpriteAnimation::create(std::string(kFolder) + "sparcle-" + std::to_string(set) + ".png", frames, 1,
                                                      frames, {{.name = s.sequence, .start = 1, .count = frames, .time = 1000, .loopCount = 2}});
        insert(s.sparkle);
        KitParts::setAnchor(*s.sparkle, 0.5, 0);
        s.sparkle->x = s.picture->x, s.sparkle->y = s.picture->y;
        KitParts::setScale(*s.sparkle, kSparkleScale);
        s.sparkle->isVisible = false;
    }
}

// --- show, pause, release -------------------------------------------------------------------------

void Washing::show() {
    // The dinosaur and stains appear first, then the sponge swells to 1.3 and back. The seconds
    // start at the top of that swell, so the entrance is not counted.
    waitOn(selfAs<Washing>(), 1, [](Washing& g) {
        g.dino_->setAlpha(1);
        for (Stain& s : g.stains_) s.picture->setAlpha(1);
        waitOn(g.selfAs<Washing>(), 1, [](Washing& g) {
            g.sponge_->show();
            Sound::playSingle("show_sponge");
            tweenTo(g.sponge_, 300, nullptr, {{"xScale", 1.3}, {"yScale", 1.3}}, [&g] {
                g.gauge_->show();
                g.countTimer();
                tweenTo(g.sponge_, 300, nullptr, {{"xScale", 1}, {"yScale", 1}});
            });
        });
    });
}

void Washing::destroy() {
    while (!loops_.empty()) stopLastLoop();
    LegacyGame::destroy();
}

// --- dragging -------------------------------------------------------------------------------------

bool Washing::onTouch(engine::Group& tool, engine::TouchEvent& e) {
    switch (e.phase) {
        case engine::TouchPhase::Began:
            // A second finger cannot take a tool while one is held, and an unseen tool cannot be
            // picked up.
            if (!held_ && tool.acceptsTouches()) startDrag(tool, e);
            break;
        case engine::TouchPhase::Moved:
            if (held_ != &tool || e.id != touchId_) break;
            tool.x = e.x * dragFactor_ - offset_.x;
            tool.y = e.y * dragFactor_ - offset_.y;
            if (&tool == sponge_.get())
                moveSponge();
            else
                moveHose();
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled:
            if (held_ == &tool && e.id == touchId_) endDrag(tool, e);
            break;
    }
    return true;
}

void Washing::startDrag(engine::Group& tool, const engine::TouchEvent& e) {
    tool.toFront();
    // Focus sends the rest of this touch to the tool even when the finger slips off it.
    engine::rt().input().setFocus(&tool, e.id);
    held_ = &tool, touchId_ = e.id, hoseMoved_ = false;
    // Keeps the grabbed point under the finger: a touch at 400 on a tool at 380 gives 20, so
    // moving to 450 puts the tool at 430.
    offset_ = {e.x * dragFactor_ - tool.x, e.y * dragFactor_ - tool.y};
}

void Washing::moveSponge() {
    // The first move of the game scrubs, and every fourth after it; the count runs on across drags.
    const bool scrubs = spongeMoves_ % 4 == 0;
    // Counted before the early return, so moves 1, 5, 9 and so on scrub.
    ++spongeMoves_;
    if (!scrubs) return;
    for (std::size_t i = 0; i < stains_.size(); ++i) {
        Stain& s = stains_[i];
        const double sx = s.picture->x, sy = s.picture->y;
        // Measured from the sponge's middle to the stain's top centre; one move can scrub several
        // stains that lie close together.
        if (std::hypot(sx - sponge_->x, sy - sponge_->y) >= kReach) continue;
        scrub(s);
        // Bubbles rise from a stain in reach even when it is already clean; the index is passed
        // counting from 1.
        addBubbles(sx + whole(-50, 50), sy + whole(-50, 50), "bubble", sx, sy, static_cast<int>(i) + 1);
    }
}

// A stain counts its scrubs and is clean at the tenth: ten steps of 0.1 off its opacity would
// leave a sliver of it in floating point.
void Washing::scrub(Stain& s) {
    if (s.completed || s.picture->alpha() <= 0) return;
    ++s.scrubs;
    // The opacity is worked out from the count rather than lowered step by step: the third scrub
    // gives 0.7.
    s.picture->setAlpha(s.scrubs >= kScrubsToClean ? 0 : 1 - 0.1 * s.scrubs);
    if (s.scrubs >= kScrubsToClean) s.completed = 1;
    soap_ -= kSoapPerScrub;
    // The bar shows the share of soap left over all stains, so half the soap gives 66 of 132.
    gauge_->setWidth(gauge_->getMaxWidth() * soap_ / (static_cast<double>(kSoapPerStain) * static_cast<double>(stains_.size())));
}

void Washing::moveHose() {
    // Smaller y is higher, so min stops the hose from being pulled down: with H 600 it stays at
    // -30 or above.
    hose_->y = std::min(hose_->y, kHoseLowest * H());
    if (!hoseMoved_) {
        // The water and its sound start on the first move of a drag, not on the touch. Rinsing
        // does not depend on where the hose is held.
        hoseMoved_ = true;
        startLoop("hose");
        water_->isVisible = true;
        water_->setSequence("waterAnimation");
        water_->toFront();
        water_->play();
        waterRunning_ = true;
        cleanFoam();
    }
    placeWater();
}

void Washing::placeWater() {
    // The water is anchored at its top left, so a hose at 300, -30 puts that corner at 235, 225.
    water_->x = hose_->x - kWaterLeft;
    water_->y = hose_->y + kWaterBelow;
}

void Washing::endDrag(engine::Group& tool, const engine::TouchEvent& e) {
    // Foam is rinsed only while the hose is held; cleanFoam resumes the timer on the next drag's
    // first move.
    if (rinseStarted_ && !foam_.empty() && rinseTimer_) engine::rt().timers().pause(rinseTimer_);
    stopLastLoop();
    bubblesOn_ = false;
    // Once the hose has begun to show, its opacity is above 0 and this release check no longer
    // starts the change of tools.
    if (checkBubblesCompleted() && hose_->alpha() <= 0) startChangeOver();
    // Foam that runs out in the middle of a drag ends the game at the release, and success_ keeps
    // the ending from starting twice.
    if (&tool == hose_.get() && checkFoamCompleted() && !success_) onGameSuccess();
    if (waterRunning_) stopWater();
    engine::rt().input().setFocus(nullptr, e.id);
    held_ = nullptr;
    const engine::Vec2 start = &tool == sponge_.get() ? engine::Vec2{sponge_->xStart, sponge_->yStart}
                                                      : engine::Vec2{hose_->xStart, hose_->yStart};
    tweenTo(tool.self(), 500, easing::inCubic, {{"x", start.x}, {"y", start.y}});
}

void Washing::stopWater() {
    water_->pause();
    water_->isVisible = false;
    waterRunning_ = false;
}

// Every release that finds the stains clean while the hose is still unseen starts this again
// (a second release within the 3.6 s before the hose shows repeats it), as the game always did.
void Washing::startChangeOver() {
    Sound::play("soap_finish");
    starBurst(gauge_->getBarImage().x + 10, gauge_->getBarImage().y);
    // The release's own 500 ms glide home is over by then, so the first tween matters for a sponge
    // dragged again during the wait. The second takes it off the right edge, and the whole wait is
    // 2000 + 800 + 800 ms.
    waitOn(selfAs<Washing>(), 2000, [](Washing& g) {
        tweenTo(g.sponge_, 800, nullptr, {{"x", g.sponge_->xStart}, {"y", g.sponge_->yStart}}, [&g] {
            tweenTo(g.sponge_, 800, nullptr, {{"x", 1.5 * W()}}, [&g] {
                g.sponge_->isVisible = false;
                g.dropHoseIn();
            });
        });
    });
}

void Washing::dropHoseIn() {
    // Starts above the screen and unseen; the gauge turns blue when the drop has ended, 1000 ms
    // later.
    hose_->y = -100;
    hose_->setAlpha(0);
    hose_->toFront();
    Sound::play("show_hose");
    tweenTo(hose_, 1000, easing::outElastic, {{"y", hose_->ty}, {"alpha", 1}}, [this] { gauge_->switchToShower(); });
}

void Washing::starBurst(double x, double y) { functions::SprayStyleEmitter(x, y, *this, kStarPicture); }

// --- bubbles and foam -----------------------------------------------------------------------------

void Washing::addBubbles(double x, double y, const std::string& kind, double stainX, double stainY, int stainIndex) {
    auto bubble = sheetPicture(*bubbleLayer_, kind, x, y);
    KitParts::setScale(*bubble, whole(1, 5) / 5.0);
    // One sound loop serves the whole drag, however many bubbles rise; endDrag clears the flag.
    if (!bubblesOn_) {
        startLoop("bubbles");
        bubblesOn_ = true;
    }
    const double life = whole(2000, 2500);
    const double rise = whole(100, 150), sway = whole(10, 30);
    const double side = whole(1, 10) < 5 ? 1 : -1;
    tweenTo(bubble, life, easing::outExpo, {{"y", y - rise}});
    // With a life of 2000 ms the bubble sways out until 500 and back until 1000, then fades until
    // 2000 and is removed.
    tweenTo(bubble, life / 4, easing::outSine, {{"x", x + side * sway}}, [b = bubble, x, life] {
        tweenTo(b, life / 4, easing::inSine, {{"x", x}});
    });
    tweenTo(bubble, life / 2, easing::outExpo, {{"alpha", 0}}, [b = bubble.get()] { b->removeSelf(); }, life / 2);
    if (stainIndex < 1 || stainIndex > static_cast<int>(stains_.size())) return;
    Stain& s = stains_[static_cast<std::size_t>(stainIndex - 1)];
    // maxFoam is the stain's remaining allowance, which keeps long scrubbing from piling up foam
    // without end; a bubble uses two pieces of it.
    if (s.maxFoam <= 0) return;
    for (int k = 0; k < 2; ++k) {
        makeFoam(stainX, stainY);
        --s.maxFoam;
    }
}

void Washing::makeFoam(double stainX, double stainY) {
    auto piece = sheetPicture(*foamLayer_, "foam" + std::to_string(whole(1, 5)), 0, 0);
    piece->setAlpha(0);
    piece->x = stainX + whole(-30, 30);
    piece->y = stainY + whole(-30, 30);
    const double q = whole(1, 4) / 4.0;
    // Starts at a tenth of its final size, so a piece of scale 0.5 grows from 0.05.
    KitParts::setScale(*piece, 0.1 * q);
    const double delay = whole(200, 400);
    tweenTo(piece, 300, easing::outBack, {{"xScale", q}, {"yScale", q}, {"alpha", whole(30, 90) / 100.0}}, {}, delay);
    // Listed at once, though it appears after the delay, so foam still to appear already counts as
    // foam to rinse.
    foam_.push_back(piece);
}

bool Washing::checkBubblesCompleted() {
    // Besides checking the stains, a call mixes the foam, so that the rinse takes pieces from all
    // over the dinosaur instead of stain by stain.
    utils::tableShuffle(foam_);
    bool allClean = true;
    for (const Stain& s : stains_) allClean = allClean && s.picture->alpha() <= 0;
    // The sponge is hidden once it has left, so releases of the hose do not hide the blue bar
    // here.
    if (allClean && gauge_->getVisibility() && sponge_->isVisible) gauge_->setVisibility(false);
    return allClean;
}

// --- rinsing --------------------------------------------------------------------------------------

// A timer owned by the game; a later call resumes it where a release paused it (nothing once
// it has ended).
void Washing::cleanFoam() {
    if (rinseTimer_) {
        engine::rt().timers().resume(rinseTimer_);
        return;
    }
    rinseStarted_ = true;
    // Repeats until rinseTick cancels it or a release pauses it; the first batch goes 200 ms after
    // the first move.
    rinseTimer_ = engine::rt().timers().performWithDelay(kRinseTickMs, [this](engine::TimerEvent&) { rinseTick(); }, 0, self());
}

void Washing::rinseTick() {
    // With 24 pieces the first tick leaves 14, which becomes the full bar of 132; the second
    // leaves 4, a width of about 37.7; the third leaves none, hides the bar and ends the timer.
    auto [batch, rest] = utils::tableTrim(foam_, static_cast<long long>(kRinseBatch));
    foam_ = std::move(rest);
    for (const auto& piece : batch) {
        // The pieces have already left foam_ and are no longer counted. They slide down for 1000
        // ms and start to fade at about the end of the slide, so they stay on screen for roughly
        // two seconds.
        tweenTo(piece, 1000, easing::outExpo, {{"y", H() - whole(120, 150)}});
        tweenTo(piece, 1000, easing::outExpo, {{"alpha", 0}}, [p = piece.get()] { p->removeSelf(); }, whole(800, 1200));
    }
    foamLeft_ = static_cast<int>(foam_.size());
    if (++rinseTicks_ == 1) foamReference_ = foamLeft_;
    // A first batch that took everything leaves no reference: nothing is left to show.
    const double width = foamReference_ > 0 ? gauge_->getMaxWidth() * foamLeft_ / foamReference_ : 0;
    gauge_->setWidth(width);
    if (width < kShortestBar) gauge_->setVisibility(false);
    if (foamLeft_ == 0) engine::rt().timers().cancel(rinseTimer_);
}

// --- success --------------------------------------------------------------------------------------

void Washing::onGameSuccess() {
    success_ = true;
    // The steps add up to 1000 + 1000 + 2000 + 200 = 4200 ms from the release to the game over.
    waitOn(selfAs<Washing>(), 1000, [](Washing& g) {
        g.stopCounting();
        // The player can pick the hose up again during the wait, so a hold is ended before the
        // listener goes; without the listener its release would not reach endDrag.
        g.endHoseHold();
        if (g.hoseListener_) g.hose_->removeEventListener(*g.hoseListener_);
        g.hoseListener_.reset();
        tweenTo(g.hose_, 1000, nullptr, {{"y", g.hose_->y - H() / 2}}, [&g] {
            g.hose_->isVisible = false;
            g.gauge_->hide();
            g.water_->pause();
            g.water_->removeSelf();
            // The water picture has been removed, so the flag must not let stopWater be called for
            // it later.
            g.waterRunning_ = false;
            Sound::play("sparkle");
            g.showSparkles();
            waitOn(g.selfAs<Washing>(), 2000, [](Washing& g) {
                // The seconds were stopped before the hose left, so the sparkle time does not cost
                // stars.
                const int stars = kStarLimits.starsFor(g.seconds());
                waitOn(g.selfAs<Washing>(), 200, [stars](Washing& g) { g.sendGameOver(stars); });
            });
        });
    });
}

void Washing::endHoseHold() {
    // Does the part of endDrag that a cut-off hold needs: sound, water, focus and held_. It leaves
    // out the glide home, which would work against the hose's way up.
    if (held_ != hose_.get()) return;
    stopLastLoop();
    if (waterRunning_) stopWater();
    engine::rt().input().setFocus(nullptr, touchId_);
    held_ = nullptr;
}

void Washing::showSparkles() {
    for (Stain& s : stains_) {
        s.sparkle->isVisible = true;
        // The sequence name differs by set, so the one stored with the stain in addStains is used.
        s.sparkle->setSequence(s.sequence);
        s.sparkle->play();
    }
}

// --- sounds ---------------------------------------------------------------------------------------

void Washing::startLoop(const std::string& name) {
    // A sound that gives no channel is not listed, so there is nothing to stop for it later.
    if (const auto channel = Sound::playLoop(name)) loops_.push_back(*channel);
}

void Washing::stopLastLoop() {
    // A release without a move has started no loop, so an empty list is normal here.
    if (loops_.empty()) return;
    Sound::stopLoop(loops_.back());
    loops_.pop_back();
}

// --- the test view --------------------------------------------------------------------------------

View Washing::shown() const {
    View v;
    for (const Stain& s : stains_)
        v.stains.push_back({s.picture->x, s.picture->y, s.picture->alpha(), s.scrubs, s.maxFoam, s.completed == 1});
    v.sponge = {sponge_->x, sponge_->y};
    v.hose = {hose_->x, hose_->y};
    v.spongeTouchable = sponge_->acceptsTouches();
    // The hose is still visible for a while after its listener is taken off, so its opacity alone
    // would not tell.
    v.hoseTouchable = hose_->acceptsTouches() && hoseListener_.has_value();
    v.spongeMoves = spongeMoves_;
    v.foamPieces = static_cast<int>(foam_.size());
    v.rinseStarted = rinseStarted_;
    // False before the first rinse, while a release holds the timer and after the foam has run
    // out.
    v.rinsing = rinseTimer_ && rinseTimer_->isActive() && !rinseTimer_->isPaused();
    v.waterRunning = waterRunning_;
    v.showerGauge = gauge_->isShower();
    v.barVisible = gauge_->getVisibility();
    v.barWidth = gauge_->getWidth();
    v.success = success_;
    for (const Stain& s : stains_) v.sparklesPlaying += s.sparkle->isVisible && s.sparkle->isPlaying() ? 1 : 0;
    v.seconds = seconds();
    return v;
}

}  // namespace Classes::old_games::Washing
