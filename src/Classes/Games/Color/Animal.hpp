#pragma once
// One cell of the colour flip's grid: a unicorn drawing in a red and a blue coat, one shown at a
// time. A tap flips it to the other coat with a paint splash; `onAnimalClicked` says the flip has
// shown. Whether taps are taken is one flag for every cell of the app (enableClicks).
#include <memory>
#include <string>

#include "engine/Display.hpp"
#include "engine/Sheet.hpp"

namespace Classes::Games::Color {

inline constexpr const char* kAnimalClickedEvent = "onAnimalClicked";
inline constexpr const char* kRed = "r";
inline constexpr const char* kBlue = "b";
// A cell's name follows its letter, so that scripts can tap the cells still to turn.
inline constexpr const char* kRedCellName = "color-red";
inline constexpr const char* kBlueCellName = "color-blue";

// The one flag of every cell: taps flip cells only while it is set.
void enableClicks();
void disableClicks();
bool clicksEnabled();

class Animal : public engine::Group {
public:
    static constexpr double kShrinkMs = 100, kGrowMs = 150, kSplashMs = 200;
    static constexpr double kPressedAlpha = 0.8, kShrunk = 0.8;

    // A cell of "unicorn1" or "unicorn2", red or blue at random (49 chances in 100 of red).
    static std::shared_ptr<Animal> construct(const std::string& drawing);

    // The letter of the coat shown once the flip under way (if any) has ended.
    std::string color;

    // Shows the coat of `letter` at once.
    void setColor(const std::string& letter);
    // Flips to the coat opposite to the one shown: `color` at once, the picture at the end of
    // the shrink. A second flip during the shrink starts the shrink again toward the same coat.
    void changeColor();

    // The letter of the coat on screen now.
    std::string shownColor() const;
    engine::Group* inner() const { return inner_.get(); }

private:
    void build(const std::string& drawing);
    void setLetter(const std::string& letter);
    void onPressed();
    void splash();
    void endFlip();

    std::shared_ptr<engine::Group> inner_;
    std::shared_ptr<engine::SheetImage> red_, blue_;
};

}  // namespace Classes::Games::Color
