/*
 * Builds the pause dialog fully transparent with its three buttons in one row, then fades it in
 * when shown.
 */
#include "Classes/Games/PauseDialog.hpp"

#include "Classes/KitParts.hpp"

namespace Classes::Games::PauseDialog {

void Dialog::show() {
    fadeIn(400);
    riseButtons({400, 550, 700});
}

std::shared_ptr<Dialog> construct() {
    auto dialog = std::make_shared<Dialog>();
    engine::placeNew(dialog, nullptr);
    dialog->buildFrame("pause-popup", "Paused");
    const double gap = 20;
    dialog->home = dialog->addButton("big-home", "Home", 0);
    // Home's scaled width plus the gap spaces the whole row: the buttons start at 0, step and 2 *
    // step.
    const double step = dialog->home->width() * KitParts::globalScale() + gap;
    dialog->replay = dialog->addButton("big-replay", "Replay", step);
    dialog->resume = dialog->addButton("big-play", "Resume", 2 * step);
    dialog->placeButtonRow(103);
    dialog->placeContent(0.6);
    dialog->setAlpha(0);
    return dialog;
}

}  // namespace Classes::Games::PauseDialog
