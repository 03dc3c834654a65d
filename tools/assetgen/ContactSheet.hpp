#pragma once
// Pictures for people to look at: every frame of a sheet with its index and name under it,
// drawn from the files in the resource folder the way the platform reads them (the base
// descriptor over the "-hd" picture), and one page of every single picture.
#include <filesystem>
#include <string>
#include <vector>

#include "Manifest.hpp"

namespace assetgen {

// The page name of each sheet, in order: its module's last part, or, where two modules end alike
// ("Games/Jumping/Jumping" and "Games/jumping/Jumping"), the whole module with "/" written "-",
// so that no sheet's page overwrites another's.
std::vector<std::string> contactPageNames(const std::vector<std::string>& modules);

// Writes DIR/<page name>.png for every sheet and DIR/pictures.png; throws std::runtime_error.
void writeContactSheets(const AssetSet& set, const std::filesystem::path& out, const std::filesystem::path& dir);

}  // namespace assetgen
