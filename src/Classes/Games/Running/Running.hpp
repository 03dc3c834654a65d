#pragma once
// The three-lane race: the pony runs along the track by itself from the moment the game is
// built; the child moves it a lane up or down with two arrows, to dodge obstacles and to take
// the stars that give a turbo. After the finish band the pony slows to a stand, fireworks go
// off and the game ends with stars by the race time. A pause holds the "running" tag (the
// trail), the per-frame step and the pony's sprite; the other waits run on.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/Games/GameObject.hpp"
#include "Classes/Games/Running/Pony.hpp"
#include "Classes/Games/Running/ProgressIndicator.hpp"
#include "Classes/Games/Running/Stage.hpp"

namespace Classes::Games::Running {

inline constexpr const char* kGameOverEvent = "onGameOver";

class Running : public GameObject {
public:
    static constexpr double kFireworksMs = 2000, kEndCallMs = 4500;
    static constexpr double kTrackDrop = 3, kBarScale = 1.25, kBarBelowMargin = 50;

    // The race under topMargin (the lower edge of the pause button); it starts at once.
    static std::shared_ptr<Running> construct(double topMargin);

    // The race time in whole seconds (halves up) for a time in ms.
    static int raceSecondsFor(double ms);
    // Under 70 s three stars, under 80 s two, else one.
    static int starsFor(int raceSeconds);

    Running() : GameObject(kRunningTag) { pausing.world = false; }

    void pause() override;
    void resume() override;
    void clean() override;

    // State, for the scene and for tests.
    Stage* track() const { return track_.get(); }
    Pony* pony() const { return pony_.get(); }
    ProgressIndicator* bar() const { return bar_.get(); }
    engine::Group* downButton() const { return down_.get(); }
    engine::Group* upButton() const { return up_.get(); }
    double startTime() const { return startTime_; }
    // The race time once the pony has stopped after the finish; -1 before.
    int raceSeconds() const { return raceSeconds_; }
    int stars() const { return starsFor(raceSeconds_); }

private:
    void build(double topMargin);
    void addBar(double topMargin);
    void addButtons();
    std::shared_ptr<engine::Group> arrowButton(engine::Group* row, const char* frame, bool onTheLeft);
    void step();
    void onFinished();

    double startTime_ = 0, pausedAt_ = 0;
    int raceSeconds_ = -1;
    std::shared_ptr<Stage> track_;
    std::shared_ptr<Pony> pony_;
    std::shared_ptr<ProgressIndicator> bar_;
    std::shared_ptr<engine::Group> down_, up_;
};

// The effects the race registers at every construction: name and file.
const std::vector<std::pair<std::string, std::string>>& runningEffects();

}  // namespace Classes::Games::Running
