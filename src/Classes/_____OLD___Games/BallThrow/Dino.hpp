#pragma once
// A dinosaur of the ball-throw game: it walks to and fro along its ledge, rocking and waddling
// (its picture's corners), and falls flat when a ball strikes it.
#include <memory>

#include "engine/Sheet.hpp"

namespace Classes::old_games::BallThrow {

inline constexpr const char* kDinoOutEvent = "onDinoOut";

class Dino : public engine::SheetImage {
public:
    using engine::SheetImage::SheetImage;
    static std::shared_ptr<Dino> construct();

    int levelIndex = 1;     // 1 the near ledge, 2 the far one
    double ox = 0, oy = 0;  // home
    double walkMs = 1500;   // fixed for its life
    bool isOut = false;

    void move();
    void fallOut();
    bool facesRight() const { return xScale > 0; }

private:
    void rock();
    void waddle();
};

}  // namespace Classes::old_games::BallThrow
