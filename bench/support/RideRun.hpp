#pragma once
// One of the scrolling rides in the bench's process (support/GameBench): the ride entered from
// the menu and run up to speed. `keep` runs after every frame, to hold the ride in the state a
// bench measures.
#include <functional>
#include <string>

#include "Classes/Games/RiverRide/RiverRide.hpp"
#include "support/GameBench.hpp"

namespace benchsupport {

class RideRun : public GameBench {
public:
    using Keep = std::function<void(Classes::Games::RiverRide::RiverRide&)>;

    RideRun(const std::string& scene, bool render, Keep keep) : GameBench(render, engine::Value::object()), keep_(std::move(keep)) {
        go(scene);
        for (int i = 0; i < 240; ++i) frame();  // up to speed
    }

    Classes::Games::RiverRide::RiverRide* game() {
        return dynamic_cast<Classes::Games::RiverRide::RiverRide*>(gameObject());
    }
    void frame() {
        GameBench::frame();
        if (auto* g = game(); g && !g->isFinished()) keep_(*g);
    }

private:
    Keep keep_;
};

}  // namespace benchsupport
