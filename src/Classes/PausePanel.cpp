/*
 * Puts together the pause panel: a dimmed, input-blocking backdrop over the screen, a centred
 * panel picture on it and three buttons on the picture. The buttons report their presses as events
 * on the Panel group, so an owner only has to listen there. Panel::clean takes the buttons out and
 * releases the input, and the owner then removes the group.
 */
#include "Classes/PausePanel.hpp"

#include "Classes/KitParts.hpp"
#include "Classes/Util/Overlay.hpp"
#include "engine/Image.hpp"
#include "engine/Input.hpp"
#include "engine/Runtime.hpp"

namespace Classes::PausePanel {
namespace {

constexpr double kPanelW = 236, kPanelH = 290, kPlaySide = 85, kSmallSide = 43;

std::shared_ptr<UIButton::Button> button(Panel& owner, const char* name, double side, double x, double y,
                                         const char* action, const char* analytics, bool claims) {
    // The button becomes a child of the panel group, so that group must exist first, and x and y
    // count from the picture's top left corner.
    auto b = UIButton::construct(UIButton::Options::picture(name, side, side, owner.panel.get()));
    b->x = x;
    b->y = y;
    UIButton::reportPresses(*b, owner, kPauseEvent, action, analytics, claims);
    return b;
}

}  // namespace

void Panel::clean() {
    for (const auto& b : {replay, menu, play}) {
        b->clean();
        // A button may already be out of the tree by now, hence the check before removing it.
        if (!b->isRemoved()) b->removeSelf();
    }
    backdrop->clean();
}

std::shared_ptr<Panel> construct() {
    const engine::ContentArea& c = engine::rt().content();
    auto p = std::make_shared<Panel>();
    engine::placeNew(p, nullptr);
    // The kit's blocker, made visible: it swallows every touch and tap until clean.
    p->backdrop = Util::Overlay::getOverlay();
    // Inserted before the panel group is made, so it lies behind the picture and the buttons.
    p->insert(p->backdrop);
    p->backdrop->setAlpha(1);
    p->backdrop->setFillColor({0, 0, 0, 0.8f});

    p->panel = engine::newGroup(p.get());
    // On content 320 wide this gives x 42, leaving the same margin on both sides.
    p->panel->x = (c.width - kPanelW) / 2;
    p->panel->y = (c.height - kPanelH) / 2;
    auto picture = engine::newImageRect(p->panel.get(), "Assets/Images/UI/PanelPause.png", kPanelW, kPanelH);
    KitParts::setAnchor(*picture, 0, 0);

    // Works out to playX 75.5 and rowY 170. Menu then starts at x 65.5 and Replay at 128.5, so the
    // small buttons span 65.5 to 171.5 under the big one.
    const double playX = (kPanelW - kPlaySide) / 2, playY = 70, rowY = playY + kPlaySide + 15;
    p->play = button(*p, "BigPlay", kPlaySide, playX, playY, "play", "Pause Panel - Play", true);
    p->menu = button(*p, "Menu", kSmallSide, playX - 10, rowY, "menu", "Pause Panel - Menu", false);
    p->replay = button(*p, "Replay", kSmallSide, playX - 10 + kSmallSide + 20, rowY, "replay", "Pause Panel - Replay", false);
    return p;
}

}  // namespace Classes::PausePanel
