// Pictures of the dialogs and HUD widgets over a game background, drawn headless at two screens
// and written to build/screenshots/ for people to look at. A few pixels are checked: the
// backdrop darkens the game at the corners and leaves the panel bright.
#include <gtest/gtest.h>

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
#include "kit/kit_sound.hpp"

namespace {

namespace fs = std::filesystem;

// A picture as drawn: RGBA rows, top row first.
struct Frame {
    std::vector<std::uint8_t> rgba;
    int width = 0;
    // Mean of red, green and blue (0..255) at a point given in content units.
    double brightnessAt(const engine::ContentArea& area, double x, double y) const {
        const auto px = static_cast<std::size_t>(x * area.scale), py = static_cast<std::size_t>(y * area.scale);
        const std::uint8_t* p = &rgba[(py * static_cast<std::size_t>(width) + px) * 4];
        return (p[0] + p[1] + p[2]) / 3.0;
    }
};

// One run of the kit as the app sets it up on a screen of that pixel size.
class PictureRun {
public:
    PictureRun(int w, int h) : rt(config(w, h)) {
        resetCtx(rt);
        runConfiguration(rt);
        engine::setDefaultAnchor(0, 0);
        Assets::resetDescriptors();
        ctx().utils = std::make_shared<Classes::utils>(rt.system());
        sound = std::make_unique<kittest::KitSound>(rt);
    }
    ~PictureRun() {
        if (renderer_) renderer_->shutdown();
        renderer_.reset();
        sound.reset();
        clearCtx();
        Assets::resetDescriptors();
        engine::setDefaultAnchor(anchor_.x, anchor_.y);
    }
    static std::string folder() {
        const fs::path f = fs::path(SYSTEM_TEST_DIR) / ".." / "build" / "screenshots";
        fs::create_directories(f);
        return fs::weakly_canonical(f).string();
    }
    // A game background where the game scenes draw theirs.
    void drawGameBackground() {
        for (const char* path : {"Assets/Images/Games/CandyCatch/Background.png", "Assets/Images/MainMenu/background.png"}) {
            if (Classes::utils::fileExists(path)) {
                Classes::Graphics::Background::construct(path);
                return;
            }
        }
    }

    // A headless renderer that draws only when asked, so that the frames between pictures cost
    // nothing; false when there is no GL here.
    bool openRenderer() {
        engine::RendererOptions o;
        o.pixelWidth = rt.system().pixelWidth;
        o.pixelHeight = rt.system().pixelHeight;
        o.headless = true;
        renderer_ = engine::Renderer::create(rt, o);
        return renderer_ != nullptr;
    }
    // Draws the stage as it is now into build/screenshots/<name>.png; gives what was drawn.
    Frame shoot(const std::string& name) {
        const std::string path = folder() + "/" + name + ".png";
        EXPECT_TRUE(renderer_->renderOnce() && renderer_->screenshot(path)) << path;
        return {renderer_->readPixels(), rt.system().pixelWidth};
    }

    engine::Runtime rt;
    std::unique_ptr<kittest::KitSound> sound;

private:
    std::unique_ptr<engine::Renderer> renderer_;
    static engine::RuntimeConfig config(int w, int h) {
        engine::RuntimeConfig c;
        c.pixelWidth = w;
        c.pixelHeight = h;
        c.seed = 5;
        return c;
    }
    engine::Vec2 anchor_ = engine::defaultAnchor();
};

using Size = std::pair<int, int>;

std::string sizeText(const Size& s) { return std::to_string(s.first) + "x" + std::to_string(s.second); }

class KitPictures : public ::testing::TestWithParam<Size> {};

TEST_P(KitPictures, DialogsOverAGame) {
    const Size size = GetParam();
    struct Shot {
        std::string name;
        int stars;  // -1: the pause dialog
    };
    const Shot shots[] = {{"pause", -1}, {"completed-0", 0}, {"completed-1", 1}, {"completed-2", 2}, {"completed-3", 3}};
    PictureRun run(size.first, size.second);
    if (!run.openRenderer()) GTEST_SKIP() << "no GL here";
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

TEST_P(KitPictures, HudWidgetsAndFireworks) {
    const Size size = GetParam();
    PictureRun run(size.first, size.second);
    if (!run.openRenderer()) GTEST_SKIP() << "no GL here";
    run.drawGameBackground();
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
    Classes::Games::CartoonFX::endFireworks(game, [] {});
    run.rt.advance(1500);
    run.shoot("hud-" + sizeText(size));
    game->insert(Classes::Games::CartoonFX::emitConfettiAround(60, 420, 450, 650));
    run.rt.advance(500);
    run.shoot("hud-confetti-" + sizeText(size));
}

INSTANTIATE_TEST_SUITE_P(Screens, KitPictures, ::testing::Values(Size{540, 960}, Size{768, 1024}),
                         [](const auto& info) { return sizeText(info.param); });

}  // namespace
