#pragma once
// An older food game entered by its scene's name from the main menu, as a test or a tour
// reaches it: the game object of the scene, its panels' buttons chosen once they have risen,
// and the small pieces of the screen the tests look for.
#include <gtest/gtest.h>

#include <string>

#include <cmath>

#include "Classes/_____OLD___Games/Falling/Falling.hpp"
#include "Classes/_____OLD___Games/Feeding/Feeding.hpp"
#include "Classes/_____OLD___Games/PanelParts.hpp"
#include "Scenes/Games/___OLD/LegacyScene.hpp"
#include "engine/Shapes.hpp"
#include "games/game_fixture.hpp"

namespace foodgames {

inline constexpr const char* kMenu = "Scenes.scene-main-menu";

template <class Game>
class FoodGameRun {
public:
    explicit FoodGameRun(std::string scene, gametest::Screen screen = {}) : run(screen), scene_(std::move(scene)) {
        run.enter(scene_);
    }

    Scenes::Games::old::LegacyScene* scene() {
        return dynamic_cast<Scenes::Games::old::LegacyScene*>(run.rt.scenes().currentScene());
    }
    // The game of the scene showing now (null elsewhere).
    Game* game() {
        auto* s = scene();
        return s ? dynamic_cast<Game*>(s->game()) : nullptr;
    }
    // Chooses a panel's section once its buttons have risen.
    void choose(Classes::old_games::PanelParts::Panel* panel, const std::string& section) {
        ASSERT_NE(panel, nullptr);
        run.advance(3000);
        ASSERT_NE(panel->button(section), nullptr) << section;
        run.tap(*panel->button(section));
    }
    // Until the pred holds or `ms` have passed; whether it held.
    template <class Pred>
    bool until(Pred pred, double ms, double stepMs = 50) {
        for (double t = 0; t < ms; t += stepMs) {
            if (pred()) return true;
            run.advance(stepMs);
        }
        return pred();
    }
    // Crumbs and other little shapes left on the stage itself, over every scene.
    int loosePiecesOnStage() {
        int n = 0;
        for (const auto& child : run.rt.stage().children()) {
            const bool shape = dynamic_cast<engine::Rect*>(child.get()) || dynamic_cast<engine::Circle*>(child.get());
            if (shape && child->width() <= 12 && child->height() <= 12) ++n;
        }
        return n;
    }
    int playsOf(const std::string& file) { return run.plays(file); }

    gametest::GameRun run;

private:
    std::string scene_;
};

using FeedingRun = FoodGameRun<Classes::old_games::Feeding::Feeding>;
using FallingRun = FoodGameRun<Classes::old_games::Falling::Falling>;

inline engine::Vec2 centreOf(const engine::Bounds& b) { return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2}; }

// A drag in a few moves, released at `to`.
inline void dragTo(gametest::GameRun& run, engine::Vec2 from, engine::Vec2 to) {
    run.driver.press(from.x, from.y);
    for (int i = 1; i <= 5; ++i) {
        run.advance(17);
        run.driver.move(from.x + (to.x - from.x) * i / 5, from.y + (to.y - from.y) * i / 5);
    }
    run.driver.release(to.x, to.y);
}

// Waits for the feeding game's current set to be in place, taking touches.
inline bool feedingSetIn(FeedingRun& play) {
    return play.until([&play] {
        const auto v = play.game()->shown();
        if (!v.bubbleShown || v.foods.size() != 3) return false;
        for (const auto& f : v.foods)
            if (!f.takesTouches || !f.atItsPlace) return false;
        return true;
    }, 12000);
}

// The food of the current set that is (or is not) the one asked for.
inline Classes::old_games::Feeding::FeedingView::ShownFood feedingFood(FeedingRun& play, bool wanted) {
    const auto v = play.game()->shown();
    for (const auto& f : v.foods)
        if ((f.kind == v.wanted) == wanted) return f;
    ADD_FAILURE() << "no such food";
    return {};
}

// One right feeding: the wanted food dragged into the mouth once its set is in.
inline bool feedOnce(FeedingRun& play) {
    if (!feedingSetIn(play)) return false;
    dragTo(play.run, feedingFood(play, true).centre, centreOf(play.game()->shown().mouth));
    play.run.advance(300);
    return true;
}

// Walks the falling game's mouth under the lowest fruit above it: a fruit within 85 of the
// mouth across meets it where the dinosaur stands; one behind it is reached by turning, which
// swings the head over.
class Walker {
public:
    void step(FallingRun& play) {
        using Classes::old_games::Falling::FallingView;
        const FallingView v = play.game()->shown();
        const FallingView::Item* target = nullptr;
        for (const auto& item : v.items)
            if (item.fruit && item.centre.y < v.mouth.y - 20 && (!target || item.centre.y > target->centre.y)) target = &item;
        const double dx = target ? target->centre.x - v.mouth.x : 0;
        const bool ahead = dx * v.facing > 0;
        int want = 0;
        if (pressed_ != 0)
            want = target && ahead && std::abs(dx) > 20 ? pressed_ : 0;
        else if (target && std::abs(dx) > 85)
            want = dx > 0 ? 1 : -1;
        if (want == pressed_) return;
        if (pressed_ != 0) at(play, v, pressed_, false);
        if (want != 0) at(play, v, want, true);
        pressed_ = want;
    }
    // Plays until the game is finished or `ms` have passed.
    bool playToTheEnd(FallingRun& play, double ms) {
        for (double t = 0; t < ms && !play.game()->shown().finished; t += 17) {
            step(play);
            play.run.advance(17);
        }
        return play.game()->shown().finished;
    }

private:
    static void at(FallingRun& play, const Classes::old_games::Falling::FallingView& v, int side, bool down) {
        const engine::Vec2 c = centreOf(side < 0 ? v.leftZone : v.rightZone);
        down ? play.run.driver.press(c.x, c.y) : play.run.driver.release(c.x, c.y);
    }
    int pressed_ = 0;
};

}  // namespace foodgames
