#pragma once
// A group of one to ten counting dinosaurs in rows (five to a row, or four or five at random for
// five to eight of them), hidden until show() pops them up one after the other.
#include <memory>
#include <vector>

#include "Classes/_____OLD___Games/Dino.hpp"
#include "engine/Display.hpp"

namespace Classes::old_games::Counting {

class Animals : public engine::Group {
public:
    static std::shared_ptr<Animals> construct(int n);
    void show();
    void hide();
    double getAnimalWidth() const;
    int columns() const { return columns_; }
    const std::vector<std::shared_ptr<Dino::DinoPicture>>& dinos() const { return dinos_; }

private:
    std::vector<std::shared_ptr<Dino::DinoPicture>> dinos_;
    int columns_ = 5;
};

// The columns for n dinosaurs: 5, or 4 or 5 drawn at random for 5 to 8.
int columnsFor(int n);

}  // namespace Classes::old_games::Counting
