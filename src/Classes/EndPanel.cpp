/*
 * Builds a complete results panel in one call and then lets tweens reveal it. construct picks the
 * medal from the score, buildLines saves the score and makes the text lines, layOutLines stacks
 * them by their measured heights, and startEntrance hides the parts and schedules their return.
 * These steps depend on that order, and on the shared settings, whose current game, config and
 * profile must be set beforehand.
 */
#include "Classes/EndPanel.hpp"

#include "AppContext.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/Util/Overlay.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/Timer.hpp"
#include "Classes/_____OLD___Games/LegacySettings.hpp"
#include "common/comp_fx.hpp"
#include "engine/Effects.hpp"
#include "engine/Image.hpp"
#include "engine/Input.hpp"
#include "engine/Runtime.hpp"
#include "gamenetwork/GameNetwork.hpp"

namespace Classes::EndPanel {
namespace {

constexpr double kPanelW = 325, kPanelH = 348, kButton = 43;
constexpr double kBalloonsAtMs = 2200, kButtonsAtMs = kBalloonsAtMs + 6000;

std::shared_ptr<engine::DisplayObject> medalPicture(engine::Group& parent, const std::string& medal, double w, double h) {
    // Without a medal the gold picture takes the place, which gives the layout a size to measure;
    // buildLines hides it afterwards.
    const std::string name = medal == "none" ? "gold" : medal;
    auto p = engine::newImageRect(&parent, "Assets/Images/MainMenu/" + name + ".png", w, h);
    KitParts::setAnchor(*p, 0, 0);
    return p;
}

// The text a score is written in: the clock text for a "time" game.
std::string scoreText(double score, bool time) { return time ? Timer::secondsToMinutes(score) : TextUtils::numberText(score); }

// Lays `label` 10 right of `picture` (at its left, top-left anchored), centred on it, `drop` lower.
void besidePicture(engine::DisplayObject& picture, TextUtils::Label& label, double gap, double drop) {
    label.x = picture.x + picture.width() + gap;
    // A label taller than the picture starts above it: heights 41 and 55 with drop 3 give an
    // offset of -7 + 3 = -4.
    label.y = picture.y + (picture.height() - label.text->height()) / 2 + drop;
}

// Moves a group's children so that its box is centred on its origin; gives its height.
double centreContent(engine::Group& g) {
    // Measured once, before any child moves. A box from 0 to 100 across has its centre at 50, so
    // the children shift 50 left; the height isn't changed by the shift.
    const engine::Bounds b = g.localBounds();
    const double cx = (b.xMin + b.xMax) / 2, cy = (b.yMin + b.yMax) / 2;
    for (const auto& c : g.children()) c->x -= cx, c->y -= cy;
    return b.yMax - b.yMin;
}

// Starts an eased tween after `delay`; the values are targets. onStart runs when the delay is
// over, and callers use it to set the state from which the object sets out.
engine::TweenHandle tweenTo(const std::shared_ptr<engine::DisplayObject>& obj, double delay, double ms,
                            std::initializer_list<std::pair<const char*, double>> props,
                            std::function<void()> onStart = {}) {
    engine::TweenOptions o;
    o.delay = delay;
    o.time = ms;
    o.easing = engine::easing::outQuint;
    for (const auto& [name, value] : props) o.set(name, value);
    o.onStart = std::move(onStart);
    return engine::rt().tweens().to(obj, std::move(o));
}

void buildLines(Panel& p, double score) {
    auto& s = old_games::settings();
    MedalConfig::GlobalConfig& config = *s.GLOBAL_CONFIG;
    MedalConfig::UserConfig& profile = *s.USER_CONFIG;
    const MedalConfig::Game game = config.Games[s.current_game];
    const bool time = game.target == "time";
    const MedalConfig::Colour colour = config.getMedalColor(p.medalName);

    p.scoreGroup = engine::newGroup(p.panel.get());
    p.medal = medalPicture(*p.scoreGroup, p.medalName, 32, 41);
    if (p.medalName == "none") p.medal->setAlpha(0);
    else if (s.gameNetworkHelper) s.gameNetworkHelper->noteScore(p.medalName);
    // Saving comes before getBestScore and getBestScoreMedal below, so that the best line can take
    // this score into account.
    profile.saveScoreLite(score);
    profile.updateUnsyncedMedals(s.current_game, p.medalName);
    p.scoreLabel = TextUtils::create_label(scoreText(score, time), 55, colour, true, time ? config.fonts.Digital : config.fonts.Dots);
    p.scoreGroup->insert(p.scoreLabel);
    besidePicture(*p.medal, *p.scoreLabel, 10, 3);
    // Nothing is seen in the medal's place, so the label moves toward it: one 120 wide moves 30
    // left.
    if (p.medalName == "none") p.scoreLabel->x -= p.scoreLabel->text->width() / 4;

    const double best = profile.getBestScore();
    const std::string bestMedal = profile.getBestScoreMedal();
    p.bestGroup = engine::newGroup(p.panel.get());
    p.bestLabel = TextUtils::create_label("Your Best: " + scoreText(best, time), 35, config.getMedalColor(bestMedal), true,
                                          config.fonts.Regular);
    p.bestGroup->insert(p.bestLabel);
    p.bestMedal = medalPicture(*p.bestGroup, bestMedal, 22.4, 28.7);
    p.bestMedal->x = p.bestLabel->text->width() + 10;
    p.bestLabel->y = (p.bestMedal->height() - p.bestLabel->text->height()) / 2;
    if (bestMedal == "none") p.bestMedal->isVisible = false;

    // goldLine stays null otherwise, so layOutLines and startEntrance test it before use.
    if (bestMedal != "gold") {
        const MedalConfig::Colour goldColour = config.getMedalColor("gold");
        p.goldLine = engine::newGroup(p.panel.get());
        auto goldPicture = medalPicture(*p.goldLine, "gold", 16, 20.5);
        auto caption = TextUtils::create_label("Gold in:", 20, goldColour, true, config.fonts.Regular);
        p.goldLine->insert(caption);
        besidePicture(*goldPicture, *caption, 5, 0);
        const bool points = game.target == "points";
        auto target = TextUtils::create_label(scoreText(game.scores.gold, time), time ? 25 : 20, goldColour, true,
                                              points ? config.fonts.Dots : config.fonts.Digital);
        p.goldLine->insert(target);
        target->x = caption->x + caption->text->width() + 2;
        target->y = goldPicture->y + (goldPicture->height() - target->text->height()) / 2;
        p.goldLine->setAlpha(0);
    }
}

// The lines under the icon, each centred on the panel, top to bottom.
void layOutLines(Panel& p) {
    double top = p.icon->y + p.icon->height() / 2;
    const double scoreH = centreContent(*p.scoreGroup);
    p.scoreGroup->y = top + scoreH / 2;
    // The 20 taken off lets the best line overlap the score's box: from top -100 with a score 60
    // high, the score sits at -70 and the next line starts at -60.
    top += scoreH - 20;
    const double bestH = centreContent(*p.bestGroup);
    p.bestGroup->y = top + bestH / 2;
    top += bestH;
    if (p.goldLine) p.goldLine->y = top + centreContent(*p.goldLine) / 2;
}

std::shared_ptr<UIButton::Button> button(Panel& p, const char* name, double x, const char* action, const char* analytics) {
    auto b = UIButton::construct(UIButton::Options::picture(name, kButton, kButton, p.panel.get()));
    b->x = x;
    // 174 - 60 - 43 = 71 below the panel's centre.
    b->y = kPanelH / 2 - 60 - kButton;
    UIButton::reportPresses(*b, p, kPanelEvent, action, analytics, false);
    b->isVisible = false;
    return b;
}

void riseButton(const std::shared_ptr<UIButton::Button>& b, double delay) {
    // The resting place, read before onStart drops the button 30 lower: from 71 it jumps to 101,
    // still transparent, and rises back to 71.
    const double y = b->y;
    tweenTo(b, delay, 400, {{"alpha", 1}, {"y", y}}, [raw = b.get(), y] {
        raw->isVisible = true;
        raw->setAlpha(0);
        raw->y = y + 30;
    });
}

void startEntrance(Panel& p, double placeX) {
    Sound::play("panel-slide");
    p.backdrop->setAlpha(0);
    tweenTo(p.backdrop, 0, 400, {{"alpha", 1}});
    tweenTo(p.panel, 400, 400, {{"x", placeX}}, [panel = p.panel.get(), icon = p.icon.get()] {
        panel->setAlpha(1);
        icon->isVisible = true;
    });
    for (const auto& g : {p.scoreGroup, p.bestGroup}) g->isVisible = false;
    auto& score = p.scoreGroup;
    // A tween without properties serves as a delay. It ends at 800, before the score's own tween
    // starts at 1200, so the group is at scale 4 and alpha 0 when that one shrinks it to 1.
    engine::TweenOptions show;
    show.time = 800;
    show.onComplete = [g = score.get()] {
        g->isVisible = true;
        g->setAlpha(0);
        KitParts::setScale(*g, 4);
        Sound::play("score-slide");
    };
    engine::rt().tweens().to(p.selfAs<Panel>(), std::move(show));
    tweenTo(score, 1200, 400, {{"alpha", 1}, {"xScale", 1}, {"yScale", 1}});
    tweenTo(p.bestGroup, 1800, 400, {{"alpha", 1}}, [g = p.bestGroup.get()] { g->isVisible = true, g->setAlpha(0); });
    if (p.goldLine) tweenTo(p.goldLine, 2100, 400, {{"alpha", 1}});
    engine::TweenOptions balloons;
    balloons.time = kBalloonsAtMs;
    balloons.onComplete = [raw = &p] { common::comp_fx::play_baloons(*raw); };
    engine::rt().tweens().to(p.selfAs<Panel>(), std::move(balloons));
    riseButton(p.menu, kButtonsAtMs);
    riseButton(p.replay, kButtonsAtMs + 200);
}

}  // namespace

std::shared_ptr<engine::Group> getTrophy() {
    auto t = engine::newGroup(nullptr);
    auto cup = engine::newImageRect(t.get(), "Assets/Images/UI/trophy/trophy.png", 84, 76);
    KitParts::setAnchor(*cup, 0.5, 0.5);
    cup->x = cup->y = 0;
    // selected_country goes straight into the path, so it must match the name of a flag picture.
    auto flag = engine::newImageRect(t.get(), "Assets/Images/Flags/" + old_games::settings().selected_country + ".png", 98.8, 76);
    KitParts::setAnchor(*flag, 0.5, 0.5);
    flag->x = 0;
    flag->y = -11;
    const bool sharp = engine::rt().useHdPictures();
    engine::setMask(*flag, sharp ? "Assets/Images/UI/trophy/mask-hd.png" : "Assets/Images/UI/trophy/mask.png");
    if (engine::Mask* m = engine::mask(*flag)) {
        // Halved so that the sharper mask covers the same area as the plain one.
        if (sharp) m->maskScaleX = m->maskScaleY = 0.5;
        m->maskY = 11;  // the mask stays on the cup while the flag sits higher
    }
    return t;
}

void Panel::clean() {
    for (const auto& b : {menu, replay}) b->clean();
    backdrop->clean();
}

std::shared_ptr<Panel> construct(double score) {
    Sound::prepare({{"panel-slide", "Assets/Sounds/End/slide.mp3"}, {"score-slide", "Assets/Sounds/End/score-slide.mp3"}});
    auto& s = old_games::settings();
    const engine::ContentArea& c = engine::rt().content();
    auto p = std::make_shared<Panel>();
    engine::placeNew(p, nullptr);
    // Set first, because buildLines takes the medal picture, the colour and the saved medal from
    // it.
    p->medalName = s.GLOBAL_CONFIG->scoreToMedalName(score);

    // The kit's blocker, made visible: it swallows every touch and tap until clean.
    p->backdrop = Util::Overlay::getOverlay();
    p->insert(p->backdrop);
    p->backdrop->setAlpha(1);
    // The dimming lies in the fill's alpha of 0.6, which leaves the object's alpha free for the
    // fade from 0 to 1.
    p->backdrop->setFillColor({0, 0, 0, 0.6f});

    p->panel = engine::newGroup(p.get());
    p->picture = engine::newImageRect(p->panel.get(), "Assets/Images/UI/PanelResults.png", kPanelW, kPanelH);
    KitParts::setAnchor(*p->picture, 0.5, 0.5);
    p->picture->x = p->picture->y = 0;
    const MedalConfig::Icon icon = s.GLOBAL_CONFIG->Games[s.current_game].icon;
    p->icon = engine::newImageRect(p->panel.get(), "Assets/Images/MainMenu/icons_small/" + icon.name + ".png",
                                   0.35 * icon.w, 0.35 * icon.h);
    KitParts::setAnchor(*p->icon, 0.5, 0.5);
    p->icon->x = 0;
    // Puts the icon's top 12 below the panel's top edge: an icon 70 high gets -174 + 12 + 35 =
    // -127.
    p->icon->y = -kPanelH / 2 + 12 + p->icon->height() / 2;
    // side mirrors the pair: -1 gives x -100 and a tilt of -30 degrees, 1 gives 100 and 30.
    for (double side : {-1.0, 1.0}) {
        auto t = getTrophy();
        p->panel->insert(t);
        t->x = side * 100;
        t->y = p->icon->y;
        t->rotation = side * 30;
        (side < 0 ? p->leftTrophy : p->rightTrophy) = t;
    }
    buildLines(*p, score);
    layOutLines(*p);
    p->menu = button(*p, "Menu", -51.5, "menu", "End Panel - Menu");
    p->replay = button(*p, "Replay", 8.5, "replay", "End Panel - Replay");

    const double scale = hasCtx() && ctx().aspect == "wi" ? 0.9 : 1;
    KitParts::setScale(*p->panel, scale);
    p->panel->y = c.height / 2;
    // Half the scaled width past the edge puts the panel just outside: at scale 0.9 and a content
    // width of 480 that is 480 + 146.25 = 626.25.
    p->panel->x = c.width + kPanelW / 2 * scale;  // waiting beyond the right edge
    p->panel->setAlpha(0);
    p->icon->isVisible = false;
    // Last, since it hides groups that had to be measured first, and riseButton reads the buttons'
    // final y.
    startEntrance(*p, c.width / 2);
    return p;
}

}  // namespace Classes::EndPanel
