/*
 * Builds the dialog shown at the end of a game and plays its entrance. Construction fixes the
 * layout and leaves the dialog transparent; show then starts the fade, the confetti, the buttons
 * and the earned stars together, each on its own delay. Each slot animates its own star and glow,
 * and slots beyond the earned number keep just their empty star.
 */
#include "Classes/Games/CompletedDialog.hpp"

#include <algorithm>

#include "Assets/Interface/GameDialogs.hpp"
#include "Classes/Games/CartoonFX.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::CompletedDialog {
namespace {

std::shared_ptr<engine::DisplayObject> starImage(const char* frame, engine::Group& slot, double x) {
    auto image = Assets::Interface::GameDialogs().image(&slot, frame);
    KitParts::setAnchor(*image, 0.5, 0.5);
    image->x = x;
    return image;
}

// The filled star and its glow start at alpha 0, so an unearned slot looks empty without further
// work.
std::shared_ptr<StarSlot> makeSlot(engine::Group& row) {
    auto slot = std::make_shared<StarSlot>();
    row.insert(slot);
    KitParts::setScale(*slot, 1.25);
    slot->empty = starImage("star-empty", *slot, 0);
    slot->empty->x = slot->empty->width() * 0.5;
    slot->full = starImage("star-full", *slot, 40.5);
    slot->full->setAlpha(0);
    slot->glow = starImage("star-full", *slot, 40.5);
    slot->glow->setAlpha(0);
    slot->glow->blendMode = engine::BlendMode::Add;
    return slot;
}

// Keeps the angle as well as applying it, because StarSlot::show works out its start and end
// rotations from it.
void turnSlot(StarSlot& slot, double angle) {
    slot.angle = angle;
    for (const auto& image : {slot.empty, slot.full, slot.glow}) image->rotation = angle;
}

// Sets time, delay and easing over whatever the options held; the targets and callbacks set by the
// caller stay.
void tween(const std::shared_ptr<engine::DisplayObject>& obj, double ms, double delay, engine::Easing easing,
           engine::TweenOptions o) {
    o.time = ms;
    o.delay = delay;
    o.easing = easing;
    engine::rt().tweens().to(obj, std::move(o));
}

}  // namespace

// In the left slot, at angle -15, the star turns from -65 to -15 and the glow from -65 to 15.
void StarSlot::show(double delay) {
    for (const auto& image : {full, glow}) {
        KitParts::setScale(*image, 0.1);
        image->rotation = angle - 50;
    }
    engine::TweenOptions star;
    star.set("rotation", angle).set("alpha", 1).set("xScale", 1).set("yScale", 1);
    star.onStart = [] { Sound::play("star"); };
    tween(full, 800, delay, engine::easing::outBack, std::move(star));

    engine::TweenOptions turn;
    turn.set("rotation", angle + 30).set("xScale", 1.4).set("yScale", 1.4);
    tween(glow, 1200, delay, engine::easing::outExpo, std::move(turn));
    engine::TweenOptions flare;
    flare.set("alpha", 0.3);
    tween(glow, 500, delay, engine::easing::outExpo, std::move(flare));
    // Starts just as the 500 ms flare ends, so the two never drive the glow's alpha at once. With
    // a delay of 1200, the flare runs to 1700 and the fade to 2100.
    engine::TweenOptions fade;
    fade.set("alpha", 0);
    tween(glow, 400, delay + 500, engine::easing::outExpo, std::move(fade));
}

void Dialog::show() {
    Sound::play("endPanel");
    // The bounds are those of the placed panel, so this relies on the layout done by construct.
    const engine::Bounds b = panel->contentBounds();
    confetti = CartoonFX::emitConfettiAround(b.xMin, b.xMax, b.yMin, b.yMax);
    insert(confetti);
    fadeIn(1000);
    // Delays pair with buttons in the order they were added: Home first, then Replay.
    riseButtons({2200, 2400});
    for (int i = 1; i <= stars_; ++i) slots[i - 1]->show(1000 + 200 * i);
}

std::shared_ptr<Dialog> construct(int stars) {
    auto dialog = std::make_shared<Dialog>();
    engine::placeNew(dialog, nullptr);
    dialog->stars_ = std::clamp(stars, 0, 3);
    dialog->buildFrame("end-popup", "Completed");

    dialog->starRow = std::make_shared<engine::Group>();
    // Taking the button row's index puts the stars over the panel and title but beneath the
    // buttons.
    dialog->content->insert(dialog->content->indexOf(dialog->buttonRow.get()), dialog->starRow);
    // Slots are spaced by their upright width (85), then the outer two are lowered and turned.
    static constexpr double kAngles[] = {-15, 0, 15};
    for (int i = 1; i <= 3; ++i) {
        auto slot = makeSlot(*dialog->starRow);
        // The width is read before turnSlot, as turning changes it. At 85 wide, the slots stand at
        // 0, 110 and 220.
        slot->x = (i - 1) * (slot->width() + 25);
        slot->y = i == 2 ? 0 : 10;
        turnSlot(*slot, kAngles[i - 1]);
        dialog->slots[i - 1] = std::move(slot);
    }
    const double panelWidth = dialog->panel->width() * dialog->panel->xScale;
    dialog->starRow->x = (panelWidth - dialog->starRow->width()) * 0.5 + 10;
    dialog->starRow->y = 140;

    const double gap = 20 * KitParts::globalScale();
    dialog->home = dialog->addButton("big-home", "Home", 0);
    // Replay starts one gap after Home's drawn width: at a global scale of 0.5, a Home 100 wide
    // gives 50 + 10 = 60.
    dialog->replay = dialog->addButton("big-replay", "Replay", dialog->home->width() * KitParts::globalScale() + gap);
    // Both placements measure what is already inside, so they come after the stars and buttons.
    dialog->placeButtonRow(250);
    dialog->placeContent(0.5);
    dialog->setAlpha(0);
    return dialog;
}

}  // namespace Classes::Games::CompletedDialog
