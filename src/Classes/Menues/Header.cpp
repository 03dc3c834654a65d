/*
 * Builds the row of header buttons and turns a tap into a change of scene or a rating request. A
 * button's touch handler sends its section name as an event on the header group; addToScene
 * listens for that event and passes the name to followSection. A screen that wants other targets
 * can call construct alone and listen itself.
 */
#include "Classes/Menues/Header.hpp"

#include "AppContext.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "common/links.hpp"
#include "common/scene-more-apps.hpp"
#include "common/scene-parents.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"

namespace Classes::Menues::Header {
namespace {

constexpr double kHeaderSlideMs = 400;

std::shared_ptr<Graphics::Button::SheetButton> sectionButton(HeaderGroup& header, const char* frame,
                                                             const char* section) {
    Graphics::Button::Options o;
    // One frame serves both states, so the picture does not change under the finger.
    o.on = o.off = frame;
    o.parent = &header;
    o.sc = 1;
    auto button = Graphics::Button::constructFromSheet(o);
    button->name = std::string("header-") + section;
    HeaderGroup* owner = &header;
    // The header holds the button and the button holds this handler, so the header is captured as
    // a plain pointer; a shared one would keep both alive for good. The section is captured as a
    // pointer too and must outlive the button, as the constants passed by construct do.
    button->setTouch([owner, section](engine::TouchEvent& e) {
        // The other phases are claimed but do nothing, so a tap is reported once, on release.
        if (e.phase != engine::TouchPhase::Ended) return true;
        owner->dispatchEvent("onButtonSelected", engine::Value{{"section", section}});
        Sound::play("button");
        return true;
    });
    return button;
}

void slideRightTo(const char* scene) {
    engine::SceneOptions o;
    o.effect = engine::SceneEffect::SlideRight;
    o.time = kHeaderSlideMs;
    engine::rt().scenes().gotoScene(scene, o);
}

}  // namespace

std::shared_ptr<HeaderGroup> construct() {
    auto header = std::make_shared<HeaderGroup>();
    engine::placeNew(header, nullptr);
    header->name = "header";
    header->info = sectionButton(*header, "btn-info", kInfo);
    header->rate = sectionButton(*header, "btn-rate", kRate);
    header->more = sectionButton(*header, "btn-more", kMoreApps);
    header->info->x = 10;
    // Positions follow from the real widths: an info button 60 wide puts rate at x 80. The third
    // button is set from the right edge of the content instead.
    header->rate->x = header->info->x + header->info->width() + 10;
    header->more->x = engine::rt().content().width - header->more->width() - 10;
    // Centres the button on the height of the info button: 40 against 60 gives y 10, and a taller
    // one gets a negative y.
    header->more->y = (header->info->height() - header->more->height()) * 0.5;
    return header;
}

void followSection(const std::string& section) {
    if (section == kInfo)
        slideRightTo(common::scene_parents::kSceneName);
    else if (section == kMoreApps)
        slideRightTo(common::scene_more_apps::kSceneName);
    else if (section == kRate)
        common::links::rateApp();
    else
        engine::logLine("Header: no section \"" + section + "\"");
}

std::shared_ptr<HeaderGroup> addToScene(engine::Group& view) {
    auto header = construct();
    view.insert(header);
    header->x = 0;
    header->y = 55;
    header->addEventListener("onButtonSelected", [](engine::Event& e) {
        // An event whose section is missing or not a text is dropped here, before the conversion.
        if (e["section"].is_string()) followSection(e["section"].get<std::string>());
        return true;
    });
    return header;
}

}  // namespace Classes::Menues::Header
