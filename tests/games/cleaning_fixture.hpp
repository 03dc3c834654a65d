#pragma once
// The pony washing on a whole app (fixed seed, virtual audio, fresh data folder): entering the
// scene, holding a tool with one finger, and playing a stage the way a child who plays well
// does: grab the tool where it stands, one move onto the pony, hold while the pony is cleaned,
// one more move once the stage's kind is empty, let go.
#include <gtest/gtest.h>

#include <string>

#include "Classes/Games/Cleaning/Cleaning.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Scenes/Games/Cleaning.hpp"
#include "games/game_fixture.hpp"

namespace cleaningtest {

using Classes::Games::Cleaning::Cleaning;
using Classes::Games::Cleaning::Pony;
using Classes::Games::Cleaning::Tool;

class CleaningRun {
public:
    explicit CleaningRun(gametest::Screen screen = {}, std::uint64_t seed = 5) : run(screen, gametest::GameRun::defaultPrefs(), seed) {}

    void enter() {
        run.enter(Scenes::Games::Cleaning::kSceneName);
        run.advance(500);  // the first tool has grown in
    }
    Cleaning* game() {
        auto* scene = run.gameScene();
        return scene ? dynamic_cast<Cleaning*>(scene->game()) : nullptr;
    }
    double W() { return run.rt.content().width; }
    double H() { return run.rt.content().height; }

    // Where the finger holds the tool so that its sensor lies over the pony's middle.
    engine::Vec2 overThePony() {
        const engine::Bounds pony = game()->pony()->contentBounds();
        const engine::Bounds sensor = game()->tool()->sensor->contentBounds();
        const Tool& t = *game()->tool();
        const engine::Vec2 centre{(pony.xMin + pony.xMax) / 2, (pony.yMin + pony.yMax) / 2};
        return {centre.x - ((sensor.xMin + sensor.xMax) / 2 - t.x), centre.y - ((sensor.yMin + sensor.yMax) / 2 - t.y)};
    }

    // The items of the stage's kind left on the pony.
    int leftOfStage(int stage) {
        const Pony& p = *game()->pony();
        switch (stage) {
            case 1: return p.leaves().left;
            case 2: return p.stains().left;
            case 3: return p.foam().left;
            default: return p.drops().left;
        }
    }

    // Grabs the stage's tool where it stands and moves it over the pony; holds it there until the
    // kind is empty (at most `holdMs`), moves once more past the move window, and lets go.
    void playStage(int stage, double holdMs = 60000) {
        ASSERT_EQ(game()->stage(), stage);
        const Tool& t = *game()->tool();
        const engine::Vec2 start{t.x, t.y};
        run.driver.press(start.x, start.y);
        run.advance(20);
        const engine::Vec2 at = overThePony();
        run.driver.move(at.x, at.y);
        for (double held = 0; held < holdMs && leftOfStage(stage) > 0; held += 100) run.advance(100);
        ASSERT_EQ(leftOfStage(stage), 0) << "stage " << stage;
        run.advance(t.moveWindowMs());
        run.driver.move(at.x + 1, at.y);
        EXPECT_TRUE(game()->stageEnding()) << "stage " << stage;
        run.driver.release(at.x + 1, at.y);
    }

    // True while a loop of `file` plays.
    bool looping(const std::string& file) {
        engine::Audio& a = run.audio();
        for (int ch = Classes::Sound::SoundControl::kFirstLoopChannel; ch <= Classes::Sound::SoundControl::kLastLoopChannel; ++ch)
            if (a.isActive(ch) && a.pathOf(a.soundOn(ch)).ends_with("/" + file)) return true;
        return false;
    }

    gametest::GameRun run;
};

}  // namespace cleaningtest
