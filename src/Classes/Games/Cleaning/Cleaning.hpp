#pragma once
// The pony washing: a pony covered with leaves and stains, and four tools one after the other
// (wind, sponge, rain, sun), each dragged over the pony until its work is done; the bar near the
// top shows the tool and how far it has gone. After the sun: applause, fireworks and three stars.
// Nothing pauses it: the game runs on under the pause dialog, as its scene's rules say.
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/Games/Cleaning/Background.hpp"
#include "Classes/Games/Cleaning/Pony.hpp"
#include "Classes/Games/Cleaning/ProgressIndicator.hpp"
#include "Classes/Games/Cleaning/Tool.hpp"
#include "Classes/Games/GameObject.hpp"
#include "engine/Events.hpp"

namespace Classes::Games::Cleaning {

inline constexpr const char* kGameEndEvent = "onGameEnd";
inline constexpr const char* kTag = "Cleaning";

class Cleaning : public GameObject {
public:
    static constexpr int kStages = 4, kStars = 3;
    static constexpr double kVanishMs = 700, kFireworksAfterMs = 2000;
    static constexpr double kBarScale = 1.25, kBarY = 0.21, kTallPonyLift = 30;

    static std::shared_ptr<Cleaning> construct();
    Cleaning() : GameObject(kTag) {}

    // `clean` is the game object's: the classes of the game keep nothing at module level, so
    // there is nothing else to reset; marked cleaned, the game drops the finale's waits.

    // 1 to 4 while a tool is out, 5 in the finale.
    int stage() const { return stage_; }
    bool stageEnding() const { return ending_; }
    Tool* tool() const { return tool_.get(); }
    Pony* pony() const { return pony_.get(); }
    ProgressIndicator::Bar* bar() const { return bar_.get(); }
    Background* background() const { return background_.get(); }

    // The stage's tool, where it starts (x; y as a share of H), its check, its kind and interval,
    // its icon and the pony's end event.
    struct Stage {
        std::shared_ptr<Tool> (*make)();
        double x, yShare;
        void (Pony::*check)(const engine::DisplayObject*);
        const char* kind;
        double intervalMs;
        const char* icon;
        const char* endEvent;
    };
    static const std::array<Stage, kStages>& stages();

    // For the unreached dress-up stage.
    void startDressUp();

private:
    void build();
    void startStage(int k);
    void listenToTool(const Stage& s);
    void onStageEnd();
    void vanish();
    void afterVanish();
    void startFinale();
    // The end fireworks 2000 ms from now, and the end event when they are done.
    void fireworksThenEnd();

    std::shared_ptr<Background> background_;
    std::shared_ptr<Pony> pony_;
    std::shared_ptr<ProgressIndicator::Bar> bar_;
    std::shared_ptr<Tool> tool_;  // the slot of the stage's tool, empty once it is removed
    std::vector<engine::ListenerId> toolListeners_;
    int stage_ = 0;
    bool ending_ = false;
};

// The effects the game registers: name and file.
const std::vector<std::pair<std::string, std::string>>& cleaningEffects();

}  // namespace Classes::Games::Cleaning
