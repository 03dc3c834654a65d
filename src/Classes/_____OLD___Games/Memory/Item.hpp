#pragma once
// One egg of the memory game: a shadow, the whole egg and, hidden at first, the hatched egg (the
// back shell, the baby dinosaur, the front shell). open() hatches it, close() makes it whole
// again, setSolved() leaves the dinosaur alone, which grows, then shrinks away.
#include <memory>

#include "Classes/_____OLD___Games/Dino.hpp"
#include "engine/Display.hpp"

namespace Classes::old_games::Memory {

inline constexpr const char* kTag = "memory";

class Item : public engine::Group {
public:
    static std::shared_ptr<Item> construct(std::shared_ptr<Dino::DinoPicture> dino, int kind);

    // Pops the egg in after `delayMs`: its width, its height 50 ms later, then its shadow.
    void show(double delayMs);
    double getWidth() const;
    double getHeight() const;
    bool isOpened() const { return opened_; }
    bool isSolved() const { return solved_; }
    void open();
    void close();
    int getIndex() const { return kind_; }
    void setSolved();

    std::shared_ptr<engine::DisplayObject> shadow, whole, back, front;
    std::shared_ptr<engine::Group> hatched;
    std::shared_ptr<Dino::DinoPicture> dino;

private:
    bool opened_ = false, solved_ = false;
    int kind_ = 0;
};

}  // namespace Classes::old_games::Memory
