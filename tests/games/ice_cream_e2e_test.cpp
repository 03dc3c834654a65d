// The ice cream played from the menu by touches alone, with a fixed seed and no tutorial hands:
// the card, every thing that is no food thrown by a touch begun on it, three stars; then Replay
// with no input at all, one star, and Home back to the menu on the card's page.
#include <gtest/gtest.h>

#include "AppContext.hpp"
#include "Classes/Games/CompletedDialog.hpp"
#include "Classes/Games/IceCream/IceCream.hpp"
#include "Classes/Graphics/Slider.hpp"
#include "Scenes/Games/IceCream.hpp"
#include "games/game_fixture.hpp"

namespace {

using Classes::Games::IceCream::Food;
using Classes::Games::IceCream::IceCream;
constexpr const char* kMenu = "Scenes.scene-main-menu";
constexpr const char* kScene = Scenes::Games::IceCream::kSceneName;

class IceCreamRunFixture : public ::testing::Test {
protected:
    IceCreamRunFixture() : run({}, {{"sefteicecream", "false"}, {"seftecandy", "false"}, {"sefte", "false"}}, 11, false) {
        Food::resetFrameOrders();
    }

    IceCream* game() {
        auto* scene = run.gameScene();
        return scene ? dynamic_cast<IceCream*>(scene->game()) : nullptr;
    }
    Classes::Graphics::Slider::Slider& slider() { return *std::static_pointer_cast<Classes::Graphics::Slider::Slider>(ctx().Slider); }
    Classes::Games::CompletedDialog::Dialog* completed() {
        auto* scene = run.gameScene();
        return scene ? dynamic_cast<Classes::Games::CompletedDialog::Dialog*>(scene->completedDialog()) : nullptr;
    }
    // Plays until the completion dialog opens; `throwOthers`: each thing that is no food is
    // touched once it has popped in.
    void playToTheEnd(bool throwOthers) {
        for (int frame = 0; frame < 60 * 60 && !completed(); ++frame) {
            if (throwOthers)
                for (auto& item : game()->itemsInPlay())
                    if (item->type == Classes::Games::IceCream::kBad && item->alpha() > 0 &&
                        item->picture()->xScale >= Food::kPictureScale) {
                        const engine::Bounds b = item->contentBounds();
                        run.driver.press((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
                        run.driver.release((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
                    }
            run.advance(50);
        }
        ASSERT_NE(completed(), nullptr) << "the game should have ended";
        run.advance(3000);  // the dialog's buttons rise
    }

    gametest::GameRun run;
};

TEST_F(IceCreamRunFixture, PlayedWellItGivesThreeStarsAndReplayedWithoutInputOne) {
    ASSERT_TRUE(run.landingToCard("card-icecream"));
    ASSERT_EQ(run.current(), kScene);

    playToTheEnd(true);
    EXPECT_EQ(completed()->stars(), 3);
    EXPECT_EQ(game()->hearts()->getCurrentLives(), 3);
    EXPECT_EQ(run.plays("aplauz.mp3"), 1);

    const auto first = game()->self();
    run.tap(*completed()->replay);
    run.advance(1000);
    ASSERT_EQ(run.current(), kScene);
    ASSERT_NE(game(), first.get());
    playToTheEnd(false);
    EXPECT_EQ(completed()->stars(), 1);
    EXPECT_EQ(game()->ending(), IceCream::Ending::Loss);

    run.tap(*completed()->home);
    run.advance(600);
    EXPECT_EQ(run.current(), kMenu);
    EXPECT_EQ(slider().currentPage(), 1);
}

}  // namespace
