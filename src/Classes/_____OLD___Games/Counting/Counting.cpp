/*
 * Asks the numbers 1 to 10 in shuffled order, with a group of dinosaurs for each and a panel to
 * answer on. build() prepares the panel, slides it in and shows the first group; the panel's event
 * then reaches onNumberSelected(). A right answer moves position_ on at once, but current_ and the
 * dinosaurs change only when a timed showGroup() runs. Once the position passes the end of the
 * list, end() is timed instead.
 */
#include "Classes/_____OLD___Games/Counting/Counting.hpp"

#include "Classes/Fx/Smiley.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/Util/Overlay.hpp"
#include "Classes/_____OLD___Games/StarBurst.hpp"
#include "Classes/utils.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::old_games::Counting {
namespace {

constexpr double kPanelWidth = 0.95, kPanelBelow = 30, kPanelLeft = 0.025, kPanelLeftUnits = 5, kPanelStartBelow = 50;
constexpr double kPanelWaitMs = 2000, kPanelSlideMs = 1000;
// All three run from the right answer. Ten dinosaurs start hiding at 2500 ms and need 1300 ms, so
// they are gone by 3800, before the next group at 4000 or the end at 4200.
constexpr double kHideAfterMs = 2500, kNextAfterMs = 4000, kEndAfterMs = 4200;
constexpr const char* kStar = "Assets/Images/Games/common/star.png";

double W() { return engine::rt().content().width; }
double H() { return engine::rt().content().height; }

// Width and left edge of a group of n dinosaurs, as fractions of the screen's width.
std::pair<double, double> groupSpan(int n) {
    if (n == 1) return {0.333, 0.333};
    if (n == 2) return {0.6, 0.2};
    return {0.9, 0.05};
}

}  // namespace

Counting::Counting() : LegacyGame(kTag) { pausing.world = false; }

std::shared_ptr<Counting> Counting::construct() {
    auto game = std::make_shared<Counting>();
    engine::placeNew(game, nullptr);
    game->build();
    return game;
}

void Counting::build() {
    for (int i = 1; i <= 10; ++i) questions_.push_back(i);
    utils::tableShuffle(questions_);
    current_ = questions_[position_ - 1];

    panel_ = NumbersPanel::construct();
    insert(panel_);
    KitParts::setScale(*panel_, kPanelWidth * W() / panel_->width());
    const double gs = KitParts::globalScale();
    // Uses the scale set just above, so the order matters. With a screen 768 high, a panel 200
    // high scaled by 1.5 and a global scale of 1, it rests at 768 - 300 - 30 = 438.
    panelRestY_ = H() - panel_->height() * panel_->yScale - kPanelBelow * gs;
    panel_->x = kPanelLeft * W() + kPanelLeftUnits * gs;
    panel_->y = H() + kPanelStartBelow;
    panel_->isVisible = false;
    panel_->addEventListener(kNumberSelectedEvent, *this, [this](engine::Event& e) {
        // The cast holds because the panel sends this event name with a NumberSelected; anything
        // else sent under the name would break it.
        onNumberSelected(static_cast<NumberSelected&>(e));
        return true;
    });
    slidePanelIn();
    showGroup();
}

void Counting::slidePanelIn() {
    engine::TweenOptions o;
    o.delay = kPanelWaitMs;
    o.time = kPanelSlideMs;
    o.easing = engine::easing::outExpo;
    o.tag = kTag;
    o.set("y", panelRestY_);
    o.onStart = [this] {
        panel_->isVisible = true;
        Sound::play("numbers-come");
    };
    // The hint: the first group's number pulses until its plate is touched.
    o.onComplete = [this] {
        if (!hint_) return;
        panel_->pop(current_);
        hint_ = false;
    };
    engine::rt().tweens().to(panel_, o);
}

void Counting::showGroup() {
    if (animals_) animals_->removeSelf();
    // position_ counts from 1, hence the step back for the list's index.
    current_ = questions_[position_ - 1];
    animals_ = Animals::construct(current_);
    ++groups_;
    insert(animals_);
    const auto [width, left] = groupSpan(current_);
    // The group is measured before show() shrinks its dinosaurs to a hundredth; measured
    // afterwards, the scale would come out far too large.
    KitParts::setScale(*animals_, width * W() / animals_->width());
    animals_->x = left * W();
    animals_->y = (current_ <= 5 ? 0.4 : 0.27) * H();
    animals_->show();
}

void Counting::onNumberSelected(const NumberSelected& e) {
    if (e.value == current_) {
        rightAnswer(e);
        return;
    }
    // Twice at once, as the game always sounded (the cell plays it too).
    Sound::play("wrong-answer");
    panel_->crossOut(e.value);
}

void Counting::rightAnswer(const NumberSelected& e) {
    Sound::play("right-answer");
    const double s = panel_->xScale;
    // The event gives the cell's top left corner on the screen, while the button's size is in the
    // panel's units. Half the size times the panel's scale reaches the middle: 80 wide at 1.5 adds
    // 60.
    StarBurst::emit(*this, e.x + e.button->width() * s / 2, e.y + e.button->height() * s / 2,
                    {.picture = kStar, .size = 20, .radius = 60, .ms = 500, .perTick = 3});
    auto smiley = Fx::Smiley::construct();
    insert(smiley);
    smiley->addEventListener(Fx::Smiley::kEffectCompleteEvent, [s = smiley.get()](engine::Event&) {
        s->removeSelf();
        return true;
    });
    ++position_;
    auto self = this->self();
    Util::Overlay::overlayAndWait(kHideAfterMs, [this] { animals_->hide(); }, false, self);
    // After the tenth right answer position_ is 11, past the ten questions, so the game ends.
    if (position_ <= static_cast<int>(questions_.size()))
        Util::Overlay::overlayAndWait(kNextAfterMs, [this] { showGroup(); }, false, self);
    else
        Util::Overlay::overlayAndWait(kEndAfterMs, [this] { end(); }, false, self);
}

void Counting::end() {
    // The clock runs until here, so the 4200 ms after the last right answer count in the time the
    // stars are given for.
    stopCounting();
    sendGameOver(kStars.starsFor(seconds()));
}

View Counting::shown() const {
    View v;
    v.number = current_;
    v.asked = groups_;
    // The old group stays in animals_ until the next one replaces it, so dinosaurs that have just
    // been hidden are still counted.
    v.dinosaurs = animals_ ? static_cast<int>(animals_->dinos().size()) : 0;
    v.columns = animals_ ? animals_->columns() : 0;
    v.panelShown = panel_->isVisible;
    for (int k = 1; k <= 10; ++k) {
        const engine::Bounds b = panel_->cell(k).image->contentBounds();
        v.cells.push_back({(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2});
    }
    return v;
}

}  // namespace Classes::old_games::Counting
