/*
 * Builds the end panel and plays its entrance. construct sets everything in its final place, with
 * each star place holding an empty star, a transparent full star and a transparent glow on top.
 * show then starts the confetti, the fade, the buttons and one fillStar for each star won, all
 * timed by delays counted from the same moment. Places beyond the stars won keep their empty
 * picture.
 */
#include "Classes/_____OLD___Games/PanelGameOver.hpp"

#include <algorithm>

#include "Classes/Fx/CartoonFX.hpp"
#include "Classes/Graphics/Button.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::old_games::PanelGameOver {
namespace {

constexpr double kFadeMs = 1000;
constexpr double kStarGap = 25, kTilt = 15, kOuterDrop = 10, kRowShift = 10, kStarCentreY = 80;
constexpr double kButtonGap = 20, kButtonRowTop = 200, kButtonRowShift = 10;
constexpr double kDownFactor = 0.8;
constexpr double kConfettiTopInset = 90;

std::shared_ptr<engine::DisplayObject> centredFrame(engine::Group& place, const std::string& frame) {
    auto image = Graphics::Button::getImage(frame);
    place.insert(image);
    KitParts::setAnchor(*image, 0.5, 0.5);
    // The centre anchor lets the star turn and grow on the spot; half the width as x keeps its
    // left edge at the group's origin.
    image->x = image->width() / 2;
    return image;
}

StarPlace makePlace(engine::Group& row, int i) {
    StarPlace p;
    p.group = engine::newGroup(&row);
    KitParts::setScale(*p.group, KitParts::globalScale());
    p.empty = centredFrame(*p.group, "star-empty");
    p.full = centredFrame(*p.group, "star-full");
    p.full->setAlpha(0);
    p.glow = centredFrame(*p.group, "star-full");
    p.glow->setAlpha(0);
    p.glow->blendMode = engine::BlendMode::Add;
    p.tilt = (i - 2) * kTilt;  // -15, 0, +15
    // All three pictures share the tilt, so the full star covers the empty one exactly once it has
    // landed.
    for (const auto& image : {p.empty, p.full, p.glow}) image->rotation = p.tilt;
    // The scale sits on the group and not on the image, so it has to be multiplied in to get the
    // width on the row.
    const double placeWidth = p.empty->width() * KitParts::globalScale();
    p.group->x = (i - 1) * (placeWidth + kStarGap);
    // The middle star stays at the top and the outer two hang 10 lower, which makes an arch.
    p.group->y = i == 2 ? 0 : kOuterDrop;
    return p;
}

}  // namespace

std::shared_ptr<Panel> construct(int stars) {
    auto p = std::make_shared<Panel>();
    engine::placeNew(p, nullptr);
    // Unlike sendGameOver, which sends at least 1, the panel accepts 0 and then fills no star.
    p->stars = std::clamp(stars, 0, 3);
    p->buildFrame("end-screen-panel");
    p->starRow = engine::newGroup(p->content.get());
    for (int i = 1; i <= 3; ++i) p->places[i - 1] = makePlace(*p->starRow, i);
    // The row's width is known only once all three places are in it, so this comes after the loop.
    p->starRow->x = (p->panelWidth() - p->starRow->width()) / 2 + kRowShift;
    p->starRow->y = kStarCentreY;
    p->content->insert(p->buttonRow);  // in front of the stars
    p->addButtons({{"btn-home", "Home"}, {"btn-replay", "Replay"}, {"btn-next", "Next"}}, kButtonGap);
    // Follows the star row's x, which must be set before this line.
    p->buttonRow->x = p->starRow->x + kButtonRowShift;
    p->buttonRow->y = kButtonRowTop;
    p->placeContent(kDownFactor);
    return p;
}

void Panel::show() {
    Sound::play("endPanel");
    const engine::Bounds b = content->contentBounds();
    confetti = Fx::CartoonFX::emitConfettiAround(b.xMin, b.xMax, b.yMin + kConfettiTopInset, b.yMax);
    insert(confetti);
    fadeIn(kFadeMs);
    riseButtons({kFadeMs + 1200, kFadeMs + 1400, kFadeMs + 1600});
    // The delays are 1200, 1400 and 1600 ms, so the first star starts after the 1000 ms fade and
    // the last lands at 2400 ms.
    for (int i = 1; i <= stars; ++i) fillStar(places[i - 1], 1000 + 200 * i);
}

void Panel::fillStar(const StarPlace& place, double delayMs) {
    for (const auto& image : {place.full, place.glow}) {
        KitParts::setScale(*image, 0.1);
        // Both pictures are still transparent, so the jump to a small, turned-back star is not
        // seen. The left star then turns from -65 to -15 degrees.
        image->rotation = place.tilt - 50;
    }
    engine::TweenManager& tweens = engine::rt().tweens();
    engine::TweenOptions full;
    full.time = 800;
    full.delay = delayMs;
    // outBack runs a little past its target and settles back, which gives the star its bounce.
    full.easing = engine::easing::outBack;
    full.set("rotation", place.tilt).set("alpha", 1).set("xScale", 1).set("yScale", 1);
    full.onStart = [] { Sound::play("star"); };
    tweens.to(place.full, std::move(full));

    // The glow turns and grows beyond the star it lies on. Its alpha needs tweens of its own,
    // since it rises and falls within the 1200 ms of this one.
    engine::TweenOptions glow;
    glow.time = 1200;
    glow.delay = delayMs;
    glow.easing = engine::easing::outExpo;
    glow.set("rotation", place.tilt + 30).set("xScale", 1.4).set("yScale", 1.4);
    tweens.to(place.glow, std::move(glow));
    engine::TweenOptions glowUp;
    glowUp.time = 500;
    glowUp.delay = delayMs;
    glowUp.easing = engine::easing::outExpo;
    glowUp.set("alpha", 0.3);
    tweens.to(place.glow, std::move(glowUp));
    engine::TweenOptions glowDown;
    glowDown.time = 400;
    // Starts just as the rise ends at 500 ms and is done at 900 ms, so the glow is gone before its
    // growth stops.
    glowDown.delay = delayMs + 500;
    glowDown.easing = engine::easing::outExpo;
    glowDown.set("alpha", 0);
    tweens.to(place.glow, std::move(glowDown));
}

}  // namespace Classes::old_games::PanelGameOver
