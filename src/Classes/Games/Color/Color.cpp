/*
 * Runs the game from its first grid to the end of the clock. Each solved grid raises the level,
 * saves it and, after a short wait, gives way to a new grid of that level. The clock runs across
 * all grids; when it ends, the level reached is turned into stars and the level goes back to 1.
 * The clock is made once by construct, while the grid is replaced each time.
 */
#include "Classes/Games/Color/Color.hpp"

#include <algorithm>

#include "AppContext.hpp"
#include "Classes/Games/TutorialHand.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/Util/Overlay.hpp"
#include "engine/Runtime.hpp"

namespace Classes::Games::Color {
namespace {

constexpr const char* kSoundFolder = "Assets/Images/Games/Color/Sounds/";
constexpr double kClockX = 10, kClockRise = 1.5;

void saveStep(int level) { ctx().preference->save({{kStepKey, level}}); }

}  // namespace

// Built on the first call and kept, so the returned reference stays valid. The keys are the names
// given to Sound::play; "yes1" to "yes3" match the random number drawn in onGridCompleted.
const std::vector<std::pair<std::string, std::string>>& colorEffects() {
    static const auto effects = Sound::effectsIn(kSoundFolder, {{"star", "star.mp3"}, {"splash", "splatter.mp3"},
                                                                {"yes1", "yes1.mp3"}, {"yes2", "yes2.mp3"},
                                                                {"yes3", "yes3.mp3"}, {"yay", "yay.mp3"},
                                                                {"aplauz", "aplauz.mp3"}});
    return effects;
}

// Shapes are rows by columns, and those of one level hold the same number of cells, from 2 at
// level 1 to 20 at level 11. Keep one entry for each level up to kLastLevel, and at least two
// cells a shape, since makeGrid colours the first two.
const std::vector<std::vector<Shape>>& Color::levels() {
    static const std::vector<std::vector<Shape>> table = {
        {{1, 2}, {2, 1}}, {{1, 3}, {3, 1}}, {{4, 1}, {1, 4}, {2, 2}}, {{1, 5}, {5, 1}},
        {{2, 3}, {3, 2}}, {{2, 4}, {4, 2}}, {{3, 3}, {3, 3}},         {{2, 5}, {5, 2}},
        {{3, 4}, {4, 3}}, {{4, 4}},         {{5, 4}, {4, 5}},
    };
    return table;
}

// Goes by the level being played, not the last one solved: ten solved grids bring level 11 and
// three stars.
int Color::starsFor(int level) {
    if (level >= kLastLevel) return 3;
    if (level >= 6) return 2;
    return 1;
}

Color::Color() : GameObject("Color") {
    // The pause holds the clock alone (below); nothing of the tween service nor the world.
    pausing = {.tweens = PausedTweens::None, .world = false};
}

std::shared_ptr<Color> Color::construct() {
    Sound::prepare(colorEffects());
    auto game = std::make_shared<Color>();
    engine::placeNew(game, nullptr);
    game->buildGrid();
    // Only this first grid can get the tutorial hand; later ones come straight from buildGrid.
    if (TutorialHand::decide(kTutorialKey)) game->grid_->showSefte();

    game->clock_ = Common::Timer::construct(kSeconds);
    game->insert(game->clock_);
    game->clock_->x = kClockX;
    game->clock_->y = engine::rt().content().height - kClockRise * game->clock_->height();
    // The listener is in place before initialize. It captures a plain pointer, because a shared
    // one would tie game and clock in an ownership cycle.
    game->clock_->addEventListener("onTimerComplete", *game, [g = game.get()](engine::Event&) {
        g->onClockEnd();
        return true;
    });
    game->clock_->initialize();
    return game;
}

void Color::buildGrid() {
    const std::vector<Shape>& shapes = levels()[level_ - 1];
    // The random number counts from 1, hence the second subtraction: of the three shapes of level
    // 3, a 2 picks {1, 4}.
    const Shape& shape = shapes[engine::rt().random().range(1, static_cast<double>(shapes.size())) - 1];
    grid_ = Grid::construct(shape.rows, shape.columns);
    insert(grid_);
    grid_->addEventListener(kGridCompletedEvent, *this, [this](engine::Event&) {
        onGridCompleted();
        return true;
    });
    grid_->show();
    Sound::play("star");
}

void Color::onGridCompleted() {
    // The level stays at 11 once there, so further grids keep coming from the last entry.
    level_ = std::min(level_ + 1, kLastLevel);
    Sound::play("yes" + std::to_string(engine::rt().random().range(1, 3)));
    saveStep(level_);
    grid_->hide(kNextGridMs);
    // The game owns the wait: once its scene has hidden it (marked cleaned) or it has gone, no
    // grid is built. The wait blocks no input; taps meanwhile find the clicks disabled.
    Util::Overlay::overlayAndWait(
        kNextGridMs,
        [this, solved = grid_] {
            // The captured pointer names the solved grid, which must go before buildGrid puts a
            // new one in grid_.
            solved->removeSelf();
            buildGrid();
        },
        true, self());
}

void Color::onClockEnd() {
    // The stars are worked out before the level is reset, or they would be 1 every time.
    const int stars = starsFor(level_);
    level_ = 1;
    saveStep(1);
    sendCompletion(kGameEndEvent, stars);
}

void Color::pause() {
    GameObject::pause();
    clock_->pause();
}

void Color::resume() {
    GameObject::resume();
    clock_->resume();
}

}  // namespace Classes::Games::Color
