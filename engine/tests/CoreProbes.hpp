#pragma once
// Small fixtures shared by the core runtime's tests.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Display.hpp"

namespace engine::test {

// A tweenable with free-form numeric properties, and a switch for being alive.
class TweenProbe : public Tweenable {
public:
    std::map<std::string, double, std::less<>> values{{"x", 0}, {"y", 0}, {"alpha", 1}};
    bool alive = true;

    bool getProperty(std::string_view name, double& out) const override {
        auto it = values.find(name);
        if (it == values.end()) return false;
        out = it->second;
        return true;
    }
    bool setProperty(std::string_view name, double value) override {
        auto it = values.find(name);
        if (it == values.end()) return false;
        it->second = value;
        return true;
    }
    bool isAlive() const override { return alive; }
    double operator[](const std::string& name) const { return values.at(name); }
};

// Records what happened, in order.
struct Trace {
    std::vector<std::string> lines;
    auto note(std::string line) {
        return [this, line = std::move(line)] { lines.push_back(line); };
    }
};

}  // namespace engine::test
