/*
 * Runs one round of the game. Construct sets up the world, then the scenery, the clock and hearts,
 * and the touch input, and only then throws the first fruit; each throw schedules the next. Fruits
 * report back through events: a fall takes a heart and a cut removes the fruit. The clock, the
 * hearts and the shared context all lead to endGame, which lets the first call through and stops
 * the chain of throws by a flag.
 */
#include "Classes/Games/FruitNinja/Ninja.hpp"

#include "AppContext.hpp"
#include "Assets/Images/Games/FruitNinja/FruitNinja.hpp"
#include "Classes/Games/TutorialHand.hpp"
#include "Classes/Graphics/Background.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "engine/Input.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"

namespace Classes::Games::FruitNinja {
namespace {

constexpr const char* kSoundFolder = "Assets/Images/Games/FruitNinja/Sounds/";
constexpr double kUnicornFromRight = 139, kUnicornFromBottom = 119.5;
constexpr double kThrowMinMs = 450, kThrowMaxMs = 3000;

}  // namespace

const std::vector<std::pair<std::string, std::string>>& ninjaEffects() {
    static const std::vector<std::pair<std::string, std::string>> effects = [] {
        std::vector<std::pair<std::string, std::string>> list;
        for (const char* name : {"throw", "splatter1", "miss1", "blade4"})
            list.emplace_back(name, std::string(kSoundFolder) + name + ".mp3");
        return list;
    }();
    return effects;
}

// The order matters: a throw needs the running world for its body, and the hearts must exist
// before a fruit can report a fall.
std::shared_ptr<Ninja> Ninja::construct() {
    Sound::prepare(ninjaEffects());
    auto game = std::make_shared<Ninja>();
    engine::placeNew(game, nullptr);
    engine::Physics& world = engine::physics(engine::rt());
    world.setGravity(0, kGravityY);
    world.start();
    const engine::ContentArea& area = engine::rt().content();
    game->buildScenery(area.width, area.height);
    game->buildClockAndHearts(area.height);
    game->listenToTheScreen();
    game->throwStep();
    game->showTutorial();
    return game;
}

// Insertion order is drawing order, so the background goes in first and the trail lies above the
// unicorn. Fruits are inserted later and so appear over all of these.
void Ninja::buildScenery(double W, double H) {
    background_ = Graphics::Background::construct("Assets/Images/Games/FruitNinja/Background.png");
    insert(background_);
    ctx().bg = background_;
    unicorn_ = Assets::Images::Games::FruitNinja::FruitNinja().image(this, "unicorn");
    unicorn_->anchorX = unicorn_->anchorY = 0.5;
    unicorn_->xScale = unicorn_->yScale = kUnicornScale;
    unicorn_->x = W - kUnicornFromRight;
    unicorn_->y = H - kUnicornFromBottom;
    walls_ = Walls::construct();
    insert(walls_);
    trail_ = FollowEffect::construct();
    insert(trail_);
}

void Ninja::buildClockAndHearts(double H) {
    clock_ = Common::Timer::construct(kSeconds);
    insert(clock_);
    clock_->x = 10;
    clock_->y = H - 1.5 * clock_->height();
    clock_->addEventListener("onTimerComplete", *this, [this](engine::Event&) {
        endGame();
        return true;
    });
    clock_->initialize();

    hearts_ = Common::Lives::construct(kHearts);
    insert(hearts_);
    hearts_->x = clock_->x + 0.75 * hearts_->width();
    hearts_->y = clock_->y + clock_->height() / 2;
    hearts_->addEventListener("onLivesLost", *this, [this](engine::Event&) {
        endGame();
        return true;
    });
}

void Ninja::listenToTheScreen() {
    screenListener_ = engine::rt().input().addScreenTouchListener(*this, [this](engine::TouchEvent& e) {
        onRuntimeTouch(e);
        return false;
    });
    // The context's callbacks hold the game weakly: they do not keep it alive, and once it is gone
    // they do nothing.
    const std::weak_ptr<Ninja> weak = selfAs<Ninja>();
    ctx().endGame = [weak] {
        if (auto g = weak.lock()) g->endGame();
    };
    ctx().onRuntimeTouch = [weak](engine::Event& e) {
        auto g = weak.lock();
        // This hook receives plain events, so those that are not touches are dropped here.
        auto* touch = dynamic_cast<engine::TouchEvent*>(&e);
        if (g && touch) g->onRuntimeTouch(*touch);
        return false;
    };
}

void Ninja::onRuntimeTouch(const engine::TouchEvent& e) {
    // The trail never hears "ended": its last point stays until the next stroke begins.
    if (e.phase == engine::TouchPhase::Began || e.phase == engine::TouchPhase::Moved) trail_->update(e);
}

// Each call throws one fruit and books the next call after a random wait, so there is never more
// than one throw pending. The wait goes through the game's own timer, which lets a pause hold it.
void Ninja::throwStep() {
    Sound::play("throw");
    auto fruit = Fruit::construct();
    insert(fruit);
    ++thrown_;
    fruit->addEventListener(kLiveDecreaseEvent, *this, [this](engine::Event&) {
        hearts_->decrease();
        return true;
    });
    // Dropping the fruit's listeners also drops its watch on the bottom wall, so a fruit that has
    // been cut can no longer cost a heart.
    fruit->addEventListener(kRemoveEvent, *this, [f = fruit.get()](engine::Event&) {
        f->removeAllEventListeners();
        f->removeSelf();
        return true;
    });
    fruit->toss();
    const double wait = static_cast<double>(engine::rt().random().range(kThrowMinMs, kThrowMaxMs));
    after(wait, [this] {
        // A throw already booked when the game ends is not cancelled; it wakes, sees the flag and
        // books no other.
        if (!stopped_) throwStep();
    });
}

// The clock running out, the last heart and the context can each call this. ended_ is set before
// the completion is sent, so a handler that calls back in returns at once and the result goes out
// a single time. Fruits still in the air are left alone.
void Ninja::endGame() {
    if (ended_) return;
    ended_ = true;
    const int stars = hearts_->getCurrentLives();
    stopped_ = true;
    sendCompletion(kGameEndEvent, stars);
    engine::rt().input().removeListener(screenListener_);
    screenListener_ = 0;
    clock_->clean();
}

// The clock is halted separately from what the base class holds, and resume mirrors this. The
// guard keeps a repeated pause from reaching the clock twice.
void Ninja::pause() {
    if (isPaused()) return;
    clock_->pause();
    GameObject::pause();
}

void Ninja::resume() {
    if (!isPaused()) return;
    clock_->resume();
    GameObject::resume();
}

void Ninja::clean() {
    // An id of 0 means the listener is already gone, as after endGame; otherwise a game left early
    // still has to give it up here.
    if (screenListener_) engine::rt().input().removeListener(screenListener_);
    screenListener_ = 0;
    GameObject::clean();
}

void Ninja::showTutorial() {
    if (!TutorialHand::decide(kTutorialKey)) return;
    const engine::ContentArea& area = engine::rt().content();
    auto hand = TutorialHand::make(this);
    // The coordinates are fractions of the content area, so the shown swipe scales with the
    // screen.
    TutorialHand::swipe(hand, 0.2 * area.width, 0.75 * area.height, 0.7 * area.width, {}, 0.25 * area.height);
}

}  // namespace Classes::Games::FruitNinja
