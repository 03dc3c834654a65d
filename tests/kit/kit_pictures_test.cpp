// Pictures of the dialogs and HUD widgets over a game background, drawn headless at two screens
// and written to build/screenshots/ for people to look at. A few pixels are checked: the
// backdrop darkens the game at the corners and leaves the panel bright.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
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
#include "engine/Image.hpp"
#include "kit/kit_sound.hpp"

namespace {

namespace fs = std::filesystem;

struct Brightness {
    double value = 0;  // mean of red, green and blue, 0..255
};

std::optional<Brightness> brightnessAt(const std::string& png, const engine::ContentArea& area, double x, double y) {
    SDL_Surface* raw = IMG_Load(png.c_str());
    if (!raw) return std::nullopt;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return std::nullopt;
    const int px = static_cast<int>(x * area.scale), py = static_cast<int>(y * area.scale);
    const auto* p = static_cast<const Uint8*>(s->pixels) + py * s->pitch + px * 4;
    const Brightness b{(p[0] + p[1] + p[2]) / 3.0};
    SDL_FreeSurface(s);
    return b;
}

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
            if (engine::imageSize(path)) {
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
    // Draws the stage as it is now into build/screenshots/<name>.png; gives the path.
    std::string shoot(const std::string& name) {
        const std::string path = folder() + "/" + name + ".png";
        EXPECT_TRUE(renderer_->renderOnce() && renderer_->screenshot(path)) << path;
        return path;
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
    const std::string bare = run.shoot("game-" + sizeText(size));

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
        const std::string path = run.shoot(shot.name + "-" + sizeText(size));
        if (shot.stars >= 0) {
            run.rt.advance(1600);
            run.shoot(shot.name + "-end-" + sizeText(size));
        }

        const auto before = brightnessAt(bare, area, 4, area.height - 4);
        const auto after = brightnessAt(path, area, 4, area.height - 4);
        ASSERT_TRUE(before && after);
        EXPECT_LT(after->value, before->value * 0.8) << shot.name << ": the corner is darkened";
        const engine::Bounds panel = dialog->panel->contentBounds();
        const double below = panel.yMin + (panel.yMax - panel.yMin) * 0.85;  // under the buttons
        const auto inside = brightnessAt(path, area, (panel.xMin + panel.xMax) / 2, below);
        ASSERT_TRUE(inside);
        EXPECT_GT(inside->value, 200) << shot.name << ": the panel stays bright";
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
