#pragma once
// A picture tour played in the test's own process: the app as
// `minigames --headless --seed 3 --data-dir <fresh>` starts it at a screen size, with a script
// player, and the script without its screenshot lines (they need a renderer and change nothing).
// Shared by the rides' and the older games' tours.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AppContext.hpp"
#include "engine/Audio.hpp"
#include "engine/Driver.hpp"
#include "engine/Runtime.hpp"
#include "frame/frame_fixture.hpp"
#include "main.hpp"

namespace gametest {

class TourRun {
public:
    TourRun(int width, int height, const engine::Script& script) : rt(config(width, height, data.path())), driver(rt) {
        engine::installAudio(rt, engine::AudioBackend::Virtual);
        engine::audio(rt)->keepLog = false;
        player = &rt.addService(engine::FramePhase::Input, std::make_unique<engine::ScriptPlayer>(rt, script));
        startApp(rt);
    }
    ~TourRun() { clearCtx(); }
    TourRun(const TourRun&) = delete;
    TourRun& operator=(const TourRun&) = delete;

    void playToTheEnd() {
        while (!player->finished()) rt.step();
    }

    frametest::TempFolder data;
    engine::Runtime rt;
    engine::Driver driver;
    engine::ScriptPlayer* player = nullptr;

private:
    static engine::RuntimeConfig config(int width, int height, const std::string& data) {
        engine::RuntimeConfig c;
        c.pixelWidth = width, c.pixelHeight = height;
        c.seed = 3;
        c.folders.data = data;
        return c;
    }
};

inline engine::Script withoutPictures(engine::Script s) {
    std::erase_if(s.commands, [](const engine::ScriptCommand& c) { return c.op == engine::ScriptOp::Screenshot; });
    return s;
}

// A tour's script (from `tour.path()`) played to its end in a new Run(tour, script); null, with
// the test's failure, when the script cannot be read or a line of it fails.
template <class Run, class Tour>
std::unique_ptr<Run> playedTour(const Tour& tour) {
    std::string error;
    const auto script = engine::loadScript(tour.path(), error);
    if (!script) {
        ADD_FAILURE() << error;
        return nullptr;
    }
    auto run = std::make_unique<Run>(tour, withoutPictures(*script));
    run->playToTheEnd();
    if (run->player->failed()) {
        ADD_FAILURE() << run->player->error();
        return nullptr;
    }
    return run;
}

}  // namespace gametest
