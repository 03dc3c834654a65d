#pragma once
// Module state that belongs to one run: a value made fresh for each runtime, so that a module
// which keeps state "while loaded" starts over with every new run (and every test) and never
// reaches into a runtime that is gone. The run is told apart by its stage.
#include <memory>

#include "engine/Runtime.hpp"

namespace Classes::Util {

template <class T>
class RunLocal {
public:
    // The value of the current run, made with T{} when this run has none yet.
    T& get() {
        engine::Runtime* rt = engine::Runtime::current();
        const std::shared_ptr<engine::Stage> stage = rt ? rt->stageRef() : nullptr;
        if (!value_ || stage_.lock() != stage) {
            value_ = std::make_unique<T>();
            stage_ = stage;
        }
        return *value_;
    }
    T* operator->() { return &get(); }

private:
    std::unique_ptr<T> value_;
    std::weak_ptr<engine::Stage> stage_;
};

}  // namespace Classes::Util
