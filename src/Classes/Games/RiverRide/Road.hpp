#pragma once
// The scrolling river: two segments one below the other moving up with the ride, rolled on
// (the passed one removed, a new one beyond) once the one on the screen has left it, fifteen
// screens and then the finish band; two invisible bank walls, the water's overlay and the
// obstacles. The road group itself never moves.
//
// The space road derives from it: its segments come down, so it names the segment on the
// screen `first_` and the one coming `next_` rather than by their places.
#include <memory>

#include "Classes/Games/RiverRide/EnemyManager.hpp"
#include "Classes/Games/RiverRide/RoadNode.hpp"
#include "engine/Display.hpp"
#include "engine/Shapes.hpp"

namespace Classes::Games::RiverRide {

inline constexpr const char* kLeftWallName = "lwall";
inline constexpr const char* kRightWallName = "rwall";

class Road : public engine::Group {
public:
    static constexpr double kWallWidth = 10, kNodeRemovalMs = 100, kNoEnding = -100000;

    static std::shared_ptr<Road> construct();

    double getMaxHeight() const;
    // The screen's height plus the distance scrolled; smooth across a roll.
    double getCurrentHeight() const;
    // Moves the segments and the obstacles by one frame at `speed`; rolls when it is time.
    void update(double speed);
    void rollNodes();
    // The ending segment's getEndingY, or kNoEnding while there is none.
    double getEndingY() const;

    int rolled() const { return rolled_; }
    int screens() const { return screens_; }
    RoadNode* first() const { return first_.get(); }
    RoadNode* next() const { return next_.get(); }
    RoadNode* ending() const { return ending_.get(); }
    EnemyManager* manager() const { return manager_.get(); }
    engine::Group* overlay() const { return overlay_.get(); }
    engine::Rect* wall(bool left) const { return left ? leftWall_.get() : rightWall_.get(); }

protected:
    // Walls, the overlay (river only), the manager; then the first two segments.
    void build(int screens, bool withOverlay);
    virtual std::shared_ptr<RoadNode> makeNode() { return RoadNode::construct(); }
    virtual std::shared_ptr<EnemyManager> makeManager() { return EnemyManager::construct(RoadNode::getOffset(kWallWidth)); }
    // -1: the segments move up (the river), +1: down (space).
    virtual double direction() const { return -1; }
    // Whether the segment on the screen has left it.
    virtual bool hasFirstLeft() const;
    // Where the next segment goes, beyond the first.
    virtual double nextNodeY() const;
    // Both segments behind everything else in the group, in the ride's order.
    virtual void sendNodesBack();

    int screens_ = 0, rolled_ = 0;
    std::shared_ptr<RoadNode> first_, next_, ending_;

private:
    void buildWalls();
    void buildOverlay();
    std::shared_ptr<RoadNode> addNode(double y);

    std::shared_ptr<EnemyManager> manager_;
    std::shared_ptr<engine::Group> overlay_;
    std::shared_ptr<engine::Rect> leftWall_, rightWall_;
};

}  // namespace Classes::Games::RiverRide
