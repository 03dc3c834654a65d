#pragma once
// The older colour-sorting game: a belt carries dinosaurs of four colours along the bottom; the
// child drags each onto the pipe of its colour, whose counter counts down from 5. Every third
// arrival speeds the belt up, five times at most; when every counter is at 0 the game ends with
// stars by the seconds. The belt's chain sound loops while the game runs.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Classes/_____OLD___Games/LegacyGame.hpp"
#include "Classes/_____OLD___Games/SortColors/AnimalRoll.hpp"
#include "Classes/_____OLD___Games/SortColors/Fields.hpp"

namespace Classes::old_games::SortColors {

inline constexpr StarLimits kStars{70, 100};
inline constexpr int kMostSpeedUps = 5;

// What the screen shows now, for test drivers.
struct View {
    struct Dino {
        std::string color;
        double x = 0, y = 0;  // its centre on the screen
    };
    struct Pipe {
        std::string color;
        double x = 0, y = 0;  // the middle of its picture on the screen
        std::string counter;  // what its counter shows
    };
    std::vector<Dino> belt;           // on the belt, not picked, in the order rolled in
    std::vector<Pipe> pipes;          // blue, yellow, red, green
    std::vector<std::string> rolled;  // every colour rolled in so far, in order
    int interval = 0;                 // frames between two dinosaurs
    int arrived = 0, speedUps = 0;
    bool beltRunning = false;
    bool loopPlaying = false;
};

class SortColors : public LegacyGame, public Shows<View> {
public:
    SortColors(double screenW, double screenH);
    // Starts the chain loop and builds the pipes and the belt, which runs at once.
    void construct();

    void show() override;
    void pause() override;
    void resume() override;
    void destroy() override;
    View shown() const override;

private:
    void onDropped(BeltDino& dino);
    std::shared_ptr<Pipe> targetFor(const BeltDino& dino) const;
    void throwOff(BeltDino& dino);
    void onInside(Pipe& pipe);
    void endGame();
    void stopChain();

    double W_, H_;
    std::map<std::string, int> wanted_;
    int arrived_ = 0, speedUps_ = 0;
    bool ending_ = false;
    std::optional<int> chain_;
    std::shared_ptr<Fields> fields_;
    std::shared_ptr<AnimalRoll> roll_;
};

}  // namespace Classes::old_games::SortColors
