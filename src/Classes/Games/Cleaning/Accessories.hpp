#pragma once
// The dress-up stage: three accessories, one after the other, each brought up from a tray in the
// corner and dragged onto its silhouette on the pony. No road of the game enters it (the fourth
// stage leads straight to the finale); it is built so that it can be.
#include <memory>
#include <string>
#include <vector>

#include "engine/Display.hpp"
#include "engine/Input.hpp"

namespace Classes::Games::Cleaning {

inline constexpr const char* kAccessoriesEndEvent = "onAccessoriesEnd";

class Accessories : public engine::Group {
public:
    static constexpr double kSnapDistance = 10, kNextMs = 1000, kTrayMs = 400;

    // (x, y) are not used: the targets are laid on the screen.
    static std::shared_ptr<Accessories> construct(double x = 0, double y = 0);

    int placed() const { return count_; }

    struct Piece {
        std::string frame;
        engine::Vec2 target;  // on an 864 x 486 frame of reference
        engine::Vec2 lift;    // from the resting point in the tray
        std::shared_ptr<engine::DisplayObject> picture, silhouette;
        engine::Vec2 home;
        bool placed = false;
    };
    const std::vector<Piece>& pieces() const { return pieces_; }

private:
    void build();
    void next(double delayMs);
    void bringUp(Piece& piece);
    bool onTouch(Piece& piece, engine::TouchEvent& e);
    void snap(Piece& piece);
    void showTray();
    void hideTray();

    std::vector<Piece> pieces_;
    std::shared_ptr<engine::DisplayObject> tray_;
    engine::Vec2 trayRest_, trayAway_;
    int count_ = 0;
};

}  // namespace Classes::Games::Cleaning
