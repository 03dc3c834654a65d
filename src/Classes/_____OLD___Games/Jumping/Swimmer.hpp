#pragma once
// The little swimmer under the water: a sprite paddling in two frames without end, mirrored
// (facing right) at first.
#include <memory>

#include "engine/Display.hpp"
#include "engine/Sprite.hpp"

namespace Classes::old_games::Jumping {

class Swimmer : public engine::Group {
public:
    static std::shared_ptr<Swimmer> construct();

    // Faces left (unmirrored) and shifts 50 left; toRight mirrors it and shifts 50 right.
    void toLeft();
    void toRight();
    void stop() { sprite_->pause(); }
    void swim() { sprite_->play(); }
    engine::Sprite& sprite() const { return *sprite_; }

private:
    std::shared_ptr<engine::Sprite> sprite_;
};

}  // namespace Classes::old_games::Jumping
