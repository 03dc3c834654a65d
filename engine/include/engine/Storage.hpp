#pragma once
// Preferences: a JSON object in a file, numbers kept as numbers and texts as texts, written
// atomically (temporary file, flush, rename). A damaged file (not JSON, not an object, nested
// too deep) is set aside under another name with one log line, and the store starts empty. A
// file that exists but cannot be read is left as it is: the store keeps values for the run
// only. Temporary files of saves that a kill interrupted are removed at the start.
#include <optional>
#include <string>

#include "engine/Value.hpp"

namespace engine {

class Preferences {
public:
    // The deepest nesting of lists and objects a file may hold (the top object is level 0).
    static constexpr int kDeepestNesting = 64;

    explicit Preferences(std::string path);
    // The stored value, or nothing when the key is absent.
    std::optional<Value> get(const std::string& key) const;
    // Merges `values` (a JSON object) into the store and writes the file; false on failure, when
    // the file is held (then the values are kept for the run), or for a value nested too deep.
    bool save(const Value& values);
    bool remove(const std::string& key);
    const Value& all() const { return data_; }
    const std::string& path() const { return path_; }
    // True when the file could not be read: nothing is written over it this run.
    bool isHeld() const { return held_; }

private:
    void load();
    static Value parseStored(const std::string& text, std::string& damage);
    void setAside(const std::string& damage);
    void removeStaleTemporaries() const;
    bool write() const;
    std::string path_;
    Value data_ = Value::object();
    bool held_ = false;
};

// Whole-file helpers.
std::optional<std::string> readFile(const std::string& path);
// At most `limit` bytes of a file; `more` tells whether it holds more than that. Nothing (and the
// reason in `whyNot`) when it cannot be read.
std::optional<std::string> readFilePrefix(const std::string& path, std::size_t limit, bool& more, std::string& whyNot);
bool writeFileAtomic(const std::string& path, const std::string& contents);

}  // namespace engine
