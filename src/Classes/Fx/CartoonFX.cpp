#include "Classes/Fx/CartoonFX.hpp"

#include "Classes/Games/CartoonFX.hpp"

namespace Classes::Fx::CartoonFX {

std::shared_ptr<engine::Group> emitConfettiAround(double xMin, double xMax, double yMin, double yMax) {
    return Games::CartoonFX::emitConfettiAround(xMin, xMax, yMin, yMax);
}

}  // namespace Classes::Fx::CartoonFX
