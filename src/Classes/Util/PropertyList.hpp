#pragma once
// Property lists as the word dictionaries read them, and the dictionary both keep. A list's
// root holds one element (the dictionary) whose children alternate: a key, then its value,
// taken by position whatever the elements are called. A last key with no value is skipped.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Classes::Util::PropertyList {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// The pairs of a file in the resource folder, in file order; nothing (and one log line from the
// reader) when the file is missing or unreadable.
std::optional<Pairs> readPairs(const std::string& resourcePath);

inline constexpr const char* kWordNotFound = "***** WORD NOT FOUND *****";

// Words by key; of two pairs with one key, the later counts.
class Dictionary {
public:
    void add(const Pairs& pairs);
    void clear() { words_.clear(); }
    // The word, or the not-found text.
    std::string get(const std::string& key) const;
    std::size_t size() const { return words_.size(); }

private:
    std::map<std::string, std::string> words_;
};

// One entry of a language list: the code and the language's name.
struct Language {
    std::string name;   // the code ("de")
    std::string value;  // the display name ("Deutsch")
    bool operator==(const Language&) const = default;
};

// A language list read once and kept for the run, even when the file was missing (empty).
class LanguageList {
public:
    // The list; the first call reads `resourcePath`.
    const std::vector<Language>& get(const std::string& resourcePath);

private:
    std::optional<std::vector<Language>> list_;
};

}  // namespace Classes::Util::PropertyList
