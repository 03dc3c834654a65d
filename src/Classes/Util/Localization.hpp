#pragma once
// The legacy kit's word dictionary: the same dictionary as the common one (common/
// comp_localization), built from a list of property-list files read in order (a later file's
// key replaces an earlier one's; a missing file adds nothing), with its language list in the
// theme's folder: "Assets/" + current_teheme + "/sounds/Speech/languages.plist".
#include <string>
#include <vector>

#include "Classes/Util/PropertyList.hpp"

namespace Classes::Util::Localization {

using PropertyList::Language;

void construct(const std::vector<std::string>& files);
std::string get(const std::string& key);
const std::vector<Language>& the_lang_list();
void dispose();

}  // namespace Classes::Util::Localization
