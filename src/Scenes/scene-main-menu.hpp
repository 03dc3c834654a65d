#pragma once
// The hub of the app: the header and the paged cards of the twelve games. Entering it hides the
// banner, asks for interstitials and empties the back-key stack; a card shows the banner and
// slides into its game.
#include <string>

#include "engine/Scene.hpp"

namespace Scenes::scene_main_menu {

inline constexpr const char* kSceneName = "Scenes.scene-main-menu";

class MainMenuScene : public engine::Scene {
public:
    void create(engine::SceneEvent& e) override;
    void show(engine::SceneEvent& e) override;
};

// Goes to a game's scene the way a card does; a scene that is not registered (a game not built
// yet) logs one line and the menu stays.
void openGame(const std::string& scene);

void registerScene(engine::SceneManager& scenes);

}  // namespace Scenes::scene_main_menu
