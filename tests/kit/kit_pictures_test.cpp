// Pictures of the dialogs and HUD widgets over a game background, drawn headless at two screens
// and written to build/screenshots/ for people to look at. What a broken picture would change
// is checked: the backdrop darkens the game at the corners and leaves the panel bright, each
// HUD widget paints most of its box over the background and no placeholder shows, the
// fireworks and confetti show where they fly, and the HUD texts paint only over the dark of
// their plate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "AppContext.hpp"
#include "Assets/SheetDescriptor.hpp"
#include "Classes/Common/Lives.hpp"
#include "Classes/Common/ProgressIndicator.hpp"
#include "Classes/Common/ProgressIndicatorVertical.hpp"
#include "Classes/Common/Scoretable.hpp"
#include "Classes/Common/Stars.hpp"
#include "Classes/Common/Timer.hpp"
#include "Classes/Games/CartoonFX.hpp"
#include "Classes/Games/CompletedDialog.hpp"
#include "Classes/Games/PauseDialog.hpp"
#include "Classes/Graphics/Background.hpp"
#include "Classes/utils.hpp"
#include "config.hpp"
#include "engine/Render.hpp"
#include "kit/kit_picture_run.hpp"

namespace {

using kittest::Frame;
using kittest::PictureRun;
using Size = std::pair<int, int>;

std::string sizeText(const Size& s) { return std::to_string(s.first) + "x" + std::to_string(s.second); }

class KitPicturesFixture : public ::testing::TestWithParam<Size> {};

TEST_P(KitPicturesFixture, DialogsOverAGame) {
    const Size size = GetParam();
    struct Shot {
        std::string name;
        int stars;  // -1: the pause dialog
    };
    const Shot shots[] = {{"pause", -1}, {"completed-0", 0}, {"completed-1", 1}, {"completed-2", 2}, {"completed-3", 3}};
    PictureRun run(size.first, size.second);
    ASSERT_TRUE(run.openRenderer()) << "no headless GL ES 3 context (Mesa llvmpipe is expected here)";
    run.drawGameBackground();
    const auto& area = run.rt.content();
    run.rt.advance(50);
    const Frame bare = run.shoot("game-" + sizeText(size));

    for (const Shot& shot : shots) {
        std::shared_ptr<Classes::Games::DialogParts::ModalDialog> dialog;
        if (shot.stars < 0) {
            auto d = Classes::Games::PauseDialog::construct();
            d->show();
            dialog = d;
        } else {
            auto d = Classes::Games::CompletedDialog::construct(shot.stars);
            d->show();
            dialog = d;
        }
        run.rt.advance(shot.stars < 0 ? 1200 : 1400);  // mid-confetti for the completion dialogs
        const Frame shown = run.shoot(shot.name + "-" + sizeText(size));
        if (shot.stars >= 0) {
            run.rt.advance(1600);
            run.shoot(shot.name + "-end-" + sizeText(size));
        }

        for (const engine::Vec2 corner : {engine::Vec2{4, area.height - 4}, engine::Vec2{area.width - 4, 4}})
            EXPECT_LT(shown.brightnessAt(area, corner.x, corner.y), bare.brightnessAt(area, corner.x, corner.y) * 0.8)
                << shot.name << ": the corners are darkened";
        const engine::Bounds panel = dialog->panel->contentBounds();
        const double below = panel.yMin + (panel.yMax - panel.yMin) * 0.85;  // under the buttons
        EXPECT_GT(shown.brightnessAt(area, (panel.xMin + panel.xMax) / 2, below), 200)
            << shot.name << ": the panel stays bright";
        dialog->removeSelf();
    }
}

// The HUD widgets, the end fireworks and confetti over a game: each widget paints most of its
// own box over the background, nothing draws the missing-picture placeholder, and the
// fireworks and the confetti change the picture where they fly.
TEST_P(KitPicturesFixture, HudWidgetsAndFireworks) {
    const Size size = GetParam();
    PictureRun run(size.first, size.second);
    ASSERT_TRUE(run.openRenderer()) << "no headless GL ES 3 context (Mesa llvmpipe is expected here)";
    run.drawGameBackground();
    const auto& area = run.rt.content();
    run.rt.advance(50);
    const Frame bare = run.shoot("hud-game-" + sizeText(size));
    auto game = engine::newGroup();

    auto lives = Classes::Common::Lives::construct(3);
    game->insert(lives);
    lives->x = 20;
    lives->y = 160;
    auto clock = Classes::Common::Timer::construct(80);
    game->insert(clock);
    clock->x = 200;
    clock->y = 145;
    clock->initialize();
    auto stars = Classes::Common::Stars::construct("5");
    game->insert(stars);
    stars->x = 300;
    stars->y = 145;
    stars->showStar(0.66);
    auto score = Classes::Common::Scoretable::construct();
    game->insert(score);
    score->x = 20;
    score->y = 200;
    score->update(42);
    auto bar = Classes::Common::ProgressIndicator::construct();
    game->insert(bar);
    bar->x = 40;
    bar->y = 280;
    bar->setIcon("bar-rain");
    bar->setPC(0.6);
    auto vertical = Classes::Common::ProgressIndicatorVertical::construct();
    game->insert(vertical);
    vertical->x = run.rt.content().width - 40;
    vertical->y = 320;
    vertical->setPC(0.4);

    lives->decrease();
    run.rt.advance(1500);
    const Frame widgets = run.shoot("hud-widgets-" + sizeText(size));
    const std::pair<const char*, engine::DisplayObject*> parts[] = {
        {"lives", lives.get()}, {"clock", clock.get()}, {"stars", stars.get()},
        {"score", score.get()}, {"bar", bar.get()},     {"vertical bar", vertical.get()},
    };
    for (const auto& [what, part] : parts) {
        const engine::Bounds box = part->contentBounds();
        EXPECT_GT(box.xMax - box.xMin, 8) << what;
        EXPECT_GT(box.yMax - box.yMin, 8) << what;
        EXPECT_GT(widgets.changedShare(bare, area, box), 0.3) << what << " paints over the background";
    }
    EXPECT_EQ(widgets.placeholderPixels(), 0) << "every picture was found";

    // What changes over 1500 ms without fireworks (the clock's digits) is the measure.
    const engine::Bounds screen{0, 0, area.width, area.height};
    run.rt.advance(1500);
    const Frame still = run.shoot("hud-still-" + sizeText(size));
    Classes::Games::CartoonFX::endFireworks(game, [] {});
    run.rt.advance(1500);
    const Frame fireworks = run.shoot("hud-" + sizeText(size));
    EXPECT_LT(still.changedShare(widgets, area, screen), 0.001);
    EXPECT_GT(fireworks.changedShare(still, area, screen), 0.005) << "the fireworks show";
    const engine::Bounds thrown{60, 450, 420, 650};
    game->insert(Classes::Games::CartoonFX::emitConfettiAround(thrown.xMin, thrown.xMax, thrown.yMin, thrown.yMax));
    run.rt.advance(500);
    const Frame confetti = run.shoot("hud-confetti-" + sizeText(size));
    EXPECT_GT(confetti.changedShare(fireworks, area, thrown), 0.02) << "the confetti shows";
    EXPECT_EQ(confetti.placeholderPixels(), 0);
}

// Both HUD texts on the "timer" plate, at their shortest and widest: wherever a text paints,
// the plate beneath is dark enough for white digits (at least 4.5 : 1), so no digit sits on a
// light part of the picture. The texts are first drawn alone over the black of an empty
// screen, which shows every pixel they paint; then the plates alone.
TEST_P(KitPicturesFixture, HudTextsPaintOnlyOverTheDarkOfTheirPlate) {
    const Size size = GetParam();
    PictureRun run(size.first, size.second);
    ASSERT_TRUE(run.openRenderer()) << "no headless GL ES 3 context (Mesa llvmpipe is expected here)";
    const auto& area = run.rt.content();

    struct Hud {
        std::string what;
        std::shared_ptr<engine::Group> widget;
        engine::DisplayObject* plate;
        engine::DisplayObject* text;
    };
    std::vector<Hud> huds;
    double y = 20;
    for (const double seconds : {80.0, 600.0}) {  // "01:20", "010:00"
        auto clock = Classes::Common::Timer::construct(seconds);
        clock->x = 20;
        clock->y = y;
        y += 80;
        huds.push_back({"the countdown " + clock->clockText()->mainText()->text(), clock, clock->plate(), clock->clockText()});
    }
    for (const char* value : {"0", "999"}) {
        auto score = Classes::Common::Scoretable::construct();
        score->x = 20;
        score->y = y;
        y += 80;
        score->update(value);
        engine::DisplayObject* plate = nullptr;
        for (const auto& child : score->children())
            if (child.get() != score->score()) plate = child.get();
        ASSERT_NE(plate, nullptr);
        huds.push_back({std::string("the score ") + value, score, plate, score->score()});
    }
    run.rt.advance(600);  // the score's pulse is over

    for (const Hud& hud : huds) hud.plate->isVisible = false;
    const Frame texts = run.shoot("hud-texts-" + sizeText(size));
    for (const Hud& hud : huds) {
        hud.plate->isVisible = true;
        hud.text->isVisible = false;
    }
    const Frame plates = run.shoot("hud-plates-" + sizeText(size));

    for (const Hud& hud : huds) {
        const engine::Bounds box = hud.text->contentBounds();
        const int x0 = std::max(0, static_cast<int>(box.xMin * area.scale));
        const int x1 = std::min(size.first - 1, static_cast<int>(box.xMax * area.scale));
        const int y0 = std::max(0, static_cast<int>(box.yMin * area.scale));
        const int y1 = std::min(size.second - 1, static_cast<int>(box.yMax * area.scale));
        int painted = 0;
        double worst = 21;
        for (int py = y0; py <= y1; ++py)
            for (int px = x0; px <= x1; ++px)
                if (texts.brightnessAtPixel(px, py) > 40) {
                    ++painted;
                    worst = std::min(worst, plates.contrastWithWhiteAt(px, py));
                }
        EXPECT_GT(painted, 40) << hud.what << ": the text shows";
        EXPECT_GE(worst, 4.5) << hud.what << ": the plate is dark under every painted pixel";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, KitPicturesFixture, ::testing::Values(Size{540, 960}, Size{768, 1024}),
                         [](const auto& info) { return sizeText(info.param); });

}  // namespace
