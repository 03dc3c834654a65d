#pragma once
// The sponge: the sheet's "sponge" centred on the group, standing where it starts, unseen (and
// so untouchable) until show.
#include <memory>

#include "engine/Display.hpp"

namespace Classes::old_games::Washing {

class Sponge : public engine::Group {
public:
    static std::shared_ptr<Sponge> construct();
    void show() { setAlpha(1); }
    double xStart = 0, yStart = 0;
};

}  // namespace Classes::old_games::Washing
