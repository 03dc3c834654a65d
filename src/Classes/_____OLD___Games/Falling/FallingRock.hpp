#pragma once
// A falling rock: the rock picture at a random x above the screen, falling under the world's
// full gravity with the platform's default material.
#include <memory>

#include "Classes/_____OLD___Games/Falling/FallingItem.hpp"

namespace Classes::old_games::Falling {

class FallingRock : public FallingItem {
public:
    static std::shared_ptr<FallingRock> construct();
    void fall() override;
    std::string getName() const override { return "rock"; }
};

}  // namespace Classes::old_games::Falling
