#pragma once
// The race's track: the hills behind, the ground with its three lanes, thirty slots of stars
// and obstacles, the finish band and the princess behind it. It carries the pony, scrolls the
// world under it (the pony keeps its place on the screen while the track layer moves left) and
// throws it back after a hit.
#include <memory>
#include <vector>

#include "Classes/Games/Running/Background.hpp"
#include "Classes/Games/Running/Pony.hpp"
#include "engine/Display.hpp"
#include "engine/Shapes.hpp"

namespace Classes::Games::Running {

class Stage : public engine::Group {
public:
    static constexpr double kTrackLength = 20000, kGroundHeight = 512, kTileSize = 512;
    static constexpr double kFinishX = 18000, kPrincessX = 18350;
    static constexpr int kSlots = 30, kStartLane = 2;
    static constexpr double kSlotLength = kTrackLength / kSlots;
    static constexpr double kKnockBack = 200, kKnockBackMs = 300;
    static constexpr double kPonyShare = 0.35, kLayerLead = 100;  // the pony at 0.35 W on the track
    static constexpr double kFinishHeight = kGroundHeight - 210, kFinishBelowTop = 30;

    // Heights below the ground's top edge, lanes 1 (top) to 3.
    static double ponyHeight(int lane);
    static double itemHeight(int lane);

    static std::shared_ptr<Stage> construct();

    void addElements();
    void addPlayer(const std::shared_ptr<Pony>& pony);
    void updatePlayerY();
    void movePlayerUp();
    void movePlayerDown();
    // One frame of running at `speed`.
    void moveTo(double speed);
    double getLength() const { return kFinishX; }
    void clean() {}

    // State, for the game and for tests.
    double groundTop() const { return groundTop_; }
    double distance() const { return distance_; }
    int lane() const { return lane_; }
    Pony* pony() const { return pony_.get(); }
    Background* background() const { return background_.get(); }
    engine::Group* layer() const { return layer_.get(); }
    engine::Rect* ground() const { return ground_.get(); }
    // Entry i - 1 is slot i's item (1 to 26); the last is the finish band.
    const std::vector<std::shared_ptr<engine::DisplayObject>>& items() const { return items_; }
    engine::DisplayObject* princess() const { return princess_.get(); }
    // Sets the distance run (tests).
    void setDistance(double d);

private:
    void build();
    std::shared_ptr<engine::DisplayObject> addStar(double x, double y);
    std::shared_ptr<engine::DisplayObject> addObstacle(double x, double y);
    void addFinish();
    void knockBack();
    double ponyTrackX() const;

    double groundTop_ = 0, distance_ = 0;
    int lane_ = kStartLane;
    std::shared_ptr<Background> background_;
    std::shared_ptr<engine::Group> layer_;
    std::shared_ptr<engine::Rect> ground_;
    std::shared_ptr<Pony> pony_;
    std::vector<std::shared_ptr<engine::DisplayObject>> items_;
    std::shared_ptr<engine::DisplayObject> princess_;
};

}  // namespace Classes::Games::Running
