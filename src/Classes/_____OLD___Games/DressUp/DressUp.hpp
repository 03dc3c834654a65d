#pragma once
// The older dress-up game: a big and a small dinosaur side by side, dressed with six items in
// two sizes. Each turn brings one item's pair onto the strip; the big piece goes on the big
// dinosaur and the small one on the small dinosaur, each where its grey silhouette shows. Twelve
// pieces on end the game, with stars by the seconds played.
#include <memory>
#include <string>
#include <vector>

#include "Classes/_____OLD___Games/DressUp/Clothes.hpp"
#include "Classes/_____OLD___Games/DressUp/DressableDino.hpp"
#include "Classes/_____OLD___Games/LegacyGame.hpp"

namespace Classes::old_games::DressUp {

inline constexpr StarLimits kStars{60, 90};
inline constexpr double kReach = 40, kBalloonReach = 80;

// What the screen shows now, for test drivers.
struct View {
    struct Piece {
        std::string name, size;
        double x = 0, y = 0;         // its top-left corner on the screen
        double grabX = 0, grabY = 0;  // its middle on the screen, where a finger takes it
        double halfW = 0, halfH = 0;  // half its frame before scaling: the finger's offset
        double slotX = 0, slotY = 0;  // its slot on its own dinosaur, on the screen
        double otherSlotX = 0, otherSlotY = 0;  // the same slot on the other dinosaur
    };
    std::string item;           // the item of this turn; empty before the first and at the end
    std::vector<Piece> pieces;  // the pieces of this turn not yet worn
    double bigTop = 0, smallTop = 0;  // the dinosaurs' body tops on the screen
    int placed = 0;
};

class DressUp : public LegacyGame, public Shows<View> {
public:
    DressUp(double screenW, double screenH);
    void construct();

    void show() override;
    View shown() const override;
    void showNextClothes();

private:
    void onDropped(Piece& piece);
    bool isRightDrop(const Piece& piece, const DressableDino& dino) const;
    void wear(Piece& piece, DressableDino& dino);
    void endGame();
    DressableDino& dinoFor(const std::string& size) const;

    double W_, H_;
    int placed_ = 0;
    std::string item_;
    std::shared_ptr<DressableDino> big_, small_;
    std::shared_ptr<Clothes> clothes_;
};

}  // namespace Classes::old_games::DressUp
