/*
 * Builds the text of two C++ headers for each sheet in memory, then brings a folder into line with
 * that list. descriptorModules does no writing; writeDescriptorModules compares, replaces and
 * deletes, so it must be given the complete list in one call, or the headers left out are removed
 * as stale.
 */
#include "DescriptorModules.hpp"

#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace assetgen {
namespace {

// Hyphens cannot stand in a C++ name, so "FX-hd" becomes "FX_hd"; other characters pass unchanged.
std::string identifier(std::string part) {
    for (char& c : part)
        if (c == '-') c = '_';
    return part;
}

// "Assets/Images/Fx/FX" -> {"Assets::Images::Fx", "FX"}.
std::pair<std::string, std::string> namespaceAndName(const std::string& module) {
    const auto slash = module.rfind('/');
    std::string space = slash == std::string::npos ? std::string() : module.substr(0, slash);
    std::string out;
    for (char c : space) out += c == '/' ? std::string("::") : std::string(1, c);
    return {identifier(out), identifier(module.substr(slash == std::string::npos ? 0 : slash + 1))};
}

// The comment the manifest opens with, which says what the sheet is for.
std::vector<std::string> openingComment(const std::string& manifest) {
    std::vector<std::string> lines;
    std::istringstream in(manifest);
    std::string line;
    // The rfind call tests only position 0, so it means "starts with #". The first line that does
    // not, even a blank one, ends the comment.
    while (std::getline(in, line) && line.rfind('#', 0) == 0) {
        std::string text = line.substr(1);
        // Just one space goes, so deeper indentation inside the comment survives.
        if (!text.empty() && text[0] == ' ') text.erase(0, 1);
        lines.push_back(text);
    }
    return lines;
}

std::string moduleText(const SheetManifest& sheet, const std::string& source, bool twin) {
    const std::string module = twin ? sheet.module + "-hd" : sheet.module;
    const std::string picture = twin ? sheet.twinPicturePath() : sheet.picture;
    const auto [space, name] = namespaceAndName(module);
    const std::string constant = "k" + name + "Picture";
    std::ostringstream h;
    h << "#pragma once\n"
      << "// Descriptor module \"" << module << "\", written by the asset generator from " << source << ":\n"
      << "// change the manifest, not this file.\n";
    if (twin) {
        h << "// The double-resolution twin of " << namespaceAndName(sheet.module).second
          << "; the base descriptor serves both pictures.\n";
    } else {
        for (const std::string& line : openingComment(sheet.text)) h << "//" << (line.empty() ? "" : " ") << line << "\n";
    }
    h << "#include \"Assets/SheetDescriptor.hpp\"\n\n"
      << "namespace " << space << " {\n\n"
      << "inline constexpr const char* " << constant << " = \"" << picture << "\";\n\n"
      << "// The run's shared descriptor; `" << name << "().image(parent, frame)` draws a frame.\n"
      << "inline Assets::SheetDescriptor& " << name << "() { return Assets::descriptor(\"" << module << "\", "
      << constant << "); }\n\n"
      << "}  // namespace " << space << "\n";
    return h.str();
}

std::string readIfThere(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

std::vector<DescriptorModule> descriptorModules(const AssetSet& set, const fs::path& assets) {
    std::vector<DescriptorModule> modules;
    for (const SheetManifest& sheet : set.sheets) {
        std::error_code ec;
        const fs::path relative = fs::relative(sheet.file, assets, ec);
        // When no relative path can be worked out, the manifest's bare file name is used instead.
        const std::string source = "assets/" + (ec || relative.empty() ? fs::path(sheet.file).filename() : relative).generic_string();
        modules.push_back({sheet.module + ".hpp", moduleText(sheet, source, false)});
        modules.push_back({sheet.module + "-hd.hpp", moduleText(sheet, source, true)});
    }
    return modules;
}

ModulesWritten writeDescriptorModules(const std::vector<DescriptorModule>& modules, const fs::path& dir) {
    ModulesWritten count;
    std::set<fs::path> made;
    for (const DescriptorModule& m : modules) {
        const fs::path file = dir / m.path;
        // Recorded before the unchanged test, since a header skipped there would otherwise count
        // as stale and be deleted below.
        made.insert(file.lexically_normal());
        if (fs::exists(file) && readIfThere(file) == m.text) {
            ++count.unchanged;
            continue;
        }
        fs::create_directories(file.parent_path());
        // Written beside and renamed, so that a compiler never reads half a header.
        const fs::path partial = file.string() + ".partial";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the rename.
        std::ofstream(partial, std::ios::binary) << m.text;
        fs::rename(partial, file);
        ++count.written;
    }
    // Paths are collected first and removed after the walk, so the folder does not change under
    // the iterator. Only .hpp files are candidates, and both sides are normalized so that one file
    // compares equal however its path is spelled.
    std::vector<fs::path> stale;
    if (fs::is_directory(dir))
        for (const auto& e : fs::recursive_directory_iterator(dir))
            if (e.is_regular_file() && e.path().extension() == ".hpp" && !made.count(e.path().lexically_normal()))
                stale.push_back(e.path());
    for (const fs::path& p : stale) fs::remove(p);
    count.removed = static_cast<int>(stale.size());
    return count;
}

}  // namespace assetgen
