#pragma once
// A module's state that belongs to one run: it starts afresh with every runtime (a test makes
// one each), so nothing of an earlier run leaks into the next.
#include <memory>

#include "engine/Runtime.hpp"

namespace common::comp_run_state {

// The run's T, made with T{} at its first use in a run. Each type has its own.
template <class T>
T& ofThisRun() {
    static std::weak_ptr<engine::Stage> run;
    static bool used = false;
    static T value{};
    engine::Runtime* now = engine::Runtime::current();
    if (!now) return value;
    if (used && run.lock() != now->stageRef()) value = T{};
    run = now->stageRef();
    used = true;
    return value;
}

}  // namespace common::comp_run_state
