/*
 * Wraps a looping two-frame sprite in a group: turning flips the sprite, while the shift moves the
 * group.
 */
#include "Classes/_____OLD___Games/Jumping/Swimmer.hpp"

#include "Classes/_____OLD___Games/Jumping/Sheet.hpp"

namespace Classes::old_games::Jumping {
namespace {

constexpr double kShift = 50;

}  // namespace

std::shared_ptr<Swimmer> Swimmer::construct() {
    auto swimmer = std::make_shared<Swimmer>();
    engine::placeNew(swimmer, nullptr);
    swimmer->sprite_ = spriteOf(swimmer.get(), {{.name = "swim", .frames = {29, 30}, .time = 200, .loopCount = 0}});
    // spriteOf anchors at the left edge, where a change of xScale's sign would swing the picture
    // over by its width; the middle keeps it in place.
    swimmer->sprite_->anchorX = 0.5;
    swimmer->sprite_->xScale = -1;
    swimmer->sprite_->play();
    return swimmer;
}

void Swimmer::toLeft() {
    sprite_->xScale = 1;
    x -= kShift;
}

void Swimmer::toRight() {
    sprite_->xScale = -1;
    x += kShift;
}

}  // namespace Classes::old_games::Jumping
