#pragma once
// The older stepping stones: a dinosaur hops one stone or two along a row over the water to its
// friend on the far side. A hop into a gap drops it into the water; it comes back one stone
// behind. Reaching the first finish stone ends the game with stars by the seconds played.
#include <memory>
#include <vector>

#include "Classes/_____OLD___Games/Jumping/Background.hpp"
#include "Classes/_____OLD___Games/Jumping/Dino.hpp"
#include "Classes/_____OLD___Games/Jumping/Stage.hpp"
#include "Classes/_____OLD___Games/LegacyGame.hpp"

namespace Classes::old_games::Jumping {

// What the screen shows now, for test drivers.
struct View {
    enum class Field { Gap, Stone, Finish };
    int index = 1;                 // the row's index under the dinosaur
    std::vector<Field> row;        // fields 1..length of the row (row[0] is index 1)
    bool canHop = false;           // a tap on a button would hop now
    bool dinoShown = true;
    bool finished = false;
    engine::Vec2 oneButton, twoButtons;  // the buttons' centres on the screen
    Field at(int i) const { return i >= 1 && i <= static_cast<int>(row.size()) ? row[i - 1] : Field::Gap; }
};

class Jumping : public LegacyGame, public Shows<View> {
public:
    static constexpr StarLimits kStars{90, 120};
    static constexpr double kJumpMs = 650;

    Jumping();
    static std::shared_ptr<Jumping> construct();

    void show() override { countTimer(); }
    void pause() override;
    void resume() override;
    // Does nothing: the scene's end of all timers and tweens releases the game.
    void destroy() override {}
    View shown() const override;

    Background& background() const { return *background_; }
    Dino& dino() const { return *dino_; }
    Stage& stage() const { return *stage_; }

private:
    enum class Hop { One, Two };
    void build();
    void addButtons();
    std::shared_ptr<engine::DisplayObject> addButton(const char* frame, Hop hop);
    void hop(Hop kind);
    void onLanded();
    void finish();
    void fall();
    void comeBack();

    std::shared_ptr<Background> background_;
    std::shared_ptr<Dino> dino_;
    std::shared_ptr<Stage> stage_;
    std::shared_ptr<engine::Group> buttons_;
    std::shared_ptr<engine::DisplayObject> one_, two_;
    bool finished_ = false, hopsAllowed_ = true;
};

}  // namespace Classes::old_games::Jumping
