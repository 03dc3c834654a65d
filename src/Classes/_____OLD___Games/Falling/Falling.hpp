#pragma once
// The falling-food game: fruit and now and then a rock fall from above, and the child walks the
// dinosaur along the bottom by holding the left or right half of the arrow bar, so that its
// head catches the fruit. Twenty fruits caught end the game; three in a row make everything fall
// faster, twice at most; a rock caught only breaks the row.
#include <memory>
#include <optional>
#include <vector>

#include "Classes/_____OLD___Games/Falling/Dino.hpp"
#include "Classes/_____OLD___Games/Falling/FallingItem.hpp"
#include "Classes/_____OLD___Games/LegacyGame.hpp"
#include "engine/Geometry.hpp"
#include "engine/Shapes.hpp"
#include "engine/Tween.hpp"

namespace Classes::old_games::Falling {

inline constexpr int kGoal = 20;
inline constexpr StarLimits kStars{60, 90};
inline constexpr double kStartGravity = 6, kGravityStep = 2;

struct FallingView {
    struct Item {
        bool fruit = false;
        engine::Vec2 centre;  // on screen
        bool guided = false;  // a dashed guide line under it
    };
    std::vector<Item> items;
    double dinoX = 0;
    int walking = 0, facing = 1;
    engine::Vec2 mouth;     // the mouth sensor's centre on screen
    engine::Bounds leftZone, rightZone;
    int caught = 0, dropped = 0, run = 0, speedUps = 0;
    double gravity = kStartGravity;
    bool waiting = false, finished = false;
};

class Falling : public LegacyGame, public Shows<FallingView> {
public:
    Falling();
    static std::shared_ptr<Falling> construct();

    void show() override;
    void pause() override;
    void resume() override;
    void destroy() override;

    void generateNewFood();
    FallingView shown() const override;
    Dino& dino() const { return *dino_; }

private:
    void build();
    void buildSensors();
    void buildArrows();
    void dropItem();
    void onMouth(const std::shared_ptr<engine::DisplayObject>& other);
    void onFloor(const std::shared_ptr<engine::DisplayObject>& other);
    void increaseGatheredFruits();
    void resetGatheredFruits() { run_ = 0; }
    void checkToIncreaseSpeed();

    std::shared_ptr<Dino> dino_;
    std::shared_ptr<engine::Circle> mouth_;
    std::shared_ptr<engine::Rect> floor_, leftZone_, rightZone_;
    std::vector<std::shared_ptr<FallingItem>> items_;
    std::vector<int> pattern_ = {1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1};
    engine::TweenHandle wait_;
    engine::ListenerId mouthStep_ = 0;
    bool finished_ = false, first_ = true, waiting_ = false;
    int caught_ = 0, dropped_ = 0, facing_ = 1, run_ = 0, speedUps_ = 0;
    double gravity_ = kStartGravity;
};

}  // namespace Classes::old_games::Falling
