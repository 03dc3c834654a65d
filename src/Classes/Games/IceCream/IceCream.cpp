/*
 * Runs the ice-cream game from its first wave to its completion event. waveStep schedules the
 * items, and each one is added hidden, popped in after a delay and sent gliding to the bowl. It
 * then leaves play through onSwiped or onLanded, which either count a scoop down from `needed_` or
 * cost a heart. Running out of hearts calls lose, and a wave that begins with nothing left to
 * collect calls win; `ending_` lets only the first of them take effect. The timing runs through
 * the game's own waits, so it holds during a pause and stops once the game is cleaned.
 */
#include "Classes/Games/IceCream/IceCream.hpp"

#include "Classes/Games/CartoonFX.hpp"
#include "Classes/Graphics/Background.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/utils.hpp"
#include "engine/Input.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::IceCream {
namespace {

constexpr const char* kSoundFolder = "Assets/Images/Games/IceCream/Sounds/";
constexpr const char* kBackground = "Assets/Images/Games/IceCream/Background.png";
constexpr double kHeartsX = 15, kRowRise = 1.5, kItemTop = 0.25, kBowlRise = 0.6, kTargetAboveBowl = 10;
constexpr int kWinStars = 3, kLossStars = 1;

}  // namespace

const std::vector<std::pair<std::string, std::string>>& iceCreamEffects() {
    static const auto effects = Sound::effectsIn(kSoundFolder, {{"pop", "pop.mp3"}, {"fall", "fall.mp3"},
                                                                {"swipe", "swipe.mp3"}, {"no", "no.mp3"},
                                                                {"heart", "heart.mp3"}, {"yay", "yes1.mp3"},
                                                                {"aplauz", "aplauz.mp3"}});
    return effects;
}

IceCream::IceCream() : GameObject() {
    // The game's waits are untagged, so that freezing the items ("food") leaves them running.
    pausing = {.tweens = PausedTweens::All, .world = false};
}

std::shared_ptr<IceCream> IceCream::construct() {
    Sound::prepare(iceCreamEffects());
    auto game = std::make_shared<IceCream>();
    engine::placeNew(game, nullptr);
    game->build();
    game->waveStep();
    return game;
}

void IceCream::build() {
    const double H = engine::rt().content().height, centreX = engine::rt().content().declaredWidth / 2;
    insert(Graphics::Background::construct(kBackground));

    elements_ = BackgroundElements::construct();
    insert(elements_);
    elements_->y = H - 0.25 * elements_->height();

    bowl_ = Bowl::construct();
    insert(bowl_);
    bowl_->x = centreX - bowl_->width() / 2;
    bowl_->y = elements_->y - kBowlRise * bowl_->height();
    bowl_->addEventListener(kFoodInBowlCompletedEvent, *this, [this](engine::Event&) {
        Sound::play("yay");
        elements_->playYes();
        return true;
    });

    hearts_ = Common::Lives::construct(kHearts);
    insert(hearts_);
    hearts_->x = kHeartsX;
    hearts_->y = H - kRowRise * hearts_->height();
    hearts_->addEventListener("onLivesLost", *this, [this](engine::Event&) {
        lose();
        return true;
    });
}

// Schedules a whole wave at once, item i coming kItemEveryMs * i from now. The waits run later, so
// `needed_` cannot change inside the loop: a wave is scheduled in full or not at all. The last
// needed scoop therefore does not end the game by itself; the win comes when the next wave step
// finds `needed_` at zero or below.
void IceCream::waveStep() {
    for (int i = 1; i <= kWaveItems; ++i) {
        if (needed_ > 0 && !finished_)
            after(kItemEveryMs * i, [this] { addFood(); });
        else
            finished_ = true;
    }
    if (ending_ == Ending::Loss) return;  // a lost game adds no items
    if (finished_)
        win();
    else
        after(kWaveDelayMs + kWaveRestMs, [this] { waveStep(); });
}

void IceCream::addFood() {
    if (isPaused()) return;
    // The position counts from 1, so each pass through the kinds gets a fresh order. The list must
    // hold at least kWaveItems entries.
    if (position_ == 1) utils::tableShuffle(waveKinds_);
    auto item = Food::construct(waveKinds_[position_ - 1]);
    // The last position, kWaveItems, wraps to 1 and not to 0.
    position_ = position_ % kWaveItems + 1;
    insert(item);
    item->x = engine::rt().content().declaredWidth / 2;
    item->y = kItemTop * engine::rt().content().height;
    item->setAlpha(0);
    listenToTouches(item);
    moveFood(item);
}

