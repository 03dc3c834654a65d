/*
 * Supplies a second table of scales and margins to the shared parents' scene builder, which does
 * all the building and handling.
 */
#include "common/scene-parents2.hpp"

namespace common::scene_parents2 {

const scene_parents::Layout& parents2Layout() {
    // Static, since the registered factory and its scenes refer to it.
    static const scene_parents::Layout layout{
        kSceneName,
        0.75,
        [](double k) { return k; },
        [](double) { return 1.0; },
        [](double k) { return 0.75 * k; },
        [](double k) { return 0.5 * k; },
        {180, 260, 350, 20},
        {220, 300, 450, 20},
        {180, 250, 320, 20},
        {180, 250, 350, 20},
    };
    return layout;
}

void registerScene(engine::SceneManager& scenes) { scene_parents::registerLayout(scenes, parents2Layout()); }

}  // namespace common::scene_parents2
