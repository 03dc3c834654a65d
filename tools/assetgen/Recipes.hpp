#pragma once
// The registry of recipes: how each picture is drawn and each sound is made. A recipe file
// (tools/assetgen/recipes/*.cpp) registers a set of recipes under a name at start-up; a
// manifest names its set with its "recipes" line. Within a set a recipe is found by the
// frame, picture or sound name; a name ending in '*' is a pattern for every name that
// starts with what comes before it (the longest pattern wins, an exact name beats all).
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "art/Canvas.hpp"
#include "audio/Audio.hpp"

namespace assetgen {

using PictureRecipe = std::function<void(Canvas&)>;
using SoundRecipe = std::function<Audio(SoundContext&)>;

template <class Fn>
struct RecipeEntry {
    Fn fn;
    std::string file;  // the source that defines it, hashed to decide what to redraw
};

class RecipeBook {
public:
    static RecipeBook& instance();

    void addPicture(const std::string& set, const std::string& key, PictureRecipe fn, const std::string& file);
    void addSound(const std::string& set, const std::string& key, SoundRecipe fn, const std::string& file);

    // nullptr when the set has no recipe for the name.
    const RecipeEntry<PictureRecipe>* picture(const std::string& set, const std::string& name) const;
    const RecipeEntry<SoundRecipe>* sound(const std::string& set, const std::string& name) const;

private:
    std::map<std::string, std::map<std::string, RecipeEntry<PictureRecipe>>> pictures_;
    std::map<std::string, std::map<std::string, RecipeEntry<SoundRecipe>>> sounds_;
};

// Registration helpers for recipe files:
//   const PictureRecipes fx("FX", __FILE__, {{"heart", drawHeart}, {"ex*", drawBurst}});
struct PictureRecipes {
    PictureRecipes(const char* set, const char* file, std::vector<std::pair<std::string, PictureRecipe>> recipes);
};
struct SoundRecipes {
    SoundRecipes(const char* set, const char* file, std::vector<std::pair<std::string, SoundRecipe>> recipes);
};

// Fallbacks for names no recipe covers: a friendly drawing guessed from the words of the
// name, and a short blip pitched by it. Defined in art/Generic.cpp and audio/Generic.cpp.
void drawPlain(Canvas& c);
Audio plainSound(SoundContext& s);
// The source files of the fallbacks (hashed like recipe files).
const char* plainPictureSource();
const char* plainSoundSource();

}  // namespace assetgen
