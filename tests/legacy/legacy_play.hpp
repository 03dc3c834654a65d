#pragma once
// A run of the app that enters an older game's scene by its name from the main menu, as the
// tours do, and the steps its tests share: the game of the scene, a panel's section chosen once
// its buttons have risen, and the check that a scene left by the back key twice leaves nothing
// running and the menu answers the next tap.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AppContext.hpp"
#include "Classes/_____OLD___Games/PanelParts.hpp"
#include "Scenes/Games/___OLD/LegacyScene.hpp"
#include "engine/Tween.hpp"
#include "games/game_fixture.hpp"

namespace legacytest {

inline constexpr const char* kMenu = "Scenes.scene-main-menu";

class LegacyPlay {
public:
    explicit LegacyPlay(std::string sceneName, std::uint64_t seed = 5)
        : run(gametest::Screen{}, gametest::GameRun::defaultPrefs(), seed), scene_(std::move(sceneName)) {
        run.enter(scene_);
    }

    Scenes::Games::old::LegacyScene* scene() {
        return dynamic_cast<Scenes::Games::old::LegacyScene*>(run.rt.scenes().currentScene());
    }
    template <class Game>
    Game* game() {
        auto* s = scene();
        return s ? dynamic_cast<Game*>(s->game()) : nullptr;
    }
    const std::string& sceneName() const { return scene_; }

    // Waits for the panel's buttons to rise and taps the one of `section`.
    void choose(Classes::old_games::PanelParts::Panel* panel, const std::string& section) {
        ASSERT_NE(panel, nullptr);
        run.advance(3000);
        ASSERT_NE(panel->button(section), nullptr) << section;
        run.tap(*panel->button(section));
        run.advance(1500);
    }

    // Back opens the pause panel, back again goes home: the game is gone (and with it every
    // listener it owned), no wait's blocker stays, no tween of `tag` runs, and a tap on a card
    // of the menu starts that card's game.
    void leaveByBackTwiceAndExpectNothingLeft(const std::string& tag) {
        ASSERT_NE(scene(), nullptr);
        const std::weak_ptr<engine::DisplayObject> left = scene()->game()->self();
        run.driver.back();
        run.advance(100);
        run.driver.back();
        run.advance(1500);
        ASSERT_EQ(run.current(), kMenu);
        EXPECT_TRUE(left.expired() || left.lock()->isRemoved()) << "the game outlived its scene";
        EXPECT_TRUE(ctx().global_overlays.empty()) << "a wait's blocker outlived the scene";
        const std::size_t tweens = run.rt.tweens().count();
        run.rt.tweens().cancelTag(tag);
        EXPECT_EQ(run.rt.tweens().count(), tweens) << "a tween of the game outlived it";
        EXPECT_TRUE(run.driver.tapObject("card-candy"));
        run.advance(1500);
        EXPECT_EQ(run.current(), "Scenes.Games.CandyCatch") << "the menu took the tap";
    }

    gametest::GameRun run;

private:
    std::string scene_;
};

}  // namespace legacytest
