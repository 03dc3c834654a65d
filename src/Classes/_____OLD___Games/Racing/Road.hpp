#pragma once
// The scrolling road: the two walls that keep the car on it, the spawner, and two tiles behind
// them, rolled when the lower one has passed; the 39th tile built carries the finish line.
#include <memory>

#include "Classes/_____OLD___Games/Racing/EnemyManager.hpp"
#include "Classes/_____OLD___Games/Racing/RoadNode.hpp"
#include "engine/Shapes.hpp"

namespace Classes::old_games::Racing {

inline constexpr double kNoEnding = -100000;

class Road : public engine::Group {
public:
    static constexpr int kFinishRoll = 38;
    static constexpr double kWallWidth = 30;
    static std::shared_ptr<Road> construct();

    void update(double speed);
    void rollNodes();
    double getEndingY() const;

    int rolls() const { return rolls_; }
    EnemyManager& spawner() const { return *manager_; }
    RoadNode& lower() const { return *lower_; }
    RoadNode& upper() const { return *upper_; }
    engine::Rect& leftWall() const { return *leftWall_; }
    engine::Rect& rightWall() const { return *rightWall_; }

private:
    void build();
    std::shared_ptr<RoadNode> addTileAbove(double y);

    std::shared_ptr<engine::Rect> leftWall_, rightWall_;
    std::shared_ptr<EnemyManager> manager_;
    std::shared_ptr<RoadNode> lower_, upper_, finishTile_;
    int rolls_ = 0;
};

}  // namespace Classes::old_games::Racing
