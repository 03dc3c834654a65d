#pragma once
// A swimming unicorn that only older code builds: a sprite of two frames turned to swim left or
// right. Its frames (29 and 30) are not on the stepping stones' sheet, so it is drawn as the
// placeholder, said once, and every operation still works.
#include <memory>

#include "engine/Display.hpp"
#include "engine/Sprite.hpp"

namespace Classes::Games::Jumping {

class Swimmer : public engine::Group {
public:
    static constexpr int kFirstFrame = 29, kSecondFrame = 30;
    static constexpr double kFrameMs = 200, kTurnShift = 50;

    // Writes the "swim" sequence (the two frames, frameMs each, endless) into the sheet's descriptor.
    static void injectSpriteData(double frameMs);
    // Mirrored and swimming.
    static std::shared_ptr<Swimmer> construct();

    void toLeft();
    void toRight();
    void stop();
    void swim();
    // The sprite; null when the sheet lacks its frames.
    engine::Sprite* sprite() const { return sprite_.get(); }

private:
    std::shared_ptr<engine::Sprite> sprite_;
    std::shared_ptr<engine::DisplayObject> picture_;
};

}  // namespace Classes::Games::Jumping
