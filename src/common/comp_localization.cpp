/*
 * Keeps one word dictionary and one language list per run: construct() fills the dictionary from
 * the plist that the app's theme and language select, get() looks words up in it, and dispose()
 * empties it.
 */
#include "common/comp_localization.hpp"

#include "AppContext.hpp"
#include "Classes/Util/RunLocal.hpp"

namespace common::comp_localization {
namespace {

namespace plist = Classes::Util::PropertyList;

struct State {
    plist::Dictionary words;
    plist::LanguageList languages;
};

Classes::Util::RunLocal<State> state;

}  // namespace

std::string dictionaryFile(const std::string& theme, const std::string& language) {
    return "Assets/Sound/Speech/" + theme + "/Speech/" + language + "/data.plist";
}

void construct() {
    State& s = state.get();
    // Cleared before the read, so that a file without readable pairs leaves an empty dictionary
    // and not the words of the previous theme.
    s.words.clear();
    const AppContext& g = ctx();
    if (const auto pairs = plist::readPairs(dictionaryFile(g.current_theme, g.language))) s.words.add(*pairs);
}

std::string get(const std::string& key) { return state->words.get(key); }

const std::vector<Language>& the_lang_list() { return state->languages.get(kLanguageListFile); }

void dispose() { state->words.clear(); }

const Module& module() {
    static const Module m{construct, get, the_lang_list, dispose};
    return m;
}

}  // namespace common::comp_localization
