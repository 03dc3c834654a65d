#pragma once
// The older washing game: a muddy dinosaur with four stains. The child scrubs them off with
// the sponge (every fourth move scrubs the stains near it, bubbles rise and foam heaps up),
// then the sponge leaves and a hose drops in; held and moved, it runs water and rinses the
// foam away batch by batch. Letting the hose go with no foam left brings sparkles and the
// stars for the seconds taken. A gauge at the bottom shows the soap, then the foam, still left.
//
// Its waits and timers carry no tag: a pause only stops the seconds. Its release is destroy,
// which stops the loops it started (the scene's hide calls it).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Classes/_____OLD___Games/LegacyGame.hpp"
#include "Classes/_____OLD___Games/Washing/Hose.hpp"
#include "Classes/_____OLD___Games/Washing/ProgressBar.hpp"
#include "Classes/_____OLD___Games/Washing/Sponge.hpp"
#include "engine/Image.hpp"
#include "engine/Input.hpp"
#include "engine/Sprite.hpp"
#include "engine/Timer.hpp"

namespace Classes::old_games::Washing {

inline constexpr StarLimits kStarLimits{30, 60};

// What the screen shows, for test drivers.
struct View {
    struct Stain {
        double x = 0, y = 0;  // its place: the middle of its top edge
        double alpha = 0;
        int scrubs = 0, maxFoam = 0;
        bool clean = false;
    };
    std::vector<Stain> stains;
    engine::Vec2 sponge, hose;
    bool spongeTouchable = false, hoseTouchable = false;
    int spongeMoves = 0;
    int foamPieces = 0;  // not yet rinsed
    bool rinseStarted = false, rinsing = false, waterRunning = false;
    bool showerGauge = false, barVisible = false;
    double barWidth = 0;
    bool success = false;
    int sparklesPlaying = 0;
    int seconds = 0;
};

class Washing : public LegacyGame, public Shows<View> {
public:
    static constexpr int kScrubsToClean = 10, kMaxFoam = 70, kSoapPerStain = 100, kSoapPerScrub = 10;
    static constexpr double kReach = 40;

    static std::shared_ptr<Washing> construct();
    Washing();

    void show() override;
    // Stops the loops the game started and ends its plumbing.
    void destroy() override;

    View shown() const override;
    Sponge& sponge() const { return *sponge_; }
    Hose& hose() const { return *hose_; }
    ProgressBar& gauge() const { return *gauge_; }

    // The game's own steps, as its parts call them.
    void addBubbles(double x, double y, const std::string& kind, double stainX, double stainY, int stainIndex);
    bool checkBubblesCompleted();
    void cleanFoam();
    bool checkFoamCompleted() const { return foam_.empty(); }
    void onGameSuccess();

private:
    struct Stain {
        std::shared_ptr<engine::Image> picture;
        std::shared_ptr<engine::Sprite> sparkle;
        std::string sequence;  // its sparkle's one sequence
        int maxFoam = kMaxFoam, completed = 0, scrubs = 0;
    };

    void build();
    void addStains(const std::string& dino);
    // The one touch handler of both tools, owned by the game.
    engine::ListenerId listenToTool(engine::Group& tool);
    bool onTouch(engine::Group& tool, engine::TouchEvent& e);
    void startDrag(engine::Group& tool, const engine::TouchEvent& e);
    void moveSponge();
    void moveHose();
    void endDrag(engine::Group& tool, const engine::TouchEvent& e);
    void scrub(Stain& s);
    void startChangeOver();
    void dropHoseIn();
    void makeFoam(double stainX, double stainY);
    void rinseTick();
    void placeWater();
    void stopWater();
    void startLoop(const std::string& name);
    void stopLastLoop();
    void starBurst(double x, double y);
    // Success's first step: a hose drag under way is ended (loop, water, focus) before the
    // hose loses its listener and goes.
    void endHoseHold();
    void showSparkles();

    std::shared_ptr<engine::Group> dino_, stainLayer_, foamLayer_, bubbleLayer_;
    std::shared_ptr<Sponge> sponge_;
    std::shared_ptr<Hose> hose_;
    std::shared_ptr<ProgressBar> gauge_;
    std::shared_ptr<engine::Sprite> water_;
    std::vector<Stain> stains_;
    std::vector<std::shared_ptr<engine::DisplayObject>> foam_;
    engine::TimerHandle rinseTimer_;
    std::optional<engine::ListenerId> hoseListener_;
    int soap_ = 0, spongeMoves_ = 0;
    int foamLeft_ = 1, foamReference_ = 0, rinseTicks_ = 0;
    bool waterRunning_ = false, bubblesOn_ = false, rinseStarted_ = false, success_ = false;
    double dragFactor_ = 1;
    // The drag under way: its tool, its touch, the offset from the finger, and whether the
    // hose has moved in it yet.
    engine::Group* held_ = nullptr;
    int touchId_ = 0;
    engine::Vec2 offset_;
    bool hoseMoved_ = false;
    // Loops started and not yet stopped, the last started at the back.
    std::vector<int> loops_;
};

}  // namespace Classes::old_games::Washing
