/*
 * Builds a goal from the net picture, setting scale and anchor before the static body is added,
 * because a fixture without a shape takes its box from the picture as shown.
 */
#include "Classes/Games/Pinball/Goal.hpp"

#include "Assets/Images/Games/Pinball/Pinball.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"

namespace Classes::Games::Pinball {

std::shared_ptr<Goal> Goal::construct(double anchorY) {
    auto goal = Assets::Images::Games::Pinball::Pinball().image<Goal>(nullptr, "goal-area");
    goal->yScale = kHeightScale;
    goal->anchorX = 0.5, goal->anchorY = anchorY;
    engine::physics(engine::rt())
        .addBody(*goal, {.type = engine::BodyType::Static, .fixtures = {{.density = 1, .friction = 0, .bounce = 0}}});
    return goal;
}

}  // namespace Classes::Games::Pinball
