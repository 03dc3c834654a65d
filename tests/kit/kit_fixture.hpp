#pragma once
// A run of the kit as a test sees it: a runtime with no renderer, no audio and a fixed seed,
// on a screen whose content area is exactly W x H units, fresh data and temp folders, the
// generated resource folder, the app context with the helper table, and descriptors loaded
// afresh for the run.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AppContext.hpp"
#include "Assets/SheetDescriptor.hpp"
#include "Classes/utils.hpp"
#include "engine/Runtime.hpp"

namespace kittest {

struct Screen {
    double width = 486.4, height = 827;  // content units (the 1.7 area)
    double scale = 10;                   // pixels per unit: whole pixel sizes, no "-hd" twin
};

inline engine::RuntimeConfig configFor(const Screen& s, const std::string& resource) {
    engine::RuntimeConfig c;
    c.pixelWidth = static_cast<int>(s.width * s.scale + 0.5);
    c.pixelHeight = static_cast<int>(s.height * s.scale + 0.5);
    c.seed = 11;
    c.folders.resource = resource;
    return c;
}

class KitRun {
public:
    explicit KitRun(Screen s = {}, const std::string& resource = {}) : rt(configFor(s, resource)) {
        rt.hdThreshold = 1e9;  // base pictures only: sizes here are checked in base units
        rt.setContentArea(s.width, s.height);
        engine::setDefaultAnchor(0, 0);  // as the app's start-up sets it
        Assets::resetDescriptors();
        AppContext& g = resetCtx(rt);
        g.globalScale = 1.25;
        g.utils = std::make_shared<Classes::utils>(rt.system());
    }
    ~KitRun() {
        clearCtx();
        Assets::resetDescriptors();
        engine::setDefaultAnchor(previousAnchor_.x, previousAnchor_.y);
    }
    KitRun(const KitRun&) = delete;
    KitRun& operator=(const KitRun&) = delete;

    Classes::utils& utils() { return *ctx().utils; }
    double W() const { return rt.content().width; }
    double H() const { return rt.content().height; }

    engine::Runtime rt;

private:
    engine::Vec2 previousAnchor_ = engine::defaultAnchor();
};

// Every particle of a burst, in the order made: the leaves under a group.
using Particles = std::vector<std::shared_ptr<engine::DisplayObject>>;
inline void collectLeaves(const engine::Group& g, Particles& out) {
    for (const auto& c : g.children()) {
        if (c->isGroup())
            collectLeaves(static_cast<const engine::Group&>(*c), out);
        else
            out.push_back(c);
    }
}
inline Particles particlesOf(const engine::Group& g) {
    Particles out;
    collectLeaves(g, out);
    return out;
}

// Most kit tests need one run and nothing more.
class KitFixture : public ::testing::Test {
protected:
    KitRun run;
    engine::Runtime& rt = run.rt;
};

}  // namespace kittest
