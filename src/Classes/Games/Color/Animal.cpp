/*
 * Builds one cell as two stacked pictures and turns it from one coat to the other when tapped. A
 * tap writes the new letter at once, shrinks the cell and throws a splash; when the shrink ends
 * the picture catches up with the letter, the cell grows back and the flip is announced. Letter
 * and picture therefore disagree while the shrink runs. The click flag is shared by all cells,
 * starts off and is switched on by the grid.
 */
#include "Classes/Games/Color/Animal.hpp"

#include "Assets/Images/Games/Color/Color.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/utils.hpp"
#include "engine/Input.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::Color {
namespace {

bool clicks = false;

// Must match the sheet's frames, which are asked for as "splash1" to "splash6".
constexpr int kSplashKinds = 6;
constexpr double kSplashOffset = 5, kSplashScale = 2, kSplashEndAlpha = 0.25;
constexpr const char* kTintRed = "ff5175";
constexpr const char* kTintBlue = "0073cc";

std::shared_ptr<engine::SheetImage> centredPicture(engine::Group* into, const std::string& frame) {
    auto picture = Assets::Images::Games::Color::Color().image(into, frame);
    KitParts::setAnchor(*picture, 0.5, 0.5);
    return picture;
}

}  // namespace

void enableClicks() { clicks = true; }
void disableClicks() { clicks = false; }
bool clicksEnabled() { return clicks; }

std::shared_ptr<Animal> Animal::construct(const std::string& drawing) {
    auto cell = std::make_shared<Animal>();
    engine::placeNew(cell, nullptr);
    cell->build(drawing);
    return cell;
}

// Blue goes in after red and so lies over it. Red is never hidden: setColor only shows or hides
// the blue coat on top.
void Animal::build(const std::string& drawing) {
    inner_ = std::make_shared<engine::Group>();
    engine::placeNew(inner_, this);
    red_ = centredPicture(inner_.get(), drawing + "-r");
    blue_ = centredPicture(inner_.get(), drawing + "-b");
    setColor(engine::rt().random().range(1, 100) < 50 ? kRed : kBlue);
    // Every touch stops here, taken or not, so none reaches what lies below the grid.
    engine::addTouchListener(*inner_, [this](engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Began && clicksEnabled()) onPressed();
        return true;
    });
}

void Animal::setColor(const std::string& letter) {
    setLetter(letter);
    blue_->isVisible = letter == kBlue;
}

// Changes the letter and the name but not the picture, so a flip can record its result before it
// shows.
void Animal::setLetter(const std::string& letter) {
    color = letter;
    name = letter == kRed ? kRedCellName : kBlueCellName;
}

std::string Animal::shownColor() const { return blue_->isVisible ? kBlue : kRed; }

// The dimming to 0.8 lasts until endFlip puts the alpha back to 1.
void Animal::onPressed() {
    Sound::play("splash");
    setAlpha(kPressedAlpha);
    changeColor();
}

// With red shown, a tap sets the letter to "b"; a second tap 50 ms later still sees red and sets
// "b" again. The cancel drops the cell's running tweens, so that only the newest shrink leads to
// endFlip.
void Animal::changeColor() {
    // Read from the picture, not from `color`: a second tap during the shrink must not undo the
    // first one's letter while the picture has not turned yet.
    setLetter(shownColor() == kRed ? kBlue : kRed);
    engine::TweenManager& tweens = engine::rt().tweens();
    tweens.cancel(this);
    engine::TweenOptions shrink;
    shrink.time = kShrinkMs;
    shrink.easing = engine::easing::outExpo;
    shrink.set("xScale", kShrunk).set("yScale", kShrunk);
    shrink.onComplete = [this] { endFlip(); };
    tweens.to(self(), shrink);
    splash();
}

// The event goes out last, when picture and letter agree again, since the grid checks for a
// solution in its handler.
void Animal::endFlip() {
    setColor(color);
    engine::TweenOptions grow;
    grow.time = kGrowMs;
    grow.easing = engine::easing::inExpo;
    grow.set("xScale", 1).set("yScale", 1);
    engine::rt().tweens().to(self(), grow);
    setAlpha(1);
    dispatchEvent(kAnimalClickedEvent);
}

// Runs after setLetter, so the tint is that of the coat being turned to, not of the one still on
// screen. The paint removes itself at alpha 0.25 after 200 ms, before shrink and grow (250 ms
// together) are over.
void Animal::splash() {
    const long long kind = engine::rt().random().range(1, kSplashKinds);
    auto paint = Assets::Images::Games::Color::Color().image(nullptr, "splash" + std::to_string(kind));
    inner_->insert(1, paint);  // behind both coats
    KitParts::setAnchor(*paint, 0.5, 0.5);
    paint->x = kSplashOffset, paint->y = kSplashOffset;
    KitParts::setScale(*paint, kSplashScale);
    paint->setFillColor(utils::toColor(utils::hex2rgb(color == kRed ? kTintRed : kTintBlue)));
    engine::TweenOptions fade;
    fade.time = kSplashMs;
    fade.easing = engine::easing::inExpo;
    fade.set("alpha", kSplashEndAlpha);
    fade.onComplete = [p = paint.get()] { p->removeSelf(); };
    engine::rt().tweens().to(paint, fade);
}

}  // namespace Classes::Games::Color
