#pragma once
// The word dictionary of the current theme and language, and the list of languages that have
// speech. The theme and the language are the app's `current_theme` and `language`, read at each
// construct(); the app reaches the dictionary through its `localization` too. State belongs to
// the run.
#include <string>
#include <vector>

#include "Classes/Util/PropertyList.hpp"

namespace common::comp_localization {

using Classes::Util::PropertyList::Language;

inline constexpr const char* kLanguageListFile = "Assets/Sound/Speech/languages.plist";

// "Assets/Sound/Speech/<theme>/Speech/<language>/data.plist"
std::string dictionaryFile(const std::string& theme, const std::string& language);

// Reads the dictionary of the current theme and language, replacing the one before.
void construct();
// The word of `key`, or "***** WORD NOT FOUND *****".
std::string get(const std::string& key);
// The language list, read at the first call of the run and kept.
const std::vector<Language>& the_lang_list();
// Drops the dictionary: every key is not found until the next construct.
void dispose();

// The module as one value, for the app's `localization`.
struct Module {
    void (*construct)();
    std::string (*get)(const std::string&);
    const std::vector<Language>& (*the_lang_list)();
    void (*dispose)();
};
const Module& module();

}  // namespace common::comp_localization
