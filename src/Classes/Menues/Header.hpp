#pragma once
// The row of buttons across the top of the landing and main-menu screens: information for
// parents, rating the app and more apps. The header only reports which button was tapped
// (`onButtonSelected` with `section` on the header group); the scene decides where it leads.
#include <memory>
#include <string>

#include "Classes/Graphics/Button.hpp"
#include "engine/Display.hpp"

namespace Classes::Menues::Header {

inline constexpr const char* kInfo = "Info";
inline constexpr const char* kRate = "Rate";
inline constexpr const char* kMoreApps = "MoreApps";

class HeaderGroup : public engine::Group {
public:
    std::shared_ptr<Graphics::Button::SheetButton> info, rate, more;
};

std::shared_ptr<HeaderGroup> construct();

// Where a section leads from the landing and the main menu (both decide the same way): "Info"
// and "MoreApps" slide right to the parents' area and the more-apps scene, "Rate" opens the
// rate-this-app popup and stays. Anything else logs one line.
void followSection(const std::string& section);

// The header as the landing and the main menu show it: at (0, 55) in the view, its sections
// followed as above.
std::shared_ptr<HeaderGroup> addToScene(engine::Group& view);

}  // namespace Classes::Menues::Header
