#pragma once
// Turns a checked set of manifests into files in the resource folder, in parallel and
// incrementally: every output group (a sheet with its twin and descriptors, a picture with
// its twin, a sound, a font) is one job with a hash of all that decides its content; a job
// whose hash is unchanged and whose files exist is skipped. A job writes into a temporary
// folder inside the resource folder and renames its files into place when all are written,
// so a reader never sees half a file.
#include <filesystem>
#include <string>
#include <vector>

#include "Manifest.hpp"

namespace assetgen {

struct Options {
    std::filesystem::path assets;  // the manifests
    std::filesystem::path out;     // the resource folder
    int jobs = 0;                  // threads; 0 = every core
    bool force = false;            // redraw even what is unchanged
    // Where the generator's own sources are (their hash marks what changed); empty = the
    // folder it was built from.
    std::filesystem::path sources;
};

struct Report {
    int made = 0;
    int unchanged = 0;
    std::vector<std::string> errors;  // one line each
    std::vector<std::string> plain;   // "sheet-or-list: name" drawn or made without a recipe
    double seconds = 0;
};

// Generates every asset of `set`. Packs every sheet first, so a sheet that cannot fit stops
// everything before anything is written (InputError).
Report generate(const AssetSet& set, const Options& options);

// The names that no recipe covers, "where: name", without drawing anything.
std::vector<std::string> listPlain(const AssetSet& set);

// The folder for the generator's own bookkeeping inside the resource folder.
std::filesystem::path stateFolder(const std::filesystem::path& out);

}  // namespace assetgen
