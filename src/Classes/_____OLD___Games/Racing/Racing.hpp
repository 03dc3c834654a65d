#pragma once
// The racing game of the older kit: a top-down race down a three-lane road. The car speeds up
// by itself, two arrows pull it across the road, enemy cars come down the lanes; a crash makes
// it skid and drops it to a crawl. 2500 ms after the finish line the game ends with stars by the
// seconds the race took. The pause is the app-wide `isGamePaused`: it holds the car's speed step
// and the game's step and silences the engine loop; the spawner, the skids, a lane change and
// the end wait go on, as the world does.
#include <memory>
#include <vector>

#include "Classes/Graphics/Button.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/_____OLD___Games/LegacyGame.hpp"
#include "Classes/_____OLD___Games/Racing/Player.hpp"
#include "Classes/_____OLD___Games/Racing/Road.hpp"
#include "engine/Geometry.hpp"

namespace Classes::old_games::Racing {

inline constexpr double kEndWaitMs = 2500;
// Seconds rounded to the nearest whole (halves up): below 70 give 3 stars, below 80 give 2.
inline constexpr StarLimits kStars{69, 79};

struct EnemyView {
    engine::Vec2 at{};
    int kind = 2, slot = 1;
};

struct View {
    double speed = 0;
    engine::Vec2 car{};
    double carRotation = 0;
    bool skidding = false, finished = false, paused = false;
    int rolls = 0;
    double endingY = kNoEnding;
    double lowerTileY = 0;
    std::vector<EnemyView> enemies;
    int loopChannel = 0;
};

class Racing : public LegacyGame, public Shows<View> {
public:
    static std::shared_ptr<Racing> construct();
    // The seconds of a race of `ms`, rounded halves up.
    static int secondsOf(double ms);

    Racing();
    void pause() override;
    void resume() override;
    void clean() override;

    View shown() const override;
    Player& player() const { return *player_; }
    Road& road() const { return *road_; }
    Graphics::Button::SheetButton& arrow(bool left) const { return left ? *leftArrow_ : *rightArrow_; }

private:
    void build();
    void step();
    void moveCar(double speed);
    void startEnd();
    void buildArrows();
    std::shared_ptr<Graphics::Button::SheetButton> makeArrow(bool left, engine::Group& row);

    std::shared_ptr<Road> road_;
    std::shared_ptr<Player> player_;
    std::shared_ptr<Graphics::Button::SheetButton> leftArrow_, rightArrow_;
    Sound::LoopPlay loop_;
    bool finished_ = false;
    double startMs_ = 0, pausedAtMs_ = 0;
};

std::shared_ptr<Classes::Games::GameObject> buildForScene();

}  // namespace Classes::old_games::Racing
