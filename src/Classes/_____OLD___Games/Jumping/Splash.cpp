#include "Classes/_____OLD___Games/Jumping/Splash.hpp"

#include "Classes/_____OLD___Games/Jumping/Sheet.hpp"

namespace Classes::old_games::Jumping {

// "splash1" is frame 17 and "splash10" to "splash12" come before "splash2" in the sheet's byte
// order, so the picture order is 17, then 21 to 28, then 18 to 20.
const std::vector<int>& Splash::frames() {
    static const std::vector<int> order = {17, 21, 22, 23, 24, 25, 26, 27, 28, 18, 19, 20};
    return order;
}

std::shared_ptr<engine::Sprite> Splash::construct(engine::Group* parent) {
    return spriteOf(parent, {{.name = "splash", .frames = frames(), .time = 1000, .loopCount = 1}});
}

}  // namespace Classes::old_games::Jumping
