#pragma once
// The drop boxes of a sorting game: a main box on the right and a row of three along the
// bottom, grey or in three colours in a shuffled order. It only places the pictures.
#include <memory>
#include <string>
#include <vector>

#include "engine/Display.hpp"

namespace Classes::Graphics::Holder {

class Holder : public engine::Group {
public:
    // The coloured boxes' pictures; addHolders("colors") shuffles this list in place.
    std::vector<std::string> colors{"box-blue", "box-green", "box-red"};

    // "rect", "circle" or "rectgray"; any other kind adds nothing and gives null.
    std::shared_ptr<engine::DisplayObject> addMainHolder(const std::string& kind);
    // "colors": the list shuffled, then the three in its new order; else three grey boxes.
    // The new boxes, left to right; earlier ones stay.
    std::vector<std::shared_ptr<engine::DisplayObject>> addHolders(const std::string& kind);
};

std::shared_ptr<Holder> construct();

}  // namespace Classes::Graphics::Holder
