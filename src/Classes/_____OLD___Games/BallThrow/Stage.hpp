#pragma once
// The playing field of the ball-throw game: the near and the far ledge, each with a dinosaur
// walking on it, three sensor lines (over each ledge, and one far below the screen) and the
// ball waiting at the bottom. Twelve dinosaurs knocked out complete it.
#include <memory>
#include <optional>

#include "Classes/_____OLD___Games/BallThrow/Ball.hpp"
#include "Classes/_____OLD___Games/BallThrow/Dino.hpp"
#include "engine/Display.hpp"
#include "engine/Events.hpp"

namespace Classes::old_games::BallThrow {

inline constexpr const char* kTag = "DinoBalls";
inline constexpr const char* kGameCompleteEvent = "onGameComplete";

struct Ledge {
    std::shared_ptr<engine::Group> group, rockWrap;
    double top = 0;
    int number = 1;
    std::shared_ptr<Dino> dino;  // the one on it now (null between two)
};

class Stage : public engine::Group {
public:
    static constexpr int kTotal = 12;
    static std::shared_ptr<Stage> construct();

    // Removes a flick under way (its screen-wide listener); nothing else.
    void clean();

    int knockedOut() const { return knockedOut_; }
    const Ledge& near() const { return near_; }
    const Ledge& far() const { return far_; }
    Ball* ball() const { return ball_.get(); }
    bool isFlicking() const { return flickListener_ != 0; }

private:
    void build();
    void buildLedge(Ledge& ledge, const char* frame, double top, double W, double H);
    void addDino(Ledge& ledge, bool mirrored);
    void addSensor(const char* name, double x, double y, double width);
    void newBall();
    void onBallTouch(const engine::TouchEvent& e);
    void endFlick(const engine::TouchEvent& e);
    void listenToBall(Ball& ball);

    Ledge near_, far_;
    std::shared_ptr<Ball> ball_;
    engine::ListenerId ballTouch_ = 0, flickListener_ = 0;
    double flickStartMs_ = 0;
    int knockedOut_ = 0;
};

}  // namespace Classes::old_games::BallThrow
