#include "Classes/_____OLD___Games/ShapeMatch/ShapeTargets.hpp"

#include "Assets/Images/Games/shape-match/ShapeMatch.hpp"
#include "Classes/KitParts.hpp"

namespace Classes::old_games::ShapeMatch {

void ShapeTargets::construct(double W, double H) {
    const double gs = KitParts::globalScale();
    // The frames are named after the older pictures: "cave-triangle" is the cave of circles and
    // "cave-circle" the cave of triangles; each is drawn with the opening of what it takes.
    addCave("cave-triangle", "circle", 0.18 * W, 0.2 * H, 15, 5);
    addCave("cave-circle", "triangle", 0, 0.54 * H, 0, 20);
    Cave& third = addCave("cave-rectangle", "rectangle", 0, 0.44 * H, 30, 20);
    const double flushRight = W - third.picture->width() * gs;  // its right edge on the screen's
    third.picture->x += flushRight;
    third.hole->x += flushRight;
}

Cave& ShapeTargets::addCave(const char* frame, const char* type, double x, double y, double holeDx, double holeDy) {
    Cave cave;
    cave.type = type;
    cave.picture = Assets::Images::Games::shape_match::ShapeMatch().image(this, frame);
    KitParts::setAnchor(*cave.picture, 0, 0);
    KitParts::setScale(*cave.picture, KitParts::globalScale());
    cave.picture->x = x, cave.picture->y = y;
    // Measured from the frame's own size, before scaling.
    const double w = cave.picture->width(), h = cave.picture->height();
    cave.hole = engine::newCircle(this, 0, 0, 10);
    KitParts::setAnchor(*cave.hole, 0, 0);
    cave.hole->x = x + w / 2 + holeDx;
    cave.hole->y = y + h / 2 + holeDy;
    cave.hole->setAlpha(0);
    caves_.push_back(std::move(cave));
    return caves_.back();
}

}  // namespace Classes::old_games::ShapeMatch
