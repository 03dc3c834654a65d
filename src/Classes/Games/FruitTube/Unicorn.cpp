/*
 * Keeps two pictures in one group and shows one at a time: eat swaps to the eating picture and
 * starts a wait on the group, whose callback swaps back through wait.
 */
#include "Classes/Games/FruitTube/Unicorn.hpp"

#include "Assets/Images/Games/FruitTube/FruitTube.hpp"
#include "Classes/Games/GameObject.hpp"

namespace Classes::Games::FruitTube {

std::shared_ptr<Unicorn> Unicorn::construct() {
    auto face = std::make_shared<Unicorn>();
    engine::placeNew(face, nullptr);
    Assets::SheetDescriptor& sheet = Assets::Images::Games::FruitTube::FruitTube();
    face->waiting = sheet.image(face.get(), "unicorn-wait");
    face->eating = sheet.image(face.get(), "unicorn-eat");
    for (auto* f : {face->waiting.get(), face->eating.get()}) f->anchorX = f->anchorY = 0.5;
    face->eating->x = kEatX, face->eating->y = kEatY;
    face->eating->isVisible = false;
    return face;
}

void Unicorn::eat() {
    waiting->isVisible = false;
    eating->isVisible = true;
    // The wait is a tween of the unicorn itself, so a unicorn removed within the 1500 ms gets no
    // call.
    waitOn(selfAs<Unicorn>(), kEatMs, [](Unicorn& face) { face.wait(); });
}

void Unicorn::wait() {
    eating->isVisible = false;
    waiting->isVisible = true;
}

}  // namespace Classes::Games::FruitTube
