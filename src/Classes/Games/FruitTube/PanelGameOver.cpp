/*
 * Builds the end panel invisible, then brings it in on a fixed timetable when show() is called.
 * construct lays out the stars first, because the buttons are placed by the width of the star row,
 * and centres the panel once its contents give it a size. show() fades in the whole group while
 * delayed tweens raise the buttons and spin in the earned stars. A tapped button does nothing
 * itself but send an event naming its section.
 */
#include "Classes/Games/FruitTube/PanelGameOver.hpp"

#include "Classes/Fx/CartoonFX.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/Util/Overlay.hpp"
#include "engine/Easing.hpp"
#include "engine/Input.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::FruitTube {
namespace {

engine::TweenHandle tweenTo(const std::shared_ptr<engine::DisplayObject>& obj, double ms, double delay, engine::Easing e,
                            std::initializer_list<std::pair<const char*, double>> props,
                            std::function<void()> onStart = {}) {
    engine::TweenOptions o;
    o.time = ms, o.delay = delay, o.easing = e;
    for (const auto& [name, value] : props) o.set(name, value);
    o.onStart = std::move(onStart);
    return engine::rt().tweens().to(obj, o);
}

}  // namespace

std::shared_ptr<PanelGameOver> PanelGameOver::construct(int stars) {
    engine::setDefaultAnchor(0, 0);
    auto p = std::make_shared<PanelGameOver>();
    engine::placeNew(p, nullptr);
    p->stars_ = stars;
    const engine::ContentArea& area = engine::rt().content();
    auto blocker = Util::Overlay::getOverlay();
    p->insert(blocker);
    blocker->setFillColor(engine::Color{0, 0, 0, 0.8});
    blocker->setAlpha(0.8);
    p->panel_ = engine::newGroup(p.get());
    const double gs = KitParts::globalScale();
    auto frame = Graphics::Button::getImage("endPanel");
    p->panel_->insert(frame);
    frame->xScale = frame->yScale = 0.9 * gs;
    const double frameWidth = frame->width() * gs;
    p->buildStars(frameWidth);
    p->buildButtons(frameWidth, p->row_->width());
    p->panel_->x = (area.width - p->panel_->width()) / 2;
    // Four fifths of the spare height goes above the panel: with 200 units to spare it sits at
    // 160.
    p->panel_->y = (area.height - p->panel_->height()) * 0.8;
    p->setAlpha(0);
    engine::setDefaultAnchor(0.5, 0.5);
    return p;
}

void PanelGameOver::buildStars(double frameWidth) {
    row_ = engine::newGroup(panel_.get());
    const double gs = KitParts::globalScale();
    for (int k = 1; k <= 3; ++k) {
        auto holder = engine::newGroup(row_.get());
        holder->xScale = holder->yScale = gs;
        // Two copies of the same picture lie on top of each other: layer 0 is the star, and layer
        // 1, blended additively, is its glow. Both start at alpha 0, so a star that was not earned
        // stays unseen.
        for (int layer = 0; layer < 2; ++layer) {
            auto picture = Graphics::Button::getImage("star");
            holder->insert(picture);
            picture->anchorX = picture->anchorY = 0.5;
            picture->setAlpha(0);
            if (layer == 1) picture->blendMode = engine::BlendMode::Add;
            (layer == 0 ? starPictures_ : glows_)[k - 1] = picture;
        }
        // Steps by the scaled width plus a gap of 25: a holder 80 wide at scale 1.25 puts the
        // stars at 0, 125 and 250. The tilt is set afterwards, so it does not enter this holder's
        // measured width.
        holder->x = (k - 1) * (holder->width() * gs + 25);
        if (k != 2) holder->y = 10;
        starPictures_[k - 1]->rotation = glows_[k - 1]->rotation = angles_[k - 1];
    }
    row_->x = (frameWidth - row_->width()) / 2 - 10;
    row_->y = 60;
}

