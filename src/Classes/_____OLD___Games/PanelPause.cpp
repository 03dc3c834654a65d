/*
 * Builds the pause panel in a fixed order: the button row can be centred only once its buttons
 * give it a width, and placeContent measures the content as it then stands.
 */
#include "Classes/_____OLD___Games/PanelPause.hpp"

namespace Classes::old_games::PanelPause {
namespace {

constexpr double kFadeMs = 400;
constexpr double kButtonGap = 20, kButtonRowTop = 80;
constexpr double kDownFactor = 0.6;

}  // namespace

std::shared_ptr<Panel> construct() {
    auto p = std::make_shared<Panel>();
    engine::placeNew(p, nullptr);
    p->buildFrame("paused-panel");
    p->addButtons({{"btn-home", "Home"}, {"btn-replay", "Replay"}, {"btn-play", "Resume"}}, kButtonGap);
    p->buttonRow->x = (p->panelWidth() - p->buttonRow->width()) / 2;
    p->buttonRow->y = kButtonRowTop;
    p->placeContent(kDownFactor);
    return p;
}

void Panel::show() {
    fadeIn(kFadeMs);
    // Delays count from this call, so the first button starts as the fade ends.
    riseButtons({kFadeMs, kFadeMs + 150, kFadeMs + 300});
}

}  // namespace Classes::old_games::PanelPause
