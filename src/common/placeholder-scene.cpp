/*
 * Gives simple scenes a common page: create lays out the background, the heading, the subclass's
 * content and the back button, in that order, and show arms the back key. Key and button both end
 * in goBack, so they leave in the same way. addLink is a free helper for the subclasses' content,
 * and the group it returns carries its own touch listener.
 */
#include "common/placeholder-scene.hpp"

#include "AppContext.hpp"
#include "Classes/Ads.hpp"
#include "Classes/Graphics/Button.hpp"
#include "Classes/Graphics/Text.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/Util/Backbutton.hpp"
#include "Scenes/scene-main-menu.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"

namespace common {
namespace {

constexpr double kBackSlideMs = 400;
const engine::Color kPageBlue = engine::Color::rgb255(11, 75, 160);

void addBackButton(engine::Group& view) {
    Classes::Graphics::Button::Options o;
    o.on = o.off = "btn-back";
    o.parent = &view;
    o.sc = 1;
    auto back = Classes::Graphics::Button::constructFromSheet(o);
    back->name = "placeholder-back";
    back->x = back->y = 10;
    back->setTouch([](engine::TouchEvent& e) {
        if (e.phase != engine::TouchPhase::Ended) return true;
        Classes::Sound::play("button");
        // The button calls goBack itself, so the handler that show pushed is taken off the stack
        // first.
        if (hasCtx() && ctx().backbutton) ctx().backbutton->pop();
        PlaceholderScene::goBack();
        return true;
    });
}

}  // namespace

void PlaceholderScene::goBack() {
    engine::SceneManager& scenes = engine::rt().scenes();
    const std::string previous = scenes.previousName();
    engine::SceneOptions o;
    o.effect = engine::SceneEffect::SlideRight;
    o.time = kBackSlideMs;
    scenes.gotoScene(previous.empty() ? Scenes::scene_main_menu::kSceneName : previous, o);
}

void PlaceholderScene::create(engine::SceneEvent&) {
    const engine::ContentArea& area = engine::rt().content();
    auto background = engine::newRect(view(), 0, 0, area.width, area.height + 100);
    background->setFillColor(kPageBlue);
    Classes::Graphics::Text::Style style;
    style.ax = 0.5;
    auto heading = Classes::Graphics::Text::renderWithStyle(title(), 40, style);
    view()->insert(heading);
    heading->x = area.width / 2;
    heading->y = 90;
    addContent(*view());
    addBackButton(*view());
}

void PlaceholderScene::show(engine::SceneEvent&) {
    // Without an app context the whole step is skipped, onShown included.
    if (!hasCtx()) return;
    AppContext& g = ctx();
    if (g.backbutton) {
        // Show runs once for each phase; emptying the stack first leaves one handler after the
        // second run instead of two.
        g.backbutton->reset();
        g.backbutton->push(&PlaceholderScene::goBack);
    }
    onShown();
    if (g.ads) g.ads->hideAd();
}

// Corner radius and font size scale with the height: at 44 they are 12 and 22, at 22 they are 6
// and 11. The backing is 80 narrower than the screen and the group sits at x = 40, which leaves
// equal margins.
std::shared_ptr<engine::Group> addLink(engine::Group& view, const std::string& label, double top,
                                       std::function<void()> action, double height) {
    const double w = engine::rt().content().width;
    auto link = engine::newGroup(&view);
    link->name = "link-" + label;
    auto backing = engine::newRoundedRect(link.get(), 0, 0, w - 80, height, 12 * height / kLinkHeight);
    backing->setFillColor(engine::Color{1, 1, 1, 0.18});
    Classes::Graphics::Text::Style style;
    style.ax = 0.5;
    style.ay = 0.5;
    auto text = Classes::Graphics::Text::renderWithStyle(label, 22 * height / kLinkHeight, style);
    link->insert(text);
    text->x = (w - 80) / 2;
    text->y = height / 2;
    link->x = 40;
    link->y = top;
    // The listener owns the action, so the caller need not keep it. Every phase is claimed, but
    // the sound and the action wait for the release.
    engine::addTouchListener(*link, [action = std::move(action)](engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Ended) {
            Classes::Sound::play("button");
            action();
        }
        return true;
    });
    return link;
}

}  // namespace common
