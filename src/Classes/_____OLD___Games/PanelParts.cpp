#include "Classes/_____OLD___Games/PanelParts.hpp"

#include "Classes/Games/DialogParts.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "engine/Runtime.hpp"

namespace Classes::old_games::PanelParts {
namespace {

constexpr double kBackdropAlpha = 0.8;

}  // namespace

std::shared_ptr<Graphics::Button::SheetButton> Panel::button(const std::string& section) const {
    for (const auto& [name, b] : buttons_)
        if (name == section) return b;
    return nullptr;
}

void Panel::buildFrame(const std::string& panelFrame) {
    setAlpha(0);
    backdrop = Util::Overlay::getOverlay();
    backdrop->setFillColor({0, 0, 0, static_cast<float>(kBackdropAlpha)});
    backdrop->setAlpha(kBackdropAlpha);
    insert(backdrop);
    content = engine::newGroup(this);
    panel = Graphics::Button::getImage(panelFrame);
    KitParts::setScale(*panel, KitParts::globalScale());
    content->insert(panel);
    dino = Dino::getBubbleDino();
    content->insert(dino);
    dino->x = panelWidth() / 2;
    dino->y = -dino->height() / 4 * KitParts::globalScale();
    buttonRow = engine::newGroup(content.get());
}

double Panel::panelWidth() const { return panel->width() * panel->xScale; }

void Panel::addButtons(const std::vector<std::pair<std::string, std::string>>& framesAndSections, double gap) {
    double x = 0;
    for (const auto& [frame, section] : framesAndSections) {
        Graphics::Button::Options o;
        o.on = o.off = frame;
        o.parent = buttonRow.get();
        o.sc = 1;
        auto b = Graphics::Button::constructFromSheet(o);
        b->x = x;
        x += b->width() + gap;
        // The button's own handler runs only while the button (and so the panel) is there.
        b->setTouch([this, s = section](engine::TouchEvent& e) {
            if (e.phase == engine::TouchPhase::Ended) select(s);
            return true;
        });
        buttons_.emplace_back(section, b);
    }
}

void Panel::select(const std::string& section) {
    const auto keep = self();  // the scene may remove the panel from its handler
    engine::Event e(kButtonSelectedEvent);
    dispatchEvent(e.set(kSectionField, section));
    Sound::play("button");
}

void Panel::placeContent(double downFactor) {
    const engine::ContentArea& area = engine::rt().content();
    const engine::Bounds b = content->contentBounds();
    content->x = (area.width - (b.xMax - b.xMin)) / 2;
    content->y = downFactor * (area.height - (b.yMax - b.yMin));
}

void Panel::fadeIn(double ms) { Games::DialogParts::fadeIn(self(), ms); }

// Started from the call with the fade's length in the delays, rather than from the fade's end:
// a tween started inside another's completion begins a frame later, and each sound would fall
// one frame late. The motion is the same.
void Panel::riseButtons(const std::vector<double>& delays) {
    for (std::size_t i = 0; i < buttons_.size() && i < delays.size(); ++i)
        Games::DialogParts::riseButton(buttons_[i].second, delays[i]);
}

}  // namespace Classes::old_games::PanelParts
