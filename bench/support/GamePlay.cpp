/*
 * Enters the stored scene by way of the main menu, at construction and on restarts.
 */
#include "support/GamePlay.hpp"

namespace benchsupport {

GamePlay::GamePlay(std::string scene, bool render)
    : GameBench(render, {{"seftecandy", "false"}, {"sefte", "false"}}), scene_(std::move(scene)) {
    enterGame();
}

void GamePlay::enterGame(double settleMs) {
    const std::string menu = "Scenes.scene-main-menu";
    if (runtime().scenes().currentName() != menu) go(menu);
    go(scene_);
    // Comes on top of the 100 ms in go(): 1600 ms by default.
    driver().advance(settleMs);
}

}  // namespace benchsupport
