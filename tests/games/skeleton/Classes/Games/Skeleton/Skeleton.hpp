#pragma once
// The skeleton game: the smallest live game on the template, built and played by the tests so
// that it keeps working, and the form a new game starts from (docs/games.md, "Adding a game").
// A star fades in and drifts from side to side; each tap on it counts; after ten seconds of
// play the game ends, with one to three stars by the taps.
#include <memory>

#include "Classes/Games/GameObject.hpp"
#include "Classes/Graphics/Text.hpp"
#include "engine/Sheet.hpp"

namespace Classes::Games::Skeleton {

inline constexpr const char* kGameEndEvent = "onGameEnd";
inline constexpr const char* kTag = "Skeleton";  // the tag of the game's own tweens

class Skeleton : public GameObject {
public:
    static constexpr int kSeconds = 10;
    static constexpr double kAppearMs = 500;
    static constexpr double kDriftPeriodMs = 4000;

    Skeleton() : GameObject(kTag) {}

    // The game, its star fading in; the count starts at once.
    static std::shared_ptr<Skeleton> construct();
    // 10 taps or more give 3 stars, 5 or more 2, fewer 1.
    static int starsFor(int taps);

    int taps() const { return taps_; }
    int secondsLeft() const { return secondsLeft_; }
    engine::SheetImage* star() const { return star_.get(); }
    bool takesTaps() const { return takesTaps_; }

private:
    void build();
    void drift(double dtMs);
    void countDown();
    void onTap();

    int taps_ = 0;
    int secondsLeft_ = kSeconds;
    double driftMs_ = 0;
    bool takesTaps_ = false;
    std::shared_ptr<engine::SheetImage> star_;
    std::shared_ptr<Graphics::Text::StyledText> clock_;
};

}  // namespace Classes::Games::Skeleton
