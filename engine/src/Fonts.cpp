#include "engine/Fonts.hpp"

#include <map>

namespace engine {
namespace {

// Roboto stands for the plain sans-serif faces the texts were set in, Comfortaa (shipped as
// BrindlowBold.ttf) for the rounded display face.
const std::map<std::string, std::string>& aliases() {
    static const std::map<std::string, std::string> table = {
        {"arial", "Roboto-Regular.ttf"},
        {"Arial", "Roboto-Regular.ttf"},
        {"Helvetica", "Roboto-Regular.ttf"},
        {"Helvetica Neu Bold", "Roboto-Bold.ttf"},
        {"Helvetica Neue Bold", "Roboto-Bold.ttf"},
        {"BrindlowBold", "BrindlowBold.ttf"},
        {kSystemFont, "Roboto-Regular.ttf"},
        {kSystemBoldFont, "Roboto-Bold.ttf"},
    };
    return table;
}

}  // namespace

std::string fontFileFor(const std::string& name) {
    const auto& table = aliases();
    const auto it = table.find(name);
    return it == table.end() ? name : it->second;
}

}  // namespace engine
