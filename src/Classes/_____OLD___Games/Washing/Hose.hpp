#pragma once
// The hose: the sheet's "shower" at 1.4, hanging by its top centre from the group's origin,
// which rests at the top of the screen; unseen (and so untouchable) until it drops in.
#include <memory>

#include "engine/Display.hpp"

namespace Classes::old_games::Washing {

class Hose : public engine::Group {
public:
    static constexpr double kPictureScale = 1.4;
    static std::shared_ptr<Hose> construct();
    double ty = 0;  // the resting y
    double xStart = 0, yStart = 0;
};

}  // namespace Classes::old_games::Washing
