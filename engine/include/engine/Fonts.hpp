#pragma once
// Font names as the app's texts give them ("arial", "Helvetica", the system's own font) and the
// font files of the resource folder that stand for them: one table, read by Text. A name the
// table does not hold is taken as a file name.
#include <string>

namespace engine {

// The names under which code asks for the system's own faces.
inline constexpr const char* kSystemFont = "systemFont";
inline constexpr const char* kSystemBoldFont = "systemFontBold";

// The file in the resource folder for a font name.
std::string fontFileFor(const std::string& name);

}  // namespace engine
