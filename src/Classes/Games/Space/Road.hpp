#pragma once
// The scrolling space: the river's road with its segments coming down, thirty screens, no
// overlay, and the objects of space.
#include <memory>

#include "Classes/Games/RiverRide/Road.hpp"
#include "Classes/Games/Space/EnemyManager.hpp"
#include "Classes/Games/Space/RoadNode.hpp"

namespace Classes::Games::Space {

class Road : public RiverRide::Road {
public:
    static constexpr int kScreens = 30;
    static std::shared_ptr<Road> construct();

    EnemyManager* objects() const { return static_cast<EnemyManager*>(manager()); }

protected:
    std::shared_ptr<RiverRide::RoadNode> makeNode() override { return RoadNode::construct(); }
    std::shared_ptr<RiverRide::EnemyManager> makeManager() override {
        return EnemyManager::construct(RiverRide::RoadNode::getOffset(kWallWidth));
    }
    double direction() const override { return 1; }
    bool hasFirstLeft() const override;
    double nextNodeY() const override { return first_->y - next_->span(); }
    void sendNodesBack() override;
};

}  // namespace Classes::Games::Space
