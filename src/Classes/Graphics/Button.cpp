/*
 * Builds buttons from sheet frames and plain picture groups from files. A SheetButton stacks its
 * images in one group and changes only which of them is visible. Two separate touch listeners
 * serve it: the one added in constructFromSheet swaps the pictures, and the one registered by
 * setTouch carries the caller's action. Neither looks at enabled_, so a caller that must ignore
 * taps on a disabled button has to ask isEnabled itself.
 */
#include "Classes/Graphics/Button.hpp"

#include "AppContext.hpp"
#include "Assets/Images/UI/UI.hpp"
#include "Classes/Graphics/Text.hpp"
#include "engine/Image.hpp"
#include "engine/Log.hpp"
#include "engine/Shapes.hpp"

namespace Classes::Graphics::Button {
namespace {

// Without an app context the scale is a fixed 1.25.
double globalScale() { return hasCtx() ? ctx().globalScale : 1.25; }


void styleLike(engine::DisplayObject& image, const Options& o) {
    // Only an exact 1 asks for the global scale; any other value, such as 0.3, leaves the image's
    // scale as it was.
    if (o.sc && *o.sc == 1) image.xScale = image.yScale = globalScale();
    // ax decides for both: given alone it sets the vertical anchor to 0, while ay given alone is
    // ignored.
    if (o.ax) {
        image.anchorX = *o.ax;
        image.anchorY = o.ay.value_or(0);
    }
}

}  // namespace

void SheetButton::disable() { switchEnabled(false, "disable"); }

void SheetButton::enable() { switchEnabled(true, "enable"); }

void SheetButton::switchEnabled(bool enabled, const char* asked) {
    if (!disabled) {
        engine::logLine(std::string("Button: ") + asked + " asked of a button made without a disabled frame");
        return;
    }
    off->isVisible = enabled;
    disabled->isVisible = !enabled;
    enabled_ = enabled;
}

void SheetButton::clean() { removeEventListener("touch", this); }

void SheetButton::setTouch(std::function<bool(engine::TouchEvent&)> fn) {
    setHandler("touch", [fn = std::move(fn)](engine::Event& e) { return fn(static_cast<engine::TouchEvent&>(e)); });
    // Taking the old registration off first keeps a repeated setTouch from registering the group
    // twice, which would run fn twice for one touch.
    removeEventListener("touch", this);
    addEventListener("touch", shared_from_this());
}

void SheetButton::showPressed(bool pressed) {
    on->isVisible = pressed;
    off->isVisible = !pressed;
}

// Swaps the pictures whether or not the button is enabled; never stops the touch.
void SheetButton::swapOnTouch(const engine::TouchEvent& e) {
    // A cancelled touch counts as an end too, or the button would stay pressed when the system
    // takes the touch away.
    const bool ends = e.phase == engine::TouchPhase::Ended || e.phase == engine::TouchPhase::Cancelled;
    if (!clickedOver_) {
        if (e.phase == engine::TouchPhase::Began) showPressed(true);
        if (ends) showPressed(false);
        return;
    }
    // In this mode the press itself changes nothing. The end counts only if the touch also began
    // here, so a finger that slid in from elsewhere does not mark the button.
    if (e.phase == engine::TouchPhase::Began) touchBegan_ = true;
    if (ends) {
        if (touchBegan_) showPressed(true);
        touchBegan_ = false;
    }
}

std::shared_ptr<SheetButton> constructFromSheet(const Options& o) {
    auto button = std::make_shared<SheetButton>();
    engine::placeNew(button, nullptr);
    button->clickedOver_ = o.onClickedOver;
    button->off = Assets::Images::UI::UI().image(button.get(), o.off);
    button->on = Assets::Images::UI::UI().image(button.get(), o.on);
    styleLike(*button->off, o);
    styleLike(*button->on, o);
    button->on->isVisible = false;
    if (o.parent) o.parent->insert(button);
    SheetButton* self = button.get();
    // The listener belongs to the button, so it holds a raw pointer; a shared one would be a cycle
    // that keeps the button alive. Returning false lets the touch travel on.
    engine::addTouchListener(*button, [self](engine::TouchEvent& e) {
        self->swapOnTouch(e);
        return false;
    });
    if (o.disabled) {
        button->disabled = Assets::Images::UI::UI().image(button.get(), *o.disabled);
        styleLike(*button->disabled, o);
        button->disabled->isVisible = false;
    }
    return button;
}

std::shared_ptr<engine::DisplayObject> getImage(const std::string& name) {
    return Assets::Images::UI::UI().image(nullptr, name);
}

std::shared_ptr<engine::Group> construct(const FileOptions& o) {
    auto group = engine::newGroup();
    auto picture = engine::newImageRect(group.get(), o.file_on, o.w, o.h);
    picture->anchorX = 0;
    picture->anchorY = 0;
    // A missing parent is only logged: the group is still returned, and the caller can insert it.
    if (o.parent)
        o.parent->insert(group);
    else
        engine::logLine("Button.construct: no parent group given for \"" + o.file_on + "\"");
    return group;
}

std::shared_ptr<engine::Group> constructWithLabel(const LabelOptions& o) {
    auto group = engine::newGroup();
    auto picture = engine::newImageRect(group.get(), o.on, o.w, o.h);
    picture->anchorX = 0;
    picture->anchorY = 0;
    if (o.parent) o.parent->insert(group);
    Text::Style style;
    style.color = std::string("ffffff");
    auto label = Text::renderWithStyle(o.label, 20, style);
    group->insert(label);
    label->x = picture->width() * 0.5;
    // The middle plus half the label's height: a picture 60 high with a label 20 high gives y =
    // 40.
    label->y = (picture->height() + label->height()) * 0.5;
    return group;
}

std::shared_ptr<SheetButton> getHomeSmall() {
    Options o;
    // Both states use the same frame, so a press shows no change.
    o.on = o.off = "big-home";
    o.sc = 0.3;  // the group that would hold it is never set: it comes back unparented
    return constructFromSheet(o);
}

}  // namespace Classes::Graphics::Button
