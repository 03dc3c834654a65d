#pragma once
// Preferences: a JSON object in a file, numbers kept as numbers and texts as texts, written
// atomically (temporary file, flush, rename). A damaged file is set aside under another name
// with one log line, and the store starts empty.
#include <optional>
#include <string>

#include "engine/Value.hpp"

namespace engine {

class Preferences {
public:
    explicit Preferences(std::string path);
    // The stored value, or nothing when the key is absent.
    std::optional<Value> get(const std::string& key) const;
    // Merges `values` (a JSON object) into the store and writes the file; false on failure.
    bool save(const Value& values);
    bool remove(const std::string& key);
    const Value& all() const { return data_; }
    const std::string& path() const { return path_; }

private:
    void load();
    bool write() const;
    std::string path_;
    Value data_ = Value::object();
};

// Whole-file helpers.
std::optional<std::string> readFile(const std::string& path);
bool writeFileAtomic(const std::string& path, const std::string& contents);

}  // namespace engine
