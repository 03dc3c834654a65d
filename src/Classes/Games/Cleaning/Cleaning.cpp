/*
 * Drives the washing as a chain of stages read from one table. A tool's events are passed to the
 * pony as collision checks or as a timed action, and the pony answers with progress for the bar
 * and an end event for the stage. After that the next release makes the tool vanish, and its
 * removal starts the following stage or the finale. The slot tool_, the stage number and the
 * ending flag tie these steps together.
 */
#include "Classes/Games/Cleaning/Cleaning.hpp"

#include "Classes/Games/CartoonFX.hpp"
#include "Classes/Games/Cleaning/Accessories.hpp"
#include "Classes/Games/Cleaning/Rain.hpp"
#include "Classes/Games/Cleaning/Sponge.hpp"
#include "Classes/Games/Cleaning/Sun.hpp"
#include "Classes/Games/Cleaning/Wind.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/Util/Overlay.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"
#include "engine/Value.hpp"

namespace Classes::Games::Cleaning {
namespace {

constexpr const char* kSoundFolder = "Assets/Images/Games/Cleaning/Sounds/";

// Gives the tools' construct functions one common signature, so that a plain function pointer in
// the stage table can make any of the four.
template <class T>
std::shared_ptr<Tool> makeTool() {
    return T::construct();
}

}  // namespace

// The list is built on the first call and kept, so the returned reference stays valid.
const std::vector<std::pair<std::string, std::string>>& cleaningEffects() {
    static const std::vector<std::pair<std::string, std::string>> effects = [] {
        const std::pair<const char*, const char*> files[] = {
            {"appear", "appear.mp3"},       {"vanish", "vanish.mp3"},         {"wind", "wind.wav"},
            {"leaf-detach", "leaf-detach.mp3"}, {"sponge-loop", "sponge-loop.mp3"}, {"bubble-pop", "bubble-pop.mp3"},
            {"rain", "rain.wav"},           {"sun", "sun.wav"},               {"water_fire1", "water_fire1.mp3"},
            {"water_fire2", "water_fire2.mp3"}, {"aplauz", "aplauz.mp3"}};
        std::vector<std::pair<std::string, std::string>> list;
        for (const auto& [name, file] : files) list.emplace_back(name, std::string(kSoundFolder) + file);
        return list;
    }();
    return effects;
}

const std::array<Cleaning::Stage, Cleaning::kStages>& Cleaning::stages() {
    static const std::array<Stage, kStages> table = {{
        {makeTool<Wind>, 75, 0.35, &Pony::checkCollisionWithLeaves, kLeavesKind, 1000, "bar-blow", kLeavesEndEvent},
        {makeTool<Sponge>, 75, 0.35, &Pony::checkCollisionWithDirt, kDirtKind, 2000, "bar-sponge", kDirtEndEvent},
        {makeTool<Rain>, 100, 0.3, &Pony::checkCollisionWithFoam, kFoamKind, 1000, "bar-rain", kFoamEndEvent},
        {makeTool<Sun>, 80, 0.4, &Pony::checkCollisionWithRain, kDropsKind, 1000, "bar-sun", kDropsEndEvent},
    }};
    return table;
}

std::shared_ptr<Cleaning> Cleaning::construct() {
    Sound::prepare(cleaningEffects());
    auto game = std::make_shared<Cleaning>();
    engine::placeNew(game, nullptr);
    game->build();
    return game;
}

void Cleaning::build() {
    const engine::ContentArea& area = engine::rt().content();
    background_ = Background::construct();
    insert(background_);

    pony_ = Pony::construct();
    insert(pony_);
    pony_->x = 0.25 * area.width;
    // With a height of 768 and a bottomPosition of -452.5 the pony stands at 315.5, and the taller
    // type 2 at 285.5.
    pony_->y = area.height + background_->bottomPosition - (pony_->type == 2 ? kTallPonyLift : 0);
    // The end events of all four stages are hooked up once, here, since the pony outlives the
    // tools.
    for (const Stage& s : stages())
        pony_->addEventListener(s.endEvent, *this, [this](engine::Event&) {
            onStageEnd();
            return false;
        });
    // bar_ is still empty at this point. That is fine because the pony sends progress only when an
    // item is taken, which needs a tool.
    pony_->addEventListener(kProgressEvent, *this, [this](engine::Event& e) {
        bar_->setPC(e["value"].get<double>());
        return false;
    });

    bar_ = ProgressIndicator::construct();
    insert(bar_);
    KitParts::setScale(*bar_, kBarScale);
    bar_->x = (area.width - bar_->width() * kBarScale) / 2;  // centred by the base and the mark
    bar_->y = kBarY * area.height;

    startStage(1);
}

void Cleaning::startStage(int k) {
    stage_ = k;
    // Must be cleared for each stage, or onStageEnd would ignore the new tool's end.
    ending_ = false;
    // Stages count from 1 and the table from 0.
    const Stage& s = stages()[k - 1];
    const double H = engine::rt().content().height;
    Sound::playSingle("appear");
    tool_ = s.make();
    insert(tool_);
    tool_->x = s.x, tool_->y = s.yShare * H;
    listenToTool(s);
    tool_->explodeIn();
    bar_->setIcon(s.icon);
    bar_->setPC(0);
}

void Cleaning::listenToTool(const Stage& s) {
    Tool& t = *tool_;
    // The ids are kept so that onStageEnd can take these three listeners off again. A move runs
    // the stage's own check, and the timed action runs only between pick-up and release.
    toolListeners_ = {
        t.addEventListener(kMovedEvent, *this, [this, check = s.check](engine::Event&) {
            ((*pony_).*check)(tool_->sensor.get());
            return false;
        }),
        t.addEventListener(kPickedEvent, *this, [this, kind = s.kind, ms = s.intervalMs](engine::Event&) {
            pony_->startTimedAction(kind, ms);
            return false;
        }),
        t.addEventListener(kReleasedEvent, *this, [this](engine::Event&) {
            pony_->stopTimedAction();
            return false;
        }),
    };
}

// Said by the pony during a move of the held tool: the tool now only waits to be let go. The
// timed action goes on until the next tool is picked up.
void Cleaning::onStageEnd() {
    // Ignores an end event that comes without a tool, or a second one while the tool is already
    // waiting to be let go.
    if (!tool_ || ending_) return;
    ending_ = true;
    for (engine::ListenerId id : toolListeners_) tool_->removeEventListener(id);
    toolListeners_ = {tool_->addEventListener(kReleasedEvent, *this, [this](engine::Event&) {
        vanish();
        return false;
    })};
}

// The wait is a tween of the tool, so grabbing the tool again stops it; the next release
// starts it over.
void Cleaning::vanish() {
    Sound::playSingle("vanish");
    tool_->explodeOut();
    engine::TweenOptions wait;
    wait.time = kVanishMs;
    wait.onComplete = [this] { afterVanish(); };
    engine::rt().tweens().to(tool_, wait);
}

void Cleaning::afterVanish() {
    // Moving the pointer out empties the slot before startStage fills it with the next tool, and
    // keeps the old tool alive until it is removed below.
    auto gone = std::move(tool_);
    toolListeners_.clear();
    if (stage_ < kStages) startStage(stage_ + 1);
    else startFinale();
    gone->removeSelf();
}

// Both waits belong to the game: once it is cleaned or removed (the scene left), neither the
// fireworks nor the end event come.
void Cleaning::startFinale() {
    // One past the last stage, so 5.
    stage_ = kStages + 1;
    Sound::play("aplauz");
    fireworksThenEnd();
}

void Cleaning::fireworksThenEnd() {
    // The fireworks call back after 4500 ms, so the end event comes about 2000 + 4500 = 6500 ms
    // after this call.
    Util::Overlay::overlayAndWait(
        kFireworksAfterMs,
        [this] {
            CartoonFX::endFireworks(std::static_pointer_cast<engine::Group>(self()),
                                    [this] { sendCompletion(kGameEndEvent, kStars); });
        },
        true, self());
}

// Joins the normal ending when the last accessory is in place; stage_ is left as it was.
void Cleaning::startDressUp() {
    auto dressUp = Accessories::construct(pony_->x, pony_->y);
    insert(dressUp);
    bar_->hide();
    dressUp->addEventListener(kAccessoriesEndEvent, *this, [this](engine::Event&) {
        fireworksThenEnd();
        return false;
    });
}

}  // namespace Classes::Games::Cleaning
