#pragma once
// The four pipes of the colour-sorting game in two rows of ground: blue and yellow in front,
// red and green behind, each with a counter of the dinosaurs its colour still wants. A pipe
// takes a dinosaur in: it hops up over the pipe with stars of its colour and sinks into it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Display.hpp"
#include "engine/Text.hpp"

namespace Classes::old_games::SortColors {

class Pipe : public engine::Group {
public:
    std::string color;
    std::shared_ptr<engine::DisplayObject> image;
    std::shared_ptr<engine::Text> countText;
    double rowScale = 1;
    std::function<void(Pipe&)> onInside;  // a dinosaur has sunk into it

    void putIn(const std::shared_ptr<engine::DisplayObject>& dino);
    void setNumber(int n);
};

class Fields : public engine::Group {
public:
    void construct(double W, double H);
    // Blue, yellow, red, green.
    const std::vector<std::shared_ptr<Pipe>>& getPipes() const { return pipes_; }

private:
    std::shared_ptr<engine::Group> row(double W, double y);
    std::shared_ptr<Pipe> addPipe(engine::Group& row, const std::string& color, double x);
    std::vector<std::shared_ptr<Pipe>> pipes_;
};

}  // namespace Classes::old_games::SortColors
