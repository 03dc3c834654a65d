#pragma once
// The space ride: the river ride's game with its differences. The unicorn's rocket rides near the
// bottom while space comes down behind it; planets and man-made things come down too, power
// stars give a four-second turbo with a shield; after thirty screens the band passes, the rocket
// slows to a stop, a space station slides in with a heart growing on it, and three stars.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/Games/RiverRide/RiverRide.hpp"
#include "Classes/Games/Space/Player.hpp"
#include "Classes/Games/Space/Road.hpp"

namespace Classes::Games::Space {

namespace river = Classes::Games::RiverRide;

class Space : public RiverRide::RiverRide {
public:
    static constexpr double kStationWaitMs = 2500, kEventWaitMs = 5000;

    static std::shared_ptr<Space> construct();
    // Under 50 s three, under 60 s two, else one.
    static int gradeFor(int seconds) { return seconds < 50 ? 3 : seconds < 60 ? 2 : 1; }

    Player* rocket() const { return static_cast<Player*>(player()); }
    Road* space() const { return static_cast<Road*>(road()); }
    engine::Group* station() const { return station_.get(); }
    engine::DisplayObject* heart() const { return heart_.get(); }

protected:
    const std::vector<std::pair<std::string, std::string>>& effects() const override;
    std::string backdropPicture() const override { return "Assets/Images/Games/Space/bg-bottom-layer.png"; }
    std::shared_ptr<river::Road> makeRoad() override { return Road::construct(); }
    std::shared_ptr<river::Player> makePlayer() override { return Player::construct(); }
    double playerRestY() const override;
    double progressFraction() const override;
    void onArrowBegan(bool left) override;
    void endSequence() override;
    int gradeOf(int seconds) const override { return gradeFor(seconds); }

private:
    void showStation();
    void growHeart();

    std::shared_ptr<engine::Group> station_;
    std::shared_ptr<engine::DisplayObject> heart_;
};

}  // namespace Classes::Games::Space
