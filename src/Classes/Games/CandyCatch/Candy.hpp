#pragma once
// A candy: one of six kinds, each a frame of the candy sheet shown at 1.5 times and a body of the
// same name in SackPhysics; three colours per kind for its particle bursts. At its first contact
// with the floor it plays "floor" and puffs away 1500 ms later.
#include <memory>
#include <string>
#include <vector>

#include "engine/Sheet.hpp"

namespace Classes::Games::CandyCatch {

struct CandyKind {
    std::string name;  // frame and body
    std::vector<std::string> colours;
};

// The six kinds in order.
const std::vector<CandyKind>& candyKinds();

class Candy : public engine::SheetImage {
public:
    using engine::SheetImage::SheetImage;
    static constexpr double kScale = 1.5;
    static constexpr double kPuffDelayMs = 1500;

    // A candy of a kind drawn with equal chance, with its body; not yet placed.
    static std::shared_ptr<Candy> construct();
    // A candy of a given kind (1..6).
    static std::shared_ptr<Candy> construct(int kind);

    const std::vector<std::string>& getColor() const { return kind_->colours; }
    const std::string& kindName() const { return kind_->name; }
    // The frame's unscaled height.
    double frameHeight() const { return height(); }

    void startPuffTimer();
    void puff();

    // Moves the candy and makes its body there at once (a body otherwise follows its object only
    // at the next step, and a joint is made against where the body is now).
    void placeAt(double x, double y);

    bool hasFired = false;  // it has hit the floor
    bool caught = false;    // the sack has counted it

private:
    void addBody();
    void onCollision(const std::shared_ptr<engine::DisplayObject>& other);
    const CandyKind* kind_ = nullptr;
};

}  // namespace Classes::Games::CandyCatch
