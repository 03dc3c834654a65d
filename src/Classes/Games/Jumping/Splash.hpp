#pragma once
// A splash on the row: one picture of the unicorn in the air (only older code shows it).
#include <memory>

#include "engine/Display.hpp"

namespace Classes::Games::Jumping {

class Splash : public engine::Group {
public:
    static std::shared_ptr<Splash> construct();
};

}  // namespace Classes::Games::Jumping
