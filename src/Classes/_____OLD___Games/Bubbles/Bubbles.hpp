#pragma once
// The bubbles game of the older kit: a dinosaur in a soap bubble floats in a walled box; each
// touch on the bubble pushes it away from the finger, foods come around the box and the bubble
// eats those it runs into. Twenty eaten end the game with stars by the seconds played, counted
// from the first touch. A pause holds the "bubbles" tweens (food chain, flash, squeeze, wobble)
// and the world; the 200 ms before onGameOver is not the game's and runs on.
#include <memory>
#include <vector>

#include "Classes/_____OLD___Games/Dino.hpp"
#include "Classes/_____OLD___Games/Food.hpp"
#include "Classes/_____OLD___Games/LegacyGame.hpp"
#include "Classes/_____OLD___Games/Utils/PhysicsWallsDynamic.hpp"
#include "engine/Geometry.hpp"
#include "engine/Image.hpp"
#include "engine/Input.hpp"

namespace engine { class Body; }

namespace Classes::old_games::Bubbles {

inline constexpr const char* kTag = "bubbles";
inline constexpr int kGoal = 20;
inline constexpr int kMostFoods = 5;
inline constexpr int kSettleFrames = 50, kWobbleFrames = 20;
inline constexpr StarLimits kStars{60, 90};

// What the screen shows now, for test drivers.
struct View {
    engine::Vec2 bubble{};       // the bubble's centre
    double bubbleRadius = 0;     // its body's radius
    bool moving = false;         // the bodies are dynamic (after the first touch)
    bool squeezed = false;
    int settleCountdown = 0;
    std::vector<engine::Vec2> foods;  // the foods on screen, in the order they came
    int eaten = 0;
    int spawnSteps = 0;
    bool ended = false;
    double handAlpha = 0;
};

class Bubbles : public LegacyGame, public Shows<View> {
public:
    static std::shared_ptr<Bubbles> construct();

    Bubbles() : LegacyGame(kTag) {}

    void show() override;
    // Stops the per-frame work; harmless again (the game calls it at its end, the scene on destroy).
    void destroy() override;
    void showHand(double x, double y);
    bool isBubbleMoving() const;
    void moveBubble();
    void bubbleJump(double touchX, double touchY);

    View shown() const override;
    engine::DisplayObject& bubbleObject() const { return *bubble_; }
    engine::DisplayObject& dinoObject() const { return *dino_; }

private:
    void build(double W, double H, double topY);
    void buildBubble(double W, double H);
    void placeFood(double x, double y);
    void eat(const std::shared_ptr<Food::FoodPicture>& food);
    void starBurst(double x, double y);
    void endTest();
    void generateFoodTimer();
    void everyFrame();
    void settleAndWobble(engine::Vec2 velocity);
    void squeezeTo(double xs, double ys, double ms, engine::Easing easing, double delay = 0);
    void onBubbleTouch(const engine::TouchEvent& e);
    void dropFood(const Food::FoodPicture* food);

    double W_ = 0, H_ = 0;
    std::shared_ptr<Utils::PhysicsWallsDynamic::WallGroup> walls_;
    std::shared_ptr<engine::Image> hand_, bubble_;
    std::shared_ptr<Dino::DinoPicture> dino_;
    std::shared_ptr<engine::Body> bubbleBody_, dinoBody_;
    std::vector<int> kinds_;
    std::vector<std::shared_ptr<Food::FoodPicture>> foods_;
    bool ended_ = false, squeezed_ = false, frameWork_ = true;
    int settle_ = kSettleFrames, wobble_ = kWobbleFrames;
    int eaten_ = 0, spawnSteps_ = 0;
};

// The scene's build hook.
std::shared_ptr<Classes::Games::GameObject> buildForScene();

}  // namespace Classes::old_games::Bubbles
