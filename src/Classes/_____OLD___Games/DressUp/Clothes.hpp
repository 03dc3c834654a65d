#pragma once
// The wardrobe of the dress-up game: a strip at the bottom and the twelve pieces, two sizes of
// each item in pairs, the pairs shuffled and the two sizes of a pair in random order. Each turn
// slides the next pair in from both sides; a piece follows any finger that moves over it (out
// of the banner's strip) and is dropped by any touch that ends on it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Display.hpp"
#include "engine/Geometry.hpp"

namespace Classes::old_games::DressUp {

inline constexpr const char* kDressTag = "dress";

class Piece : public engine::Group {
public:
    std::string name, size;
    std::optional<engine::Vec2> home;  // where a wrong drop returns it; none until picked
    engine::ListenerId listener = 0;
    std::shared_ptr<engine::DisplayObject> image;

    void initBack() { home = engine::Vec2{x, y}; }
    // Back to where it was picked up (500 ms, tag "dress"); a piece never picked stays.
    void putBack();
};

class Clothes : public engine::Group {
public:
    void construct(double W, double H);
    int hasMoreClothes() const { return static_cast<int>(pairs_.size() - next_); }
    // Shows the next pair sliding in, and gives its item.
    std::string showNextClothes();

    const std::vector<std::shared_ptr<Piece>>& shownPair() const { return shown_; }
    std::function<void(Piece&)> onClothesDropped;

private:
    void listen(Piece& piece);
    double W_ = 0, H_ = 0;
    std::shared_ptr<engine::DisplayObject> bottom_;
    std::vector<std::pair<std::shared_ptr<Piece>, std::shared_ptr<Piece>>> pairs_;
    std::size_t next_ = 0;
    std::vector<std::shared_ptr<Piece>> shown_;
};

}  // namespace Classes::old_games::DressUp
