#pragma once
// The river ride: the unicorn's boat near the top while the river scrolls up beneath it; the
// arrows in the bottom corners pull it sideways. Obstacles throw the ride back, the banks slow
// it; after fifteen screens the finish band passes the boat, the ride slows to a stop and the
// game ends with three stars. There is no way to lose.
//
// A pause holds every tween of the app (not only the game's) and the game's step, stops the
// boat's step and its loop, and leaves the world running. `ctx().isGamePaused` is the pause of
// whichever ride runs; the space ride (Classes/Games/Space/Space) derives from this class.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/Common/ProgressIndicatorVertical.hpp"
#include "Classes/Games/GameObject.hpp"
#include "Classes/Games/RiverRide/Player.hpp"
#include "Classes/Games/RiverRide/Road.hpp"
#include "Classes/Graphics/Button.hpp"

namespace Classes::Games::RiverRide {

inline constexpr const char* kGameOverEvent = "onGameOver";

class RiverRide : public GameObject {
public:
    static constexpr double kFirstEndWaitMs = 500, kSecondEndWaitMs = 2000, kProgressWaitMs = 500;

    static std::shared_ptr<RiverRide> construct();
    // The grade of a ride time in whole seconds: under 70 three, under 80 two, else one.
    static int gradeFor(int seconds) { return seconds < 70 ? 3 : seconds < 80 ? 2 : 1; }

    RiverRide();

    void pause() override;
    void resume() override;
    void clean() override;

    // State, for the scene and for tests.
    Player* player() const { return player_.get(); }
    Road* road() const { return road_.get(); }
    engine::DisplayObject* backdrop() const { return backdrop_.get(); }
    Common::ProgressIndicatorVertical::VerticalBar* progress() const { return progress_.get(); }
    Graphics::Button::SheetButton* arrow(bool left) const { return left ? leftArrow_.get() : rightArrow_.get(); }
    engine::Group* arrows() const { return arrows_.get(); }
    bool isFinished() const { return finished_; }
    // The ride time in whole seconds and its grade, once read at the end; -1 and 0 before.
    int rideSeconds() const { return rideSeconds_; }
    int grade() const { return grade_; }

protected:
    // The whole build, in its order; the hooks below are where the space ride differs.
    void build();
    virtual const std::vector<std::pair<std::string, std::string>>& effects() const;
    virtual std::string backdropPicture() const { return "Assets/Images/Games/RiverRide/Background-pattern.png"; }
    virtual std::shared_ptr<Road> makeRoad() { return Road::construct(); }
    virtual std::shared_ptr<Player> makePlayer() { return Player::construct(); }
    virtual double playerRestY() const { return 250; }
    virtual double progressFraction() const;
    virtual void onArrowBegan(bool left);
    // From the finish frame to the completion event.
    virtual void endSequence();
    virtual int gradeOf(int seconds) const { return gradeFor(seconds); }
    // Reads the ride time and grades it.
    void takeRideTime();
    void step();
    void progressLoop();

    bool finished_ = false;
    double startMs_ = 0, pauseStartMs_ = 0;
    int rideSeconds_ = -1, grade_ = 0;
    std::shared_ptr<engine::DisplayObject> backdrop_;
    std::shared_ptr<Road> road_;
    std::shared_ptr<Player> player_;
    std::shared_ptr<Common::ProgressIndicatorVertical::VerticalBar> progress_;

private:
    void buildArrows();
    std::shared_ptr<Graphics::Button::SheetButton> makeArrow(bool left);
    void moveBoat();

    std::shared_ptr<engine::Group> arrows_;
    std::shared_ptr<Graphics::Button::SheetButton> leftArrow_, rightArrow_;
};

}  // namespace Classes::Games::RiverRide
