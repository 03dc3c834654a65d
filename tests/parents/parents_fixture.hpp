#pragma once
// The grown-ups' pages as their tests see them: the app started on a data folder of the test's
// own (the temporary folder inside it, as the app shell has it), the scenes entered as the app
// enters them, and readers of analytics.jsonl and of the platform's calls.
#include <fstream>
#include <string>
#include <vector>

#include "Classes/Menues/Header.hpp"
#include "common/scene-parents.hpp"
#include "engine/Image.hpp"
#include "menus/menus_fixture.hpp"

namespace parentstest {

using namespace menustest;

inline constexpr const char* kParents = "common.scene-parents";
inline constexpr const char* kParents2 = "common.scene-parents2";
inline constexpr const char* kMoreApps = "common.scene-more-apps";
inline constexpr const char* kPrivacy = "scene-privacy";

// The item_id of every "select_content" event written so far, in order.
inline std::vector<std::string> selectedItems(const std::string& data) {
    std::vector<std::string> items;
    std::ifstream in(data + "/analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
        const auto e = engine::Value::parse(line);
        if (e["event"] == "select_content") items.push_back(e["params"]["item_id"].get<std::string>());
    }
    return items;
}

// Enters a grown-ups' scene from where the app is, as the header does (a slide of 400 ms), and
// lets the change finish.
inline void enter(AppStart& app, const std::string& scene) {
    engine::SceneOptions o;
    o.effect = engine::SceneEffect::SlideRight;
    o.time = 400;
    ASSERT_TRUE(app.scenes().gotoScene(scene, o)) << scene;
    app.driver.advance(450);
}

inline common::scene_parents::ParentsScene& parentsScene(AppStart& app) {
    return dynamic_cast<common::scene_parents::ParentsScene&>(*app.scenes().currentScene());
}

// The screen box of everything drawn in a page's content group (its hot spots left out).
inline engine::Bounds drawnBounds(const engine::Group& content) {
    engine::Bounds all;
    for (const auto& child : content.children()) {
        if (!dynamic_cast<const engine::Image*>(child.get())) continue;
        const engine::Bounds b = child->contentBounds();
        all.add(b.xMin, b.yMin);
        all.add(b.xMax, b.yMax);
    }
    return all;
}

// Presses at the centre of a named object, moves by dx, and releases there.
inline void pressAndRelease(AppStart& app, const std::string& name, double dx) {
    const auto at = app.driver.centreOf(name);
    ASSERT_TRUE(at) << name;
    app.driver.press(at->x, at->y);
    app.driver.advance(20);
    app.driver.move(at->x + dx, at->y);
    app.driver.release(at->x + dx, at->y);
}

}  // namespace parentstest
