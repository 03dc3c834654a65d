#pragma once
// The parents' area, as a placeholder until it is built: the page for parents with the rate and
// contact links, entered from the header's "Info".
#include "common/placeholder-scene.hpp"

namespace common::scene_parents {

inline constexpr const char* kSceneName = "common.scene-parents";

class ParentsScene : public PlaceholderScene {
protected:
    std::string title() const override { return "For parents"; }
    void addContent(engine::Group& view) override;
};

void registerScene(engine::SceneManager& scenes);

}  // namespace common::scene_parents
