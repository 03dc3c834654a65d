#pragma once
// The fruit slicing: fruits are thrown up from the bottom edge every 450 to 3000 ms and the child
// swipes across them; a touched fruit is cut 200 ms later, and one that falls back below the
// screen costs one of three hearts. The game ends when its 80-second clock runs out or the last
// heart is lost, with the hearts left as stars (at least 1). A pause holds the clock, the throw
// wait (tag "Ninja") and the world; the cuts and the fades go on.
#include <memory>

#include "Classes/Common/Lives.hpp"
#include "Classes/Common/Timer.hpp"
#include "Classes/Games/FruitNinja/FollowEffect.hpp"
#include "Classes/Games/FruitNinja/Fruit.hpp"
#include "Classes/Games/FruitNinja/Walls.hpp"
#include "Classes/Games/GameObject.hpp"

namespace Classes::Games::FruitNinja {

inline constexpr const char* kGameEndEvent = "onGameEnd";
inline constexpr const char* kNinjaTag = "Ninja";
inline constexpr const char* kTutorialKey = "sefteninja";

class Ninja : public GameObject {
public:
    static constexpr double kSeconds = 80;
    static constexpr int kHearts = 3;
    static constexpr double kGravityY = 5;
    static constexpr double kUnicornScale = 1.25;

    // Registers the effects, starts the world and builds the game; the first fruit flies at once.
    static std::shared_ptr<Ninja> construct();

    Ninja() : GameObject(kNinjaTag) {}

    void pause() override;
    void resume() override;
    void clean() override;
    // Ends the game once: the hearts left as stars, no more throws, no more trail.
    void endGame();

    bool isEnded() const { return ended_; }
    bool isStopped() const { return stopped_; }
    int thrown() const { return thrown_; }
    Common::Lives::HeartRow* hearts() const { return hearts_.get(); }
    Common::Timer::Countdown* clock() const { return clock_.get(); }
    FollowEffect* trail() const { return trail_.get(); }
    Walls* walls() const { return walls_.get(); }
    engine::DisplayObject* unicorn() const { return unicorn_.get(); }

private:
    void buildScenery(double W, double H);
    void buildClockAndHearts(double H);
    void listenToTheScreen();
    void throwStep();
    void onRuntimeTouch(const engine::TouchEvent& e);
    void showTutorial();

    bool ended_ = false, stopped_ = false;
    int thrown_ = 0;
    engine::ListenerId screenListener_ = 0;
    std::shared_ptr<engine::DisplayObject> background_, unicorn_;
    std::shared_ptr<Walls> walls_;
    std::shared_ptr<FollowEffect> trail_;
    std::shared_ptr<Common::Timer::Countdown> clock_;
    std::shared_ptr<Common::Lives::HeartRow> hearts_;
};

// The four effects the game registers at every construction: name and file.
const std::vector<std::pair<std::string, std::string>>& ninjaEffects();

}  // namespace Classes::Games::FruitNinja
