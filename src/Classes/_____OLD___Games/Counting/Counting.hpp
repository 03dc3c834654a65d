#pragma once
// The older counting game: a group of one to ten dinosaurs pops up and the child taps their
// number on the panel below. Every number from 1 to 10 is asked once, in a shuffled order; a
// right answer brings stars and the smiley, then the next group; a wrong one is crossed out.
// The tenth right answer ends the game with stars by the seconds played.
#include <memory>
#include <vector>

#include "Classes/_____OLD___Games/Counting/Animals.hpp"
#include "Classes/_____OLD___Games/Counting/NumbersPanel.hpp"
#include "Classes/_____OLD___Games/LegacyGame.hpp"
#include "engine/Timer.hpp"

namespace Classes::old_games::Counting {

// What the screen shows now, for test drivers.
struct View {
    int number = 0;         // the count asked (the dinosaurs of the current group)
    int asked = 0;          // how many groups have come, this one included
    int dinosaurs = 0;      // dinosaurs in the current group
    int columns = 0;        // its row length
    bool panelShown = false;
    engine::Vec2 numberAt(int k) const { return cells.at(k - 1); }
    std::vector<engine::Vec2> cells;  // the centre of each number's plate on the screen
};

class Counting : public LegacyGame, public Shows<View> {
public:
    static constexpr StarLimits kStars{80, 110};

    Counting();
    static std::shared_ptr<Counting> construct();

    void show() override { countTimer(); }
    View shown() const override;
    NumbersPanel& panel() const { return *panel_; }

private:
    void build();
    void slidePanelIn();
    void showGroup();
    void onNumberSelected(const NumberSelected& e);
    void rightAnswer(const NumberSelected& e);
    void end();

    std::shared_ptr<NumbersPanel> panel_;
    std::shared_ptr<Animals> animals_;
    std::vector<int> questions_;
    int position_ = 1;
    int current_ = 0;
    int groups_ = 0;
    bool hint_ = true;
    double panelRestY_ = 0;
};

}  // namespace Classes::old_games::Counting
