/*
 * Provides the frame, buttons and entrance motions from which a modal dialog is put together. A
 * dialog first builds its frame, then adds its buttons, and only then places the row and the
 * content, because placing measures what has been added. The backdrop takes the input that misses
 * the buttons, while a touch ending on a button is passed on as an event with its section. The
 * list of buttons, kept in the order of adding, serves both lookup and the staggered rise.
 */
#include "Classes/Games/DialogParts.hpp"

#include "Assets/Images/UI/UI.hpp"
#include "Assets/Interface/GameDialogs.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "engine/Effects.hpp"
#include "engine/Input.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"
#include "engine/Value.hpp"

namespace Classes::Games::DialogParts {
namespace {

constexpr double kButtonDrop = 40;
constexpr double kRiseMs = 400;

// The scale is set on the image, and the sums below multiply width() by it to get the drawn width.
std::shared_ptr<engine::DisplayObject> scaledFrame(Assets::SheetDescriptor& sheet, const std::string& frame,
                                                   engine::Group& parent) {
    auto image = sheet.image(&parent, frame);
    KitParts::setScale(*image, KitParts::globalScale());
    return image;
}

}  // namespace

std::shared_ptr<engine::Rect> makeBackdrop(engine::Group& parent) {
    const engine::ContentArea& area = engine::rt().content();
    auto backdrop = engine::newRect(&parent, 0, 0, area.width, area.height);
    // With the anchor at the top left corner, a rectangle placed at 0, 0 covers the whole content
    // area.
    KitParts::setAnchor(*backdrop, 0, 0);
    auto gradient = std::make_shared<engine::FillEffect>();
    gradient->kind = engine::FillEffect::Kind::RadialGradient;
    gradient->color1 = engine::Color::rgb255(75, 54, 32);
    gradient->color1.a = 0.75f;
    gradient->color2 = engine::Color::rgb255(75, 54, 32);
    gradient->centerX = gradient->centerY = 0.5;
    gradient->innerRadius = 0.5;
    gradient->outerRadius = 0.75;
    gradient->aspectRatio = 1;
    engine::setFillEffect(*backdrop, std::move(gradient));
    backdrop->blendMode = engine::BlendMode::Multiply;
    backdrop->isHitTestable = true;
    // Touches and taps are separate events, so each needs its own listener that returns true to
    // keep it from the game.
    engine::addTouchListener(*backdrop, [](engine::TouchEvent&) { return true; });
    engine::addTapListener(*backdrop, [](engine::TapEvent&) { return true; });
    return backdrop;
}

// If two buttons were added under one section, the first is returned.
std::shared_ptr<engine::DisplayObject> ModalDialog::button(const std::string& section) const {
    for (const auto& [name, b] : buttons_)
        if (name == section) return b;
    return nullptr;
}

// The order of creation is the order of stacking: backdrop, then panel, title and button row
// within the content.
void ModalDialog::buildFrame(const std::string& panelFrame, const std::string& titleFrame) {
    backdrop = makeBackdrop(*this);
    content = engine::newGroup(this);
    panel = scaledFrame(Assets::Images::UI::UI(), panelFrame, *content);
    title = scaledFrame(Assets::Interface::GameDialogs(), titleFrame, *content);
    // Both frames are drawn at the same scale, so half the difference of their widths is scaled
    // once. With a panel of 400, a title of 200 and a scale of 0.5, x is 50.
    title->x = (panel->width() - title->width()) * 0.5 * KitParts::globalScale();
    title->y = 30;
    buttonRow = engine::newGroup(content.get());
}

std::shared_ptr<engine::DisplayObject> ModalDialog::addButton(const std::string& frame, const std::string& section,
                                                              double x) {
    auto image = scaledFrame(Assets::Images::UI::UI(), frame, *buttonRow);
    image->x = x;
    image->name = std::string("dialog-") + section;  // for scripts: "dialog-Home", "dialog-Resume"
    // Owned by the dialog: it runs only while the dialog is there.
    engine::addTouchListener(*image, *this, [this, section](engine::TouchEvent& e) {
        // Only the end of a touch selects; the earlier phases are still taken, so they go no
        // further.
        if (e.phase == engine::TouchPhase::Ended) select(section);
        return true;
    });
    buttons_.emplace_back(section, image);
    return image;
}

void ModalDialog::select(const std::string& section) {
    // Without this reference, a handler that removes the dialog could destroy it while its own
    // event is still being sent.
    const auto keep = self();  // the scene may remove the dialog from its handler
    dispatchEvent("onButtonSelected", {{"section", section}});
    Sound::play("button");
}

// Call it after the last addButton, since a button added later would widen the row and leave it
// off centre.
void ModalDialog::placeButtonRow(double y) {
    buttonRow->x = (panel->width() * panel->xScale - buttonRow->width()) * 0.5;
    buttonRow->y = y;
}

// A factor of 0 puts the content at the top, 0.5 in the middle and 1 at the bottom. Content 200
// high on a screen of 320 with 0.5 gets y 60.
void ModalDialog::placeContent(double downFactor) {
    const engine::ContentArea& area = engine::rt().content();
    content->x = (area.width - content->width()) * 0.5;
    content->y = (area.height - content->height()) * downFactor;
}

void ModalDialog::fadeIn(double ms) { DialogParts::fadeIn(self(), ms); }

// Alpha drops to 0 at once, so an object already on screen vanishes before it fades in.
void fadeIn(const std::shared_ptr<engine::DisplayObject>& obj, double ms) {
    obj->setAlpha(0);
    engine::TweenOptions o;
    o.time = ms;
    o.easing = engine::easing::outExpo;
    o.set("alpha", 1);
    engine::rt().tweens().to(obj, std::move(o));
}

// Scheduled from the call with delays rather than chained to the fade, so that each button's
// sound falls on its own time exactly; the motion is the same.
void ModalDialog::riseButtons(const std::vector<double>& delays) {
    // Stops at the shorter of the two lists; a button without a delay stays as it is.
    for (std::size_t i = 0; i < buttons_.size() && i < delays.size(); ++i) riseButton(buttons_[i].second, delays[i]);
}

// The start state is set now, not after the delay, so the button is unseen while it waits. With a
// delay of 2200 it comes to rest at 2600, at y 0 of its row.
void riseButton(const std::shared_ptr<engine::DisplayObject>& button, double delayMs) {
    button->setAlpha(0);
    button->y = kButtonDrop;
    engine::TweenOptions o;
    o.time = kRiseMs;
    o.delay = delayMs;
    o.easing = engine::easing::outExpo;
    o.set("y", 0).set("alpha", 1);
    o.onStart = [] { Sound::play("button-appearing"); };
    engine::rt().tweens().to(button, std::move(o));
}

}  // namespace Classes::Games::DialogParts
