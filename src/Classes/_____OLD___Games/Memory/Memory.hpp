#pragma once
// The older memory game: twelve eggs in four columns and three rows hide six pairs of baby
// dinosaurs. A tap hatches an egg; a pair stays open, bursts and fades; a miss closes again
// after a second. The sixth pair ends the game with stars by the seconds played.
#include <array>
#include <memory>
#include <vector>

#include "Classes/_____OLD___Games/LegacyGame.hpp"
#include "Classes/_____OLD___Games/Memory/Item.hpp"
#include "engine/Sprite.hpp"

namespace Classes::old_games::Memory {

// What the screen shows now, for test drivers.
struct View {
    struct Egg {
        int kind = 0;
        bool opened = false, solved = false;
        engine::Vec2 centre;  // on the screen
    };
    std::vector<Egg> eggs;  // in grid order, row by row
    int unsolved = 0;
    int firstOpened = 0;    // 1-based place of the first-opened egg, 0 for none
};

class Memory : public LegacyGame, public Shows<View> {
public:
    static constexpr StarLimits kStars{60, 90};
    static constexpr int kEggs = 12;

    Memory();
    static std::shared_ptr<Memory> construct();

    View shown() const override;
    const std::array<std::shared_ptr<engine::Sprite>, 2>& explosions() const { return explosions_; }

private:
    void build();
    std::vector<int> drawPairs() const;
    void addExplosions();
    void onEggTouched(Item& egg);
    void matched(Item& first, Item& second);
    void missed(Item& first, Item& second);
    void explodeAt(Item& egg, int sprite);
    void end();

    std::vector<std::shared_ptr<Item>> eggs_;
    Item* firstOpened_ = nullptr;
    int unsolved_ = kEggs;
    std::array<std::shared_ptr<engine::Sprite>, 2> explosions_;
};

}  // namespace Classes::old_games::Memory