void PanelGameOver::buildButtons(double frameWidth, double rowWidth) {
    buttons_ = engine::newGroup(panel_.get());
    // The handler answers true in all phases but acts on the release alone, so one tap sends one
    // event.
    const auto button = [this](const char* frame, const char* section, double x) {
        Graphics::Button::Options o;
        o.on = o.off = frame;
        o.parent = buttons_.get();
        o.sc = 1;
        auto b = Graphics::Button::constructFromSheet(o);
        b->x = x;
        b->setTouch([this, section](engine::TouchEvent& e) {
            if (e.phase != engine::TouchPhase::Ended) return true;
            Sound::play("button");
            engine::Event selected(kButtonSelectedEvent);
            selected.set("section", section);
            dispatchEvent(selected);
            return true;
        });
        return b;
    };
    home_ = button("btn-home", "Home", 0);
    replay_ = button("btn-replay", "Replay", home_->width() + 20);
    // Uses the star row's width, not the buttons' own: the row is shifted 10 left and the buttons
    // 10 right, so they start 20 to the right of the stars.
    buttons_->x = (frameWidth - rowWidth) / 2 + 10;
    buttons_->y = 200;
}

void PanelGameOver::show() {
    Sound::play("endPanel");
    const engine::Bounds b = panel_->contentBounds();
    // The bounds are in content coordinates, but the confetti becomes a child of the panel, so the
    // corners are converted to the panel's own space first.
    const engine::Vec2 topLeft = panel_->contentToLocal(b.xMin, b.yMin), bottomRight = panel_->contentToLocal(b.xMax, b.yMax);
    panel_->insert(Fx::CartoonFX::emitConfettiAround(topLeft.x, bottomRight.x, topLeft.y + 90, bottomRight.y));
    // Sets the starting point for raise(): hidden and 100 units below the final y of -60.
    for (auto* button : {home_.get(), replay_.get()}) button->setAlpha(0), button->y = 40;
    tweenTo(selfAs<PanelGameOver>(), kFadeMs, 0, engine::easing::outExpo, {{"alpha", 1}});
    raise(*home_, 1200);
    raise(*replay_, 1400);
    // The second test keeps a count above 3 from running past the three-element arrays.
    for (int k = 1; k <= stars_ && k <= 3; ++k) showStar(k);
}

void PanelGameOver::raise(Graphics::Button::SheetButton& button, double delay) {
    tweenTo(button.self(), 400, delay, engine::easing::outExpo, {{"y", -60}, {"alpha", 1}},
            [] { Sound::play("button-appearing"); });
}

void PanelGameOver::showStar(int k) {
    // Star 1 starts at 1200 ms, star 2 at 1400 and star 3 at 1600, all after the 1000 ms fade has
    // finished.
    const double at = kFadeMs + kStarStepMs * k, angle = angles_[k - 1];
    auto& picture = starPictures_[k - 1];
    auto& glow = glows_[k - 1];
    // Wound back 50 degrees and shrunk to a tenth: the first star turns from -65 to -15.
    for (auto* p : {picture.get(), glow.get()}) p->rotation = angle - 50, p->xScale = p->yScale = 0.1;
    tweenTo(picture, 800, at, engine::easing::outBack, {{"rotation", angle}, {"xScale", 1}, {"yScale", 1}, {"alpha", 1}},
            [] { Sound::play("star"); });
    tweenTo(glow, 1200, at, engine::easing::outExpo, {{"rotation", angle + 30}, {"xScale", 1.4}, {"yScale", 1.4}});
    tweenTo(glow, 500, at, engine::easing::outExpo, {{"alpha", 0.3}});
    // Starts when the 500 ms brightening ends, so the two alpha tweens do not overlap. The glow is
    // gone 900 ms after its start, before its 1200 ms turn is over.
    tweenTo(glow, 400, at + 500, engine::easing::outExpo, {{"alpha", 0}});
}

}  // namespace Classes::Games::FruitTube
