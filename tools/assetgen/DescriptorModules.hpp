#pragma once
// The C++ side of every sheet: a header per descriptor module (the sheet's and its "-hd"
// twin's), at the module's own path, that gives the run's shared descriptor. The app includes
// them from the build tree ("Assets/Images/Fx/FX.hpp" -> Assets::Images::Fx::FX()), so a new
// sheet has its module without a line written by hand.
#include <filesystem>
#include <string>
#include <vector>

#include "Manifest.hpp"

namespace assetgen {

struct DescriptorModule {
    std::string path;  // of the header, relative to the include folder: "Assets/Images/Fx/FX.hpp"
    std::string text;
};

// The two modules of each sheet, the sheet's first; `assets` names the manifests' folder in the
// headers' comments.
std::vector<DescriptorModule> descriptorModules(const AssetSet& set, const std::filesystem::path& assets);

struct ModulesWritten {
    int written = 0, unchanged = 0, removed = 0;
};

// Writes each module under `dir` whose text differs from the file there (an unchanged header
// keeps its time, so nothing recompiles), and removes headers under `dir` that no sheet makes.
ModulesWritten writeDescriptorModules(const std::vector<DescriptorModule>& modules, const std::filesystem::path& dir);

}  // namespace assetgen
