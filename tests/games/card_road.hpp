#pragma once
// The road a child takes to a game: from the landing screen's play button to the menu, on to a
// page of cards, and a tap on a card; and the completion dialog the game ends in.
#include <gtest/gtest.h>

#include <string>

#include "Classes/Games/CompletedDialog.hpp"
#include "Classes/Graphics/Slider.hpp"
#include "games/game_fixture.hpp"

namespace gametest {

inline Classes::Graphics::Slider::Slider& menuSlider() {
    return *std::static_pointer_cast<Classes::Graphics::Slider::Slider>(ctx().Slider);
}

// From a run that starts on the landing screen to `scene`, through the card on `page`.
inline void enterByCard(GameRun& run, int page, const std::string& card, const std::string& scene) {
    run.advance(500);
    ASSERT_TRUE(run.driver.tapObject("landing-play"));
    run.advance(600);
    ASSERT_EQ(run.current(), "Scenes.scene-main-menu");
    if (menuSlider().currentPage() != page) {
        run.tap(*menuSlider().dot(page));
        run.advance(700);
    }
    ASSERT_EQ(menuSlider().currentPage(), page);
    ASSERT_TRUE(run.driver.tapObject(card));
    run.advance(600);
    ASSERT_EQ(run.current(), scene);
}

// The game scene's completion dialog, or null.
inline Classes::Games::CompletedDialog::Dialog* completedDialog(GameRun& run) {
    auto* scene = run.gameScene();
    return scene ? dynamic_cast<Classes::Games::CompletedDialog::Dialog*>(scene->completedDialog()) : nullptr;
}

}  // namespace gametest
