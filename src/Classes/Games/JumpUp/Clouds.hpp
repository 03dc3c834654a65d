#pragma once
// The tower of the tower climb: the ground strip and up to two nodes of four cloud platforms,
// standing on the screen's centre line. Each step slides it a quarter of the screen down; a node
// that has scrolled away is replaced by a new one above, until the climb's nine are built. After
// every slide the tower tells where the climber must stand on the next platform.
#include <memory>
#include <string>
#include <vector>

#include "Classes/Games/JumpUp/Node.hpp"
#include "engine/Display.hpp"
#include "engine/Geometry.hpp"

namespace Classes::Games::JumpUp {

// Sent by the tower with the content point ("x", "y") where the climber stands on the next platform.
inline constexpr const char* kNextAvailableEvent = "onNextAvailable";

class Clouds : public engine::Group {
public:
    static constexpr int kNodes = 9;
    static constexpr double kSlideMs = 500;

    // The tower at x = W/2 with the ground and the first two nodes.
    static std::shared_ptr<Clouds> construct();

    // The next node of the climb (the ninth carries the goal), not yet in the tower.
    std::shared_ptr<Node> getTrunkNode();
    // The press count at which the climb ends: 8 + 7 x 4 - 1.
    static constexpr int getMaxNodes() { return 8 + 7 * 4 - 1; }
    // Starts the slide of one step and answers the step (H/4) at once.
    double moveBy();
    // Replaces the first node once it has scrolled away, then tells the next position.
    void reajustNodes();
    // Sends kNextAvailableEvent for the next platform, whose marker it tints red.
    void getNextStepPosition();
    // The tint of the next platform.
    const std::string& getColors() const { return nextColor_; }
    // The climber's start on platform 4 of the first node; sends the first kNextAvailableEvent.
    engine::Vec2 getFirstPosition();

    Node* firstNode() const { return first_.get(); }
    // The node of the next platform: the second node for platform 4, else the first.
    Node* nextNode() const { return (nextPlatform_ == Node::kPlatforms ? second_ : first_).get(); }
    Node* secondNode() const { return second_.get(); }
    int nextPlatform() const { return nextPlatform_; }
    int nodesBuilt() const { return nodeCount_; }
    engine::DisplayObject* ground() const { return ground_.get(); }

private:
    void onSlideEnd();

    double step_ = 0;
    int nodeCount_ = 0, nextPlatform_ = 3, nodesToAdd_ = 7;
    std::string nextColor_;
    std::shared_ptr<engine::DisplayObject> ground_;
    std::shared_ptr<Node> first_, second_;
};

}  // namespace Classes::Games::JumpUp
