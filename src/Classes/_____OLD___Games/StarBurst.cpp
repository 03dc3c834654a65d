/*
 * Creates an emitter and an empty group, then fills the group from a repeating timer: with perTick
 * at 3, ten ticks throw 30 particles.
 */
#include "Classes/_____OLD___Games/StarBurst.hpp"

#include "Classes/Fx/StarsEmitter.hpp"
#include "engine/Runtime.hpp"

namespace Classes::old_games::StarBurst {
namespace {

constexpr double kEveryMs = 10;
constexpr int kTicks = 10;

}  // namespace

std::shared_ptr<engine::Group> emit(engine::Group& into, double x, double y, const Burst& b) {
    auto emitter = Fx::StarsEmitter::createEmitter(b.radius, 1, b.ms, 1, 0.3, b.picture, b.size, b.size);
    emitter->setColor(-1);
    auto group = std::make_shared<engine::Group>();
    engine::placeNew(group, &into);
    if (b.inFront) group->toFront();
    engine::rt().timers().performWithDelay(
        kEveryMs,
        [emitter, g = group.get(), x, y, n = b.perTick](engine::TimerEvent&) {
            for (int i = 0; i < n; ++i) emitter->emit(g, x, y);
        },
        kTicks, group);
    return group;
}

}  // namespace Classes::old_games::StarBurst
