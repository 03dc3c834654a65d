/*
 * Connects the belt to the pipes and keeps the score. A drop from the belt reaches onDropped(),
 * which either throws the dinosaur off or gives it to its pipe and lowers wanted_ at once; when it
 * has sunk, the pipe calls onInside(), which counts the arrival, speeds up the belt, tests for the
 * end and refreshes the counter. construct() must run before show(), since show() puts the first
 * dinosaur on the belt.
 */
#include "Classes/_____OLD___Games/SortColors/SortColors.hpp"

#include "Classes/Sound/SoundControl.hpp"
#include "Classes/Util/Collision.hpp"
#include "engine/Easing.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::old_games::SortColors {
namespace {

constexpr int kWantedEach = 5, kArrivalsASpeedUp = 3;
constexpr double kSecondSoundMs = 700, kThrowMs = 2000, kGameOverDelayMs = 2000;

int randomWhole(double lo, double hi) { return static_cast<int>(engine::rt().random().range(lo, hi)); }

}  // namespace

SortColors::SortColors(double screenW, double screenH) : LegacyGame("sort-colors"), W_(screenW), H_(screenH) {
    // A pause holds the belt, the count and the loop; the hops, sinks, throws and waits go on.
    pausing.tweens = PausedTweens::None;
    pausing.world = false;
    for (const char* colour : kColours) wanted_[colour] = kWantedEach;
}

void SortColors::construct() {
    chain_ = Sound::playLoop("chain-loop");
    fields_ = std::make_shared<Fields>();
    insert(fields_);
    fields_->construct(W_, H_);
    for (const auto& pipe : fields_->getPipes()) pipe->onInside = [this](Pipe& p) { onInside(p); };
    roll_ = std::make_shared<AnimalRoll>();
    insert(roll_);
    roll_->construct(W_, H_);
    // Placed after construct(), because the height is known only once the belt exists.
    roll_->y = H_ - roll_->contentBounds().height() + 50;
    roll_->onAnimalDropped = [this](BeltDino& dino) { onDropped(dino); };
}

void SortColors::show() {
    // Without this the belt would stay empty for its first 125 frames.
    roll_->roll();
    countTimer();
}

void SortColors::pause() {
    if (isPaused()) return;
    LegacyGame::pause();
    roll_->pause();
    stopChain();
}

void SortColors::resume() {
    // Resuming a running game would start a second loop and overwrite chain_, the only handle for
    // stopping the first.
    if (!isPaused()) return;
    LegacyGame::resume();
    roll_->resume();
    chain_ = Sound::playLoop("chain-loop");
}

void SortColors::destroy() {
    roll_->destroy();
    stopChain();
    LegacyGame::clean();
}

void SortColors::stopChain() {
    Sound::stopLoop(chain_);
    // An empty chain_ also tells shown() that no loop is playing.
    chain_.reset();
}

std::shared_ptr<Pipe> SortColors::targetFor(const BeltDino& dino) const {
    // Overlapping a pipe of another colour does not end the search; both the overlap and the
    // colour must fit.
    for (const auto& pipe : fields_->getPipes())
        if (Util::Collision::hasCollided(pipe.get(), &dino) && pipe->color == dino.color) return pipe;
    return nullptr;
}

void SortColors::onDropped(BeltDino& dino) {
    auto pipe = targetFor(dino);
    if (!pipe) {
        Sound::play("wrong-placed");
        return throwOff(dino);
    }
    Sound::play("right-placed");
    // Only the second sound waits; the dinosaur goes in and counts at the drop.
    Games::waitOn(std::static_pointer_cast<SortColors>(self()), kSecondSoundMs,
                  [](SortColors&) { Sound::play("right-dino-going-inside-pipe"); });
    pipe->putIn(dino.self());
    int& wanted = wanted_[dino.color];
    // The belt's order repeats, so a sixth dinosaur of a colour can come. Its pipe still takes it,
    // but the count stays at 0.
    if (wanted > 0) --wanted;
}

void SortColors::throwOff(BeltDino& dino) {
    // The target is a screen point, 150 below the lower edge, converted because the belt's group
    // is shifted.
    const engine::Vec2 to = dino.parent()->contentToLocal(randomWhole(-100, W_ + 100), H_ + 150);
    engine::TweenOptions o;
    o.time = kThrowMs;
    o.easing = engine::easing::outQuint;
    o.set("rotation", randomWhole(-60, 60)).set("x", to.x).set("y", to.y);
    // The raw pointer holds because the belt removes only unpicked dinosaurs from its list, and
    // this one stays picked.
    o.onComplete = [d = &dino] { d->removeSelf(); };
    engine::rt().tweens().to(dino.self(), o);
}

void SortColors::onInside(Pipe& pipe) {
    ++arrived_;
    // Arrivals of any colour count together: the third, sixth, ninth and so on each speed up the
    // belt until kMostSpeedUps is reached.
    if (arrived_ % kArrivalsASpeedUp == 0 && speedUps_ < kMostSpeedUps) {
        roll_->increaseSpeed();
        ++speedUps_;
    }
    bool allDone = true;
    for (const auto& [colour, wanted] : wanted_) allDone = allDone && wanted == 0;
    // wanted_ falls at the drop, so if the last two are sinking together, the first to arrive
    // already finds zeros. ending_ keeps the second from ending the game again.
    if (allDone && !ending_) endGame();
    // Shows drops still on their way too: two quick reds from 5 make the counter read 3 at the
    // first arrival.
    pipe.setNumber(wanted_[pipe.color]);
}

void SortColors::endGame() {
    ending_ = true;
    // Final, unlike pause(): a later resume() cannot set the belt moving again.
    roll_->destroy();
    stopCounting();
    // Taken before the wait, so the two seconds do not count against the player.
    const int stars = kStars.starsFor(seconds());
    Games::waitOn(std::static_pointer_cast<SortColors>(self()), kGameOverDelayMs,
                  [stars](SortColors& game) { game.sendGameOver(stars); });
}

View SortColors::shown() const {
    View v;
    for (const auto& dino : roll_->onBelt()) {
        // A picked dinosaur is still in the belt's list but no longer rides on it.
        if (dino->picked) continue;
        const engine::Vec2 c = dino->localToContent(0, 0);
        v.belt.push_back({dino->color, c.x, c.y});
    }
    for (const auto& pipe : fields_->getPipes()) {
        const engine::Bounds b = pipe->image->contentBounds();
        v.pipes.push_back({pipe->color, (b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2, pipe->countText->text()});
    }
    v.rolled = roll_->rolled();
    v.interval = roll_->interval();
    v.arrived = arrived_, v.speedUps = speedUps_;
    v.beltRunning = roll_->isRunning();
    v.loopPlaying = chain_.has_value();
    return v;
}

}  // namespace Classes::old_games::SortColors
