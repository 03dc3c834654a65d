#pragma once
// The older games' bursts of stars or hearts: a stars emitter of random colours throwing
// `perTick` particles at a point every 10 ms, ten times, into a new group of its own inside
// `into` (the emission's timer is that group's, so removing the group stops it).
#include <memory>
#include <string>

#include "engine/Display.hpp"

namespace Classes::old_games::StarBurst {

struct Burst {
    std::string picture;       // the particle's picture
    double size = 20;          // its width and height
    double radius = 60;        // how far the particles fly
    double ms = 500;           // how long each lives
    int perTick = 3;
    bool inFront = false;      // the group on top of `into`
};

// The group the particles go into.
std::shared_ptr<engine::Group> emit(engine::Group& into, double x, double y, const Burst& burst);

}  // namespace Classes::old_games::StarBurst
