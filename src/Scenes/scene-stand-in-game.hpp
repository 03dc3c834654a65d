#pragma once
// A stand-in for a game that is not built yet, for trying the roads out of a game by hand and
// in scripted tours: a plain screen naming the game with two ways out, "Home" and "Replay",
// which leave as every game scene does (through the interstitial scene when an interstitial is
// due, else straight to the main menu or through the replay scene). The back key takes Home.
// The app registers it only when asked (see main), under the scenes of the cards that have no
// game yet.
#include <string>

#include "engine/Scene.hpp"

namespace Scenes::scene_stand_in_game {

class StandInGame : public engine::Scene {
public:
    void create(engine::SceneEvent& e) override;
    void show(engine::SceneEvent& e) override;
    void hide(engine::SceneEvent& e) override;
};

// The two ways out of a game scene, from the scene now showing.
void leaveHome();
void leaveReplay();

// Registers the stand-in under `scene`.
void registerUnder(engine::SceneManager& scenes, const std::string& scene);

}  // namespace Scenes::scene_stand_in_game
