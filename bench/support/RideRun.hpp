#pragma once
// One of the scrolling rides in the bench's process, headless at 540x960 with virtual audio:
// the app started, the ride entered from the menu and run up to speed. `keep` runs after every
// frame, to hold the ride in the state a bench measures.
#include <GLES3/gl3.h>

#include <functional>
#include <memory>
#include <string>

#include "AppContext.hpp"
#include "Classes/Games/RiverRide/RiverRide.hpp"
#include "Scenes/Games/GameScene.hpp"
#include "engine/Audio.hpp"
#include "engine/Driver.hpp"
#include "engine/Runtime.hpp"
#include "main.hpp"

namespace benchsupport {

class RideRun {
public:
    using Keep = std::function<void(Classes::Games::RiverRide::RiverRide&)>;

    RideRun(const std::string& scene, bool render, Keep keep) : keep_(std::move(keep)) {
        engine::RuntimeConfig cfg;
        cfg.pixelWidth = 540, cfg.pixelHeight = 960;
        cfg.seed = 3;
        rt = std::make_unique<engine::Runtime>(cfg);
        driver = std::make_unique<engine::Driver>(*rt);
        rendering = render && driver->attachRenderer();
        engine::installAudio(*rt, engine::AudioBackend::Virtual);
        engine::audio(*rt)->keepLog = false;
        startApp(*rt);
        go("Scenes.scene-main-menu");
        go(scene);
        for (int i = 0; i < 240; ++i) frame();  // up to speed
    }
    ~RideRun() {
        clearCtx();
        driver.reset();
        rt.reset();
    }
    RideRun(const RideRun&) = delete;
    RideRun& operator=(const RideRun&) = delete;

    Classes::Games::RiverRide::RiverRide* game() {
        auto* scene = dynamic_cast<Scenes::Games::GameScene*>(rt->scenes().currentScene());
        return scene ? dynamic_cast<Classes::Games::RiverRide::RiverRide*>(scene->game()) : nullptr;
    }
    void frame() {
        rt->step();
        if (auto* g = game(); g && !g->isFinished()) keep_(*g);
        if (rendering) glFinish();
    }

    std::unique_ptr<engine::Runtime> rt;
    std::unique_ptr<engine::Driver> driver;
    bool rendering = false;

private:
    void go(const std::string& scene) {
        engine::SceneOptions o;
        o.time = 0;
        rt->scenes().gotoScene(scene, o);
        driver->advance(100);
    }
    Keep keep_;
};

}  // namespace benchsupport
