/*
 * Keeps one dictionary and one language list per run; construct() refills the words from scratch,
 * while the language list survives both construct() and dispose().
 */
#include "Classes/Util/Localization.hpp"

#include "AppContext.hpp"
#include "Classes/Util/RunLocal.hpp"

namespace Classes::Util::Localization {
namespace {

struct State {
    PropertyList::Dictionary words;
    PropertyList::LanguageList languages;
};

RunLocal<State> state;

}  // namespace

void construct(const std::vector<std::string>& files) {
    State& s = state.get();
    s.words.clear();
    for (const auto& file : files)
        if (const auto pairs = PropertyList::readPairs(file)) s.words.add(*pairs);
}

std::string get(const std::string& key) { return state->words.get(key); }

// Only the first call's path counts: the list is cached, so a later theme change does not reload
// it.
const std::vector<Language>& the_lang_list() {
    return state->languages.get("Assets/" + ctx().current_teheme + "/sounds/Speech/languages.plist");
}

void dispose() { state->words.clear(); }

}  // namespace Classes::Util::Localization
