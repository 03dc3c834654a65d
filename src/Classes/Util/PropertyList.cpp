/*
 * Reads key and value pairs from XML by position, then serves them as a dictionary or as a cached
 * language list.
 */
#include "Classes/Util/PropertyList.hpp"

#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "engine/Xml.hpp"

namespace Classes::Util::PropertyList {

std::optional<Pairs> readPairs(const std::string& resourcePath) {
    const std::optional<std::string> path = engine::rt().system().resourcePath(resourcePath);
    if (!path) {
        engine::logLine("plist: '" + resourcePath + "' is no name inside the resource folder");
        return std::nullopt;
    }
    const std::optional<engine::XmlElement> root = engine::readXmlFile(*path);
    if (!root) return std::nullopt;
    Pairs pairs;
    // A root with no children is a valid empty list, unlike the nullopt of a file that can't be
    // read.
    if (root->children.empty()) return pairs;
    const auto& items = root->children.front().children;
    // Five items give the pairs (0, 1) and (2, 3); testing i + 1 leaves out the fifth.
    for (std::size_t i = 0; i + 1 < items.size(); i += 2) pairs.emplace_back(items[i].text, items[i + 1].text);
    return pairs;
}

void Dictionary::add(const Pairs& pairs) {
    for (const auto& [key, value] : pairs) words_[key] = value;
}

std::string Dictionary::get(const std::string& key) const {
    const auto it = words_.find(key);
    return it == words_.end() ? kWordNotFound : it->second;
}

const std::vector<Language>& LanguageList::get(const std::string& resourcePath) {
    if (!list_) {
        // Filled before reading, so a failed read is remembered as an empty list and not tried
        // again.
        list_.emplace();
        if (const auto pairs = readPairs(resourcePath))
            for (const auto& [code, name] : *pairs) list_->push_back({code, name});
    }
    return *list_;
}

}  // namespace Classes::Util::PropertyList
