#include "common/scene-parents.hpp"

#include "common/links.hpp"

namespace common::scene_parents {

void ParentsScene::addContent(engine::Group& view) {
    addLink(view, "Rate the app", 200, [] { links::rateApp(); });
    addLink(view, "Write to us", 260, [] { links::openContactMail(); });
}

void registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kSceneName, [] { return std::make_unique<ParentsScene>(); });
}

}  // namespace common::scene_parents
