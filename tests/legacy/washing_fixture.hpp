#pragma once
// The older washing game entered by its scene's name in a run of the whole app, and a driver
// that plays by the game's test view: it holds the sponge on each stain until the stain is
// clean, waits for the hose and holds it until the foam is rinsed away.
#include <gtest/gtest.h>

#include <string>

#include "Classes/_____OLD___Games/PanelParts.hpp"
#include "Classes/_____OLD___Games/Washing/Washing.hpp"
#include "Scenes/Games/___OLD/LegacyScene.hpp"
#include "Scenes/Games/___OLD/Washing.hpp"
#include "games/game_fixture.hpp"

namespace washingtest {

using Classes::old_games::Washing::View;
using Classes::old_games::Washing::Washing;

// From the sponge's release that cleans the last stain to the hose at rest: 2000 ms, the
// sponge's two moves of 800 ms and the hose's drop of 1000 ms.
inline constexpr double kChangeOverMs = 2000 + 800 + 800 + 1000;
// From the hose's last release to the game-over panel.
inline constexpr double kSuccessMs = 1000 + 1000 + 2000 + 200;
inline constexpr double kFrameMs = 1000.0 / 60;

class WashingRun {
public:
    explicit WashingRun(gametest::Screen s = {}, std::uint64_t seed = 27) : run(s, gametest::GameRun::defaultPrefs(), seed) {}

    void enter() {
        run.enter(Scenes::Games::old::Washing::kSceneName);
        run.advance(400);  // the sponge's pop, the gauge and the seconds
    }
    Scenes::Games::old::LegacyScene* scene() { return dynamic_cast<Scenes::Games::old::LegacyScene*>(run.rt.scenes().currentScene()); }
    Washing* game() { return scene() ? dynamic_cast<Washing*>(scene()->game()) : nullptr; }
    View view() { return game()->shown(); }
    double H() const { return run.rt.content().height; }

    // A move of the held finger, one frame later.
    void moveTo(double x, double y) {
        run.driver.move(x, y);
        run.advance(kFrameMs);
    }
    // Presses the sponge at its centre and moves it over stain i (0-based) `moves` times,
    // a unit to and fro; the finger stays down.
    void holdSpongeOver(int i, int moves) {
        const View v = view();
        run.driver.press(v.sponge.x, v.sponge.y);
        run.advance(kFrameMs);
        scrubMore(i, moves);
    }
    void scrubMore(int i, int moves) {
        const View::Stain s = view().stains[static_cast<std::size_t>(i)];
        for (int k = 0; k < moves; ++k) moveTo(s.x + (k % 2 ? 1 : -1), s.y + 1);
    }
    void releaseSponge() {
        const View v = view();
        run.driver.release(v.sponge.x, v.sponge.y);
        run.advance(kFrameMs);
    }
    // Every stain scrubbed clean in one drag, then let go.
    void scrubAllClean() {
        const View v = view();
        run.driver.press(v.sponge.x, v.sponge.y);
        run.advance(kFrameMs);
        for (std::size_t i = 0; i < v.stains.size(); ++i)
            for (int guard = 0; guard < 80 && !view().stains[i].clean; ++guard) scrubMore(static_cast<int>(i), 1);
        releaseSponge();
    }
    // Presses the hose's picture (it hangs from the hose's point) and moves it once sideways.
    void grabHoseAndMove() {
        const View v = view();
        run.driver.press(v.hose.x, v.hose.y + 120);
        run.advance(kFrameMs);
        moveTo(v.hose.x + 20, v.hose.y + 120);
    }
    void releaseHose() {
        const View v = view();
        run.driver.release(v.hose.x, v.hose.y + 120);
        run.advance(kFrameMs);
    }
    // Holds the hose until the foam is gone, then lets go.
    void rinseAll() {
        grabHoseAndMove();
        for (int guard = 0; guard < 200 && view().foamPieces > 0; ++guard) run.advance(50);
        releaseHose();
    }
    // The whole game played well: scrub, change-over, rinse.
    void playToSuccess() {
        scrubAllClean();
        run.advance(kChangeOverMs + 100);
        rinseAll();
    }

    // Every loop of the game started on a channel is stopped on it later.
    bool everyLoopStopped() {
        const auto& log = run.audio().log;
        for (std::size_t i = 0; i < log.size(); ++i) {
            const std::string& line = log[i];
            if (!isGameLoop(line)) continue;
            const std::size_t at = line.find("ch=") + 3;
            const std::string channel = line.substr(at, line.find(' ', at) - at);
            bool stopped = false;
            for (std::size_t j = i + 1; j < log.size() && !stopped; ++j)
                stopped = log[j].find(" stop ch=" + channel) != std::string::npos &&
                          log[j].size() == log[j].find(" stop ch=" + channel) + 9 + channel.size();
            if (!stopped) {
                ADD_FAILURE() << "never stopped: " << line;
                return false;
            }
        }
        return true;
    }
    int loopsStarted() {
        int n = 0;
        for (const std::string& line : run.audio().log)
            if (isGameLoop(line)) ++n;
        return n;
    }
    static bool isGameLoop(const std::string& line) {
        return line.find(" play ch=") != std::string::npos && line.find("loops=-1") != std::string::npos &&
               line.find("Sounds/Washing/") != std::string::npos;
    }

    gametest::GameRun run;
};

}  // namespace washingtest
