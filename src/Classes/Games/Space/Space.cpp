/*
 * Gives the base ride its space sounds, resting place, progress and steering, and plays the
 * closing scene. The scene is a chain: endSequence waits, takes the ride's time and calls
 * showStation, whose slide starts growHeart when it completes. The completion event hangs on a
 * separate timer started right after showStation, so it does not wait for the animations to report
 * back.
 */
#include "Classes/Games/Space/Space.hpp"

#include "Assets/Images/Games/Space/Space.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::Space {

std::shared_ptr<Space> Space::construct() {
    auto game = std::make_shared<Space>();
    engine::placeNew(game, nullptr);
    game->build();
    return game;
}

const std::vector<std::pair<std::string, std::string>>& Space::effects() const {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<std::pair<std::string, std::string>> list = [] {
        std::vector<std::pair<std::string, std::string>> l;
        for (const char* name : {"collision1", "collision2", "collision3", "end", "star", "take-off", "turbo-in", "turbo-out", "obs-kick"})
            l.emplace_back(name, std::string("Assets/Images/Games/Space/Sounds/") + name + ".mp3");
        l.emplace_back("fly", "Assets/Images/Games/Space/Sounds/fly.wav");
        return l;
    }();
    return list;
}

double Space::playerRestY() const { return engine::rt().content().height - 150; }

double Space::progressFraction() const { return road_->getCurrentHeight() / road_->getMaxHeight(); }

void Space::onArrowBegan(bool left) {
    if (left)
        player_->moveLeft();
    else
        player_->moveRight();
}

void Space::endSequence() {
    after(kStationWaitMs, [this] {
        // Comes before the log line, which reads rideSeconds_ and grade_.
        takeRideTime();
        engine::logLine("space ride: " + std::to_string(rideSeconds_) + " s, grade " + std::to_string(grade_));
        showStation();
        // Counted from the station's appearance: the slide takes 2000 ms and the heart 1200 ms, so
        // the grown heart stands for about 1800 ms before the event. Longer animations eat into
        // that pause.
        after(kEventWaitMs, [this] { sendCompletion(river::kGameOverEvent, 3); });
    });
}

void Space::showStation() {
    const engine::ContentArea& area = engine::rt().content();
    station_ = engine::newGroup(this);
    station_->x = area.width / 2, station_->y = 0;
    station_->setAlpha(0);
    auto& sheet = Assets::Images::Games::Space::Space();
    auto base = sheet.image(station_.get(), "end-station");
    KitParts::setAnchor(*base, 0.5, 0);
    heart_ = sheet.image(station_.get(), "end-heart");
    // Anchored at its bottom on the group's origin, the heart grows upwards from the station's top
    // edge.
    KitParts::setAnchor(*heart_, 0.5, 1);
    // Stays hidden until growHeart's tween starts.
    heart_->isVisible = false;

    engine::TweenOptions fade;
    fade.time = 500;
    fade.easing = engine::easing::outSine;
    fade.set("alpha", 1);
    engine::rt().tweens().to(station_, std::move(fade));
    engine::TweenOptions slide;
    slide.time = 2000;
    slide.easing = engine::easing::outBack;
    slide.set("y", 0.45 * area.height);
    slide.onComplete = [this] { growHeart(); };
    engine::rt().tweens().to(station_, std::move(slide));
}

void Space::growHeart() {
    Sound::play("end");
    engine::Random& random = engine::rt().random();
    double turn = static_cast<double>(random.range(40, 80));
    // A draw of 1 to 4 turns the start angle negative, so the heart may unwind from either side.
    if (random.range(1, 10) < 5) turn = -turn;
    heart_->rotation = turn;
    heart_->xScale = heart_->yScale = 0.01;
    engine::TweenOptions grow;
    grow.time = 1200;
    grow.easing = engine::easing::outBack;
    grow.set("rotation", 0).set("xScale", 1).set("yScale", 1);
    // The weak pointer keeps the callback from holding the heart alive.
    grow.onStart = [h = std::weak_ptr<engine::DisplayObject>(heart_)] {
        if (auto p = h.lock()) p->isVisible = true;
    };
    engine::rt().tweens().to(heart_, std::move(grow));
}

}  // namespace Classes::Games::Space
