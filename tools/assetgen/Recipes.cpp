/*
 * Keeps the recipes in one book for the whole process, grouped by set and then by key.
 * PictureRecipes and SoundRecipes objects fill it from their constructors, and both kinds are
 * found through the same lookup.
 */
#include "Recipes.hpp"

namespace assetgen {

// Canvas seeds its random source with this hash of the name, so changing it alters every drawing
// that uses random numbers.
uint64_t hashText(const std::string& s) {
    uint64_t h = 1469598103934665603ULL;  // FNV-1a
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

RecipeBook& RecipeBook::instance() {
    // Built on first use, so registering objects in different source files may be constructed in
    // any order.
    static RecipeBook book;
    return book;
}

void RecipeBook::addPicture(const std::string& set, const std::string& key, PictureRecipe fn, const std::string& file) {
    // A key registered again in the same set replaces the earlier recipe.
    pictures_[set][key] = {std::move(fn), file};
}

void RecipeBook::addSound(const std::string& set, const std::string& key, SoundRecipe fn, const std::string& file) {
    sounds_[set][key] = {std::move(fn), file};
}

namespace {

// The result points into the map and stays valid while other keys are added.
template <class Entry>
const Entry* lookup(const std::map<std::string, std::map<std::string, Entry>>& sets, const std::string& set,
                    const std::string& name) {
    auto s = sets.find(set);
    if (s == sets.end()) return nullptr;
    if (auto exact = s->second.find(name); exact != s->second.end()) return &exact->second;
    const Entry* best = nullptr;
    size_t bestLength = 0;
    for (const auto& [key, entry] : s->second) {
        if (key.empty() || key.back() != '*') continue;
        size_t n = key.size() - 1;
        // For "ex*" n is 2, so "explode" matches and "e" does not. A lone "*" has n = 0 and
        // matches every name; the !best test lets it in, as 0 > 0 would not.
        if (name.compare(0, n, key, 0, n) == 0 && (!best || n > bestLength)) {
            best = &entry;
            bestLength = n;
        }
    }
    return best;
}

}  // namespace

const RecipeEntry<PictureRecipe>* RecipeBook::picture(const std::string& set, const std::string& name) const {
    return lookup(pictures_, set, name);
}

const RecipeEntry<SoundRecipe>* RecipeBook::sound(const std::string& set, const std::string& name) const {
    return lookup(sounds_, set, name);
}

PictureRecipes::PictureRecipes(const char* set, const char* file,
                               std::vector<std::pair<std::string, PictureRecipe>> recipes) {
    for (auto& [key, fn] : recipes) RecipeBook::instance().addPicture(set, key, std::move(fn), file);
}

SoundRecipes::SoundRecipes(const char* set, const char* file, std::vector<std::pair<std::string, SoundRecipe>> recipes) {
    for (auto& [key, fn] : recipes) RecipeBook::instance().addSound(set, key, std::move(fn), file);
}

}  // namespace assetgen
