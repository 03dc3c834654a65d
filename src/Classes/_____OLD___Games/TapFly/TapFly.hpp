#pragma once
// Tap the fly, an older game: a big dinosaur stands at the bottom of the screen and flies buzz
// in front of it. A touch on a fly swats it with the tail in a puff of cloud, and the flies close
// by dash off; the 40th swat ends the game with stars by the seconds. The dinosaur's eyes follow
// every touch no object keeps, and the swats. Up to five flies are out at once.
//
// The flies' motion is tagged "flyTransition", which the pause holds; the spawn cycle and the
// seconds run on through a pause and only make no fly and count no second.
#include <memory>
#include <vector>

#include "Classes/_____OLD___Games/LegacyGame.hpp"
#include "Classes/_____OLD___Games/TapFly/Dino.hpp"
#include "Classes/_____OLD___Games/TapFly/Fly.hpp"
#include "engine/Events.hpp"

namespace Classes::old_games::TapFly {

inline constexpr int kGoal = 40, kMostFlies = 5;
inline constexpr StarLimits kStarLimits{60, 90};

// What the screen shows, for test drivers.
struct View {
    int swatted = 0;
    int onScreen = 0;  // the game's count of flies out
    struct LiveFly {
        engine::Vec2 at;
        const Fly* fly = nullptr;
    };
    std::vector<LiveFly> flies;  // on screen and not swatted
};

class TapFly : public LegacyGame, public Shows<View> {
public:
    // w x h: the visible screen in content units. The seconds count from here.
    static std::shared_ptr<TapFly> construct(double w, double h);
    TapFly(double w, double h);

    void show() override;
    // Takes the screen-wide touch listener away.
    void clean() override;
    View shown() const override;

    Dino& dino() const { return *dino_; }
    int swatted() const { return swatted_; }

private:
    void build();
    void generateFly();
    void startGeneratingFlyes();
    void swat(const std::shared_ptr<Fly>& fly);
    void puffAt(double x, double y);

    double w_, h_;
    int swatted_ = 0, onScreen_ = 1;
    std::shared_ptr<Dino> dino_;
    std::vector<std::shared_ptr<Fly>> live_;
    engine::ListenerId screenListener_ = 0;
};

}  // namespace Classes::old_games::TapFly
