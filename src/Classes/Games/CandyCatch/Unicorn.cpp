/*
 * Keeps two pictures in one group and swaps their visibility, so that one face shows at a time.
 * eat() switches over and schedules wait(), which switches back.
 */
#include "Classes/Games/CandyCatch/Unicorn.hpp"

#include "Assets/Images/Games/CandyCatch/CandyCatch.hpp"
#include "Classes/Games/GameObject.hpp"

namespace Classes::Games::CandyCatch {

std::shared_ptr<Unicorn> Unicorn::construct() {
    auto face = std::make_shared<Unicorn>();
    engine::placeNew(face, nullptr);
    Assets::SheetDescriptor& sheet = Assets::Images::Games::CandyCatch::CandyCatch();
    face->waiting = sheet.image(face.get(), "Unicorn3");
    face->eating = sheet.image(face.get(), "Unicorn1");
    face->eating->isVisible = false;
    return face;
}

void Unicorn::eat() {
    waiting->isVisible = false;
    eating->isVisible = true;
    waitOn(selfAs<Unicorn>(), kEatMs, [](Unicorn& face) { face.wait(); });
}

// Sets both flags outright, so calling it while the waiting face already shows changes nothing.
void Unicorn::wait() {
    eating->isVisible = false;
    waiting->isVisible = true;
}

}  // namespace Classes::Games::CandyCatch
