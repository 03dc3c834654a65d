#pragma once
// The ice-cream game: items pop up above the table in waves of three and glide down into the
// bowl. Scoops are to land (eight fill the bowl and win), things that are no food are to be
// swiped away; a thrown scoop or a landed non-food item costs one of three hearts. The win
// (3 stars) comes with the fireworks, the loss (1 star) freezes the items in flight. A pause
// holds every tween of the app.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/Common/Lives.hpp"
#include "Classes/Games/GameObject.hpp"
#include "Classes/Games/IceCream/BackgroundElements.hpp"
#include "Classes/Games/IceCream/Bowl.hpp"
#include "Classes/Games/IceCream/Food.hpp"

namespace Classes::Games::IceCream {

inline constexpr const char* kGameEndEvent = "onGameEnd";

class IceCream : public GameObject {
public:
    static constexpr int kScoopsNeeded = 8, kWaveItems = 3, kHearts = 3;
    static constexpr double kItemEveryMs = 2000, kWaveDelayMs = 6000, kWaveRestMs = 2500, kPopDelayMs = 50;
    static constexpr double kHeartSoundMs = 250, kLossEndMs = 2000;

    enum class Ending { None, Win, Loss };

    IceCream();

    // The backdrop, the unicorn and its table, the bowl and the hearts; the first wave at once.
    static std::shared_ptr<IceCream> construct();

    // The next item of the wave, unless the game is paused (which it is after either ending).
    void addFood();
    // After 50 ms the item pops in and glides to the bowl.
    void moveFood(const std::shared_ptr<Food>& item);
    int scoopsNeeded() const { return needed_; }
    Ending ending() const { return ending_; }
    Bowl* bowl() const { return bowl_.get(); }
    BackgroundElements* elements() const { return elements_.get(); }
    Common::Lives::HeartRow* hearts() const { return hearts_.get(); }
    // The items on their way, in the order they came.
    std::vector<std::shared_ptr<Food>> itemsInPlay() const;

private:
    void build();
    void waveStep();
    void listenToTouches(const std::shared_ptr<Food>& item);
    void onSwiped(const std::shared_ptr<Food>& item);
    void onLanded(const std::shared_ptr<Food>& item);
    void loseHeart();
    void win();
    void lose();

    int needed_ = kScoopsNeeded, position_ = 1;
    bool finished_ = false;
    Ending ending_ = Ending::None;
    std::vector<std::string> waveKinds_{"g", "b", "g"};
    std::shared_ptr<BackgroundElements> elements_;
    std::shared_ptr<Bowl> bowl_;
    std::shared_ptr<Common::Lives::HeartRow> hearts_;
};

// The effects the game registers at every construction: name and file.
const std::vector<std::pair<std::string, std::string>>& iceCreamEffects();

}  // namespace Classes::Games::IceCream
