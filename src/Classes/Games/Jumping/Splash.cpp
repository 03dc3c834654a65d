/*
 * Builds a group holding one picture and no parent; Stage::splash inserts it, places it and
 * removes it.
 */
#include "Classes/Games/Jumping/Splash.hpp"

#include "Assets/Images/Games/Jumping/Jumping.hpp"

namespace Classes::Games::Jumping {

std::shared_ptr<Splash> Splash::construct() {
    auto splash = std::make_shared<Splash>();
    engine::placeNew(splash, nullptr);
    Assets::Images::Games::Jumping::Jumping().image(splash.get(), "unicorn-jump");
    return splash;
}

}  // namespace Classes::Games::Jumping
