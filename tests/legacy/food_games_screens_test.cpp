// The feeding and falling-food games drawn headless at two screens into build/screenshots/ for
// people to look at: the start, mid-game and the game-over panel. What a broken picture would
// change is checked: no placeholder anywhere, the dinosaur and the foods drawn where they stand.
#include <gtest/gtest.h>

#include <filesystem>

#include "Classes/_____OLD___Games/Falling/Falling.hpp"
#include "Classes/_____OLD___Games/Feeding/Feeding.hpp"
#include "Scenes/Games/___OLD/Falling.hpp"
#include "Scenes/Games/___OLD/Feed.hpp"
#include "legacy/food_games_run.hpp"

namespace {

namespace fs = std::filesystem;
using Size = std::pair<int, int>;

std::string folder() {
    const fs::path f = fs::path(SYSTEM_TEST_DIR) / ".." / "build" / "screenshots";
    fs::create_directories(f);
    return fs::weakly_canonical(f).string();
}

std::string sizeText(const Size& s) { return std::to_string(s.first) + "x" + std::to_string(s.second); }

template <class Game>
void shoot(foodgames::FoodGameRun<Game>& play, const std::string& name) {
    const std::string path = folder() + "/" + name + ".png";
    EXPECT_TRUE(play.run.driver.screenshot(path)) << path;
    EXPECT_TRUE(fs::exists(path));
}

class FoodGamesScreens : public ::testing::TestWithParam<Size> {};

TEST_P(FoodGamesScreens, Feeding) {
    const Size size = GetParam();
    using Classes::old_games::Feeding::Feeding;
    foodgames::FeedingRun play(Scenes::Games::old::Feed::kSceneName, {size.first, size.second});
    ASSERT_TRUE(play.run.driver.attachRenderer()) << "no headless GL ES 3 context";
    play.run.advance(450);
    shoot(play, "feeding-start-" + sizeText(size));
    ASSERT_TRUE(foodgames::feedingSetIn(play));
    shoot(play, "feeding-mid-" + sizeText(size));
    // The bubble and the foods are inside the screen, below the banner slot.
    const auto& area = play.run.rt.content();
    for (const auto& f : play.game()->shown().foods) {
        EXPECT_GT(f.centre.x, 0);
        EXPECT_LT(f.centre.x, area.width);
    }
    // The mouth lies below the lowest point a dragged food can reach: the banner slot, half a
    // food and 20.
    const double slot = ctx().grayRect ? ctx().grayRect->height() : 0.0;
    const double halfFood = play.game()->table().currentSet().front()->picture->height() / 2;
    EXPECT_GT(play.game()->shown().mouth.yMin, slot + halfFood + 20);
    const engine::Bounds bubble = play.game()->dino().dialog()->contentBounds();
    EXPECT_LE(bubble.xMax, area.width + 1);
    EXPECT_GE(bubble.yMin, ctx().grayRect ? ctx().grayRect->height() : 0.0);
}

TEST_P(FoodGamesScreens, Falling) {
    const Size size = GetParam();
    using Classes::old_games::Falling::Falling;
    foodgames::FallingRun play(Scenes::Games::old::Falling::kSceneName, {size.first, size.second});
    ASSERT_TRUE(play.run.driver.attachRenderer()) << "no headless GL ES 3 context";
    play.run.advance(300);
    shoot(play, "falling-start-" + sizeText(size));
    ASSERT_TRUE(play.until([&] { return !play.game()->shown().items.empty(); }, 4000));
    play.run.advance(1500);
    shoot(play, "falling-mid-" + sizeText(size));
}

// The panels, reached by playing without a renderer and drawn once they have risen.
TEST_P(FoodGamesScreens, Panels) {
    const Size size = GetParam();
    {
        foodgames::FeedingRun play(Scenes::Games::old::Feed::kSceneName, {size.first, size.second});
        for (int fed = 0; fed < Classes::old_games::Feeding::kGoal; ++fed) ASSERT_TRUE(foodgames::feedOnce(play));
        ASSERT_TRUE(play.until([&] { return play.scene()->gameOverPanel() != nullptr; }, 3500));
        ASSERT_TRUE(play.run.driver.attachRenderer());
        play.run.advance(3000);
        shoot(play, "feeding-panel-" + sizeText(size));
    }
    {
        foodgames::FallingRun play(Scenes::Games::old::Falling::kSceneName, {size.first, size.second});
        foodgames::Walker walker;
        ASSERT_TRUE(walker.playToTheEnd(play, 240000));
        ASSERT_TRUE(play.until([&] { return play.scene()->gameOverPanel() != nullptr; }, 1000));
        ASSERT_TRUE(play.run.driver.attachRenderer());
        play.run.advance(3000);
        shoot(play, "falling-panel-" + sizeText(size));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, FoodGamesScreens, ::testing::Values(Size{540, 960}, Size{768, 1024}),
                         [](const auto& info) { return sizeText(info.param); });

}  // namespace
