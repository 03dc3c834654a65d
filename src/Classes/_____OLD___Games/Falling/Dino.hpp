#pragma once
// The falling-food game's dinosaur: a walking body (the sheet's "walk" sequence) standing on the
// group's origin, the middle of its feet, with the head in front of it, which wobbles while it
// walks and nods when it catches something.
#include <memory>

#include "engine/Display.hpp"
#include "engine/Events.hpp"
#include "engine/Sprite.hpp"

namespace Classes::old_games::Falling {

class Dino : public engine::Group {
public:
    // Its walking step runs each frame from now until stopWalking.
    static std::shared_ptr<Dino> construct();

    void moveLeft();
    void moveRight();
    void endMove();
    void moveHead();
    void stopHead();
    // The left and top edges of the head's screen bounds.
    engine::Vec2 getHeadPosition() const;
    void eat(int side);
    void hit(int side);
    // Ends the per-frame walking step (the game's destroy).
    void stopWalking();

    int walking() const { return direction_; }
    bool isNodding() const { return nodding_; }
    bool facesRight() const { return xScale > 0; }
    engine::DisplayObject& head() const { return *head_; }
    engine::Sprite& body() const { return *sprite_; }

    // "walk": sheet frames 8, 10, 11 and 12 in 350 ms, 1000 passes.
    static void injectSpriteData();

private:
    void turn(bool toRight);
    void step();
    void nod(double degrees);
    void onSpriteEvent(engine::Event& e);

    std::shared_ptr<engine::Sprite> sprite_;
    std::shared_ptr<engine::DisplayObject> head_;
    int direction_ = 0;      // 0 standing, 1 right, -1 left
    int headDirection_ = 1;  // the next wobble's side
    bool nodding_ = false;
    engine::ListenerId walker_ = 0;
};

}  // namespace Classes::old_games::Falling
