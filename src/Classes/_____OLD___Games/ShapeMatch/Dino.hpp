#pragma once
// A carrier of the shape-match game: one of the kit's land dinosaurs (1, 2, 5 or 6, at random)
// with a shape on its back in one of four colours. Its group's origin is the dinosaur's centre.
#include <memory>
#include <string>

#include "Classes/_____OLD___Games/Dino.hpp"
#include "engine/Events.hpp"

namespace Classes::old_games::ShapeMatch {

struct Carrier {
    std::shared_ptr<old_games::Dino::DinoPicture> group;
    std::shared_ptr<engine::DisplayObject> shapePicture;
    std::string shape;
    double ox = 0, oy = 0;              // where it stood when it arrived
    engine::ListenerId listener = 0;    // 0 until it has arrived, and again once placed
    bool dragging = false;
};

// A carrier of that shape ("circle", "rectangle" or "triangle").
std::shared_ptr<Carrier> makeCarrier(const std::string& type);

}  // namespace Classes::old_games::ShapeMatch
