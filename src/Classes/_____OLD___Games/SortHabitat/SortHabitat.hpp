#pragma once
// The older habitat-sorting game: three dinosaurs at a time wait on a path across the middle;
// the child drags each into its habitat, the sky above or the land below, where it settles at a
// free place, and a new one grows in where it stood. Twelve dinosaurs, six of each, make a
// game, with stars by the seconds played; the twelfth right drop takes the home button away.
#include <memory>
#include <string>
#include <vector>

#include "Classes/_____OLD___Games/LegacyGame.hpp"
#include "Classes/_____OLD___Games/SortHabitat/Config.hpp"
#include "Classes/_____OLD___Games/SortHabitat/Dino.hpp"

namespace Classes::old_games::SortHabitat {

inline constexpr StarLimits kStars{90, 120};

// What the screen shows now, for test drivers.
struct View {
    struct Dino {
        std::string type;
        double x = 0, y = 0;  // its picture's centre on the screen
        bool visible = false, draggable = false;
    };
    std::vector<Dino> onPath;  // the dinosaurs still on the path (not placed)
    double skyX = 0, skyY = 0, landX = 0, landY = 0;  // the middles of the two zones
    double pathY = 0;
    int freeSky = 0, freeLand = 0, rights = 0, dinosLeft = 0;
};

class SortHabitat : public LegacyGame, public Shows<View> {
public:
    SortHabitat(double screenW, double screenH);
    void construct();

    void show() override;
    View shown() const override;
    void createDino(const PathPlace& place, double delayMs);

private:
    void onDropped(Dino& dino, double x, double y);
    Place* freePlaceFor(const Dino& dino);
    void endTest();

    double W_, H_;
    Config config_;
    std::vector<DinoRow> queue_;
    int rights_ = 0;
    bool ending_ = false;
    double pathY_ = 0;
    std::shared_ptr<engine::DisplayObject> skyZone_, landZone_;
    std::shared_ptr<engine::Group> layer_;
    std::vector<std::shared_ptr<Dino>> dinos_;
};

}  // namespace Classes::old_games::SortHabitat
