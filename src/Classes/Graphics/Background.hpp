#pragma once
// A full-screen backdrop: a 3:4 picture filling the screen height, centred. Where the screen is
// narrower than 3:4 the picture's sides run past its edges; where it is wider, strips are left.
#include <memory>
#include <string>

#include "engine/Display.hpp"

namespace Classes::Graphics::Background {

std::shared_ptr<engine::Group> construct(const std::string& picturePath);

}  // namespace Classes::Graphics::Background
