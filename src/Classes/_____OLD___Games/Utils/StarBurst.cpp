#include "Classes/_____OLD___Games/Utils/StarBurst.hpp"

#include "Classes/Fx/StarsEmitter.hpp"
#include "engine/Runtime.hpp"
#include "engine/Timer.hpp"

namespace Classes::old_games::Utils {
namespace {

constexpr double kTickMs = 10;
constexpr int kTicks = 10, kStarsATick = 3;

}  // namespace

void starBurst(engine::Group& group, double x, double y) {
    auto emitter = Fx::StarsEmitter::createEmitter(120, 1, 800, 1, 0.3, "Assets/Images/Games/common/star.png", 20, 20);
    emitter->setColor(-1);
    auto burst = engine::newGroup(&group);
    engine::rt().timers().performWithDelay(
        kTickMs,
        [emitter, b = burst.get(), x, y](engine::TimerEvent&) {
            for (int i = 0; i < kStarsATick; ++i) emitter->emit(b, x, y);
        },
        kTicks, burst);  // owned by the burst's group: it stops with it
}

}  // namespace Classes::old_games::Utils