void IceCream::moveFood(const std::shared_ptr<Food>& item) {
    after(kPopDelayMs, [this, i = item.get()] {
        // An item swiped away during the delay has stopped going, and must neither pop in nor
        // glide back.
        if (i->isRemoved() || !i->isGoing()) return;
        // The target is the bowl's middle, 10 above its y: a bowl at (300, 500) that is 200 wide
        // gives (400, 490).
        i->showFood(bowl_->x + bowl_->width() / 2, bowl_->y - kTargetAboveBowl);
        i->addEventListener(kFoodInBowlEvent, *this, [this, i](engine::Event&) {
            onLanded(std::static_pointer_cast<Food>(i->self()));
            return true;
        });
    });
}

void IceCream::listenToTouches(const std::shared_ptr<Food>& item) {
    // Not consumed: every touch on a listening item sounds, and only one begun on it throws it.
    engine::addTouchListener(*item, *this, [this, i = item.get()](engine::TouchEvent& e) {
        if (!i->isGoing()) return false;
        Sound::play("swipe");
        if (e.phase == engine::TouchPhase::Began) onSwiped(std::static_pointer_cast<Food>(i->self()));
        return false;
    });
}

void IceCream::onSwiped(const std::shared_ptr<Food>& item) {
    // The cancel comes first: it ends the glide, which would otherwise pull against the throw and
    // report a landing. Placed after throwFood it would take the throw away too.
    engine::rt().tweens().cancel(item.get());
    item->stopGoing();
    // Only a swiped scoop costs a heart; swiping away something that is no food is the right move
    // and costs nothing.
    if (item->type == kGood) {
        elements_->playNo();
        Sound::play("no");
        loseHeart();
    }
    throwFood(item);
    item->toFront();
}

void IceCream::onLanded(const std::shared_ptr<Food>& item) {
    item->stopGoing();
    if (item->type == kBad) {
        elements_->playNo();
        Sound::play("no");
        // The heart goes when the shake ends, not at the landing, and the throw waits for it too
        // so that the two movements do not overlap. The captured pointer keeps the item alive
        // until then.
        utils::moveShakeItFast(item, [this, item] {
            Sound::play("heart");
            hearts_->decrease();
            throwFood(item);
        });
        return;
    }
    // Counted whether or not the bowl still has a free place for the scoop.
    --needed_;
    bowl_->addFood(item);
}

void IceCream::loseHeart() {
    hearts_->decrease();
    after(kHeartSoundMs, [] { Sound::play("heart"); });
}

void IceCream::win() {
    // The first ending stands: a heart lost during the fireworks starts no loss.
    if (ending_ != Ending::None) return;
    ending_ = Ending::Win;
    Sound::play("aplauz");
    // The end call's wait belongs to the game: once the scene has hidden it, it does nothing.
    CartoonFX::endFireworks(std::static_pointer_cast<engine::Group>(self()), [this] {
        // Paused before the event goes out, so listeners find a game that already stands still.
        pause();
        sendCompletion(kGameEndEvent, kWinStars);
    });
}

void IceCream::lose() {
    if (ending_ != Ending::None) return;
    ending_ = Ending::Loss;
    finished_ = true;
    // Freezes the glides and throws under way by their tag. A full pause here would also hold the
    // wait below, and the completion event would never be sent.
    engine::rt().tweens().pauseTag(kFoodTag);
    after(kLossEndMs, [this] {
        pause();
        sendCompletion(kGameEndEvent, kLossStars);
    });
}

std::vector<std::shared_ptr<Food>> IceCream::itemsInPlay() const {
    std::vector<std::shared_ptr<Food>> items;
    // Children are numbered from 1. The cast passes over the background, bowl and hearts, and the
    // flag passes over items that are landing or being thrown.
    for (int i = 1; i <= numChildren(); ++i)
        if (auto item = std::dynamic_pointer_cast<Food>(child(i)); item && item->isGoing()) items.push_back(item);
    return items;
}

}  // namespace Classes::Games::IceCream
