/*
 * Fills the gaps among the declared legacy rows with a placeholder game. Registration walks the
 * rows, gives each one that lacks a builder a lambda, and that lambda later makes the game and
 * sizes it from its scene.
 */
#include "Scenes/Games/___OLD/LegacyStandIn.hpp"

#include "Classes/_____OLD___Games/Dino.hpp"
#include "Classes/_____OLD___Games/LegacyGame.hpp"
#include "Scenes/Games/SceneBase.hpp"
#include "Scenes/Games/___OLD/LegacyDeclaration.hpp"
#include "engine/Input.hpp"
#include "engine/Runtime.hpp"
#include "engine/Scene.hpp"

namespace Scenes::Games::old {
namespace {

class StandInGame : public Classes::old_games::LegacyGame {
public:
    StandInGame() : LegacyGame("stand-in") {}
    void build(double w, double h) {
        auto dino = Classes::old_games::Dino::getBubbleDino();
        insert(dino);
        dino->name = "stand-in-dino";
        dino->x = w / 2;
        dino->y = h / 2;
        // Every phase is consumed, but only the end of the touch finishes the game.
        engine::addTouchListener(*dino->image, *this, [this](engine::TouchEvent& e) {
            if (e.phase == engine::TouchPhase::Ended) sendGameOver(3);
            return true;
        });
    }
    void show() override { countTimer(); }
};

}  // namespace

void registerLegacyStandIns(engine::SceneManager& scenes) {
    // The row is a copy, so setting its builder leaves the declared list as it was.
    for (LegacyDeclaration row : declaredLegacyGames()) {
        // A scene name already registered keeps its scene, even when its row has no builder.
        if (row.build || scenes.isRegistered(row.scene)) continue;
        row.build = [](SceneBase& scene) {
            auto game = std::make_shared<StandInGame>();
            game->build(scene.W(), scene.H());
            return game;
        };
        registerLegacyGame(scenes, std::move(row));
    }
}

}  // namespace Scenes::Games::old
