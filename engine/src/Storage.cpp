/*
 * Reads whole files, replaces files in one step, and keeps a set of preferences as one JSON object
 * in memory backed by a file. Constructing Preferences clears leftover temporaries and then loads:
 * a missing file means an empty start, a damaged one is renamed out of the way, and an unreadable
 * one blocks writing for the run. Lookups use only the memory copy. Changes go into that copy
 * first, and then the whole object is written to a temporary file, synced and renamed over the old
 * one, so a failed write loses nothing from memory.
 */
#include "engine/Storage.hpp"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>

#include "engine/Log.hpp"

namespace engine {
namespace fs = std::filesystem;

namespace {

std::string errnoText() { return std::strerror(errno); }

bool ensureFolderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    // A bare file name has no parent path; it lives in the working folder, which needs no making.
    if (folder.empty()) return true;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        logLine("storage: cannot make folder " + folder.string() + ": " + ec.message());
        return false;
    }
    return true;
}

// Makes the rename itself survive a crash, not only the file's contents.
void syncFolderOf(const std::string& path) {
    fs::path folder = fs::path(path).parent_path();
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    // Failure here is not reported: the file has already been replaced, and only the durability of
    // the rename is in question.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The temporary sits beside its target, so the rename stays within one folder. The pid separates
// processes and the counter separates saves within one, as in "prefs.json.tmp-4242-0".
// removeStaleTemporaries parses this form, so the two must change together.
std::string temporaryNameFor(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

// The order matters: fsync covers only what the kernel has, so the stdio buffer must be flushed
// first.
bool writeAll(std::FILE* f, const std::string& contents) {
    if (!contents.empty() && std::fwrite(contents.data(), 1, contents.size(), f) != contents.size()) return false;
    if (std::fflush(f) != 0) return false;
    return ::fsync(::fileno(f)) == 0;
}

// The first "<path>.damaged-<n>" that is free.
std::string asideNameFor(const std::string& path) {
    std::error_code ec;
    for (int n = 1;; ++n) {
        std::string candidate = path + ".damaged-" + std::to_string(n);
        if (!fs::exists(candidate, ec)) return candidate;
    }
}

// "<pid>-<n>", the tail of a temporary file's name: the pid of the process that wrote it.
std::optional<long> writerOfTemporary(const std::string& tail) {
    // Both parts must be plain digits: "4242-7" gives 4242, "4242-7.bak" gives nothing. At most
    // nine digits are accepted, so stol cannot overflow even a 32-bit long.
    const auto dash = tail.find('-');
    const auto digits = [](const std::string& t) {
        return !t.empty() && t.size() < 10 && t.find_first_not_of("0123456789") == std::string::npos;
    };
    if (dash == std::string::npos || !digits(tail.substr(0, dash)) || !digits(tail.substr(dash + 1))) return std::nullopt;
    return std::stol(tail.substr(0, dash));
}

// Whether a process of that pid runs (one of another user's counts too).
bool isRunning(long pid) {
    if (pid <= 0) return true;  // not a writer's pid: leave the file alone
    if (pid == ::getpid()) return true;
    // Signal 0 delivers nothing and only tests that the process exists. EPERM means that it does
    // but belongs to someone else.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// Whether a value's lists and objects nest at most `levels` deep below it (stops looking there).
bool fitsWithin(const Value& v, int levels) {
    // Empty lists and objects take up no level: with one level allowed, [1] and [[]] fit but [[1]]
    // does not.
    if (!v.is_structured() || v.empty()) return true;
    if (levels <= 0) return false;
    return std::all_of(v.begin(), v.end(), [levels](const Value& child) { return fitsWithin(child, levels - 1); });
}

}  // namespace

// Reads at most limit bytes, and sets more only when at least one further byte follows. Nothing is
// returned on an error, even if part of the file was read; an empty file gives an empty string.
std::optional<std::string> readFilePrefix(const std::string& path, std::size_t limit, bool& more, std::string& whyNot) {
    more = false;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        whyNot = errnoText();
        return std::nullopt;
    }
    std::string out;
    char buf[8192];
    while (out.size() < limit) {
        const std::size_t n = std::fread(buf, 1, std::min(sizeof buf, limit - out.size()), f);
        if (n == 0) break;
        out.append(buf, n);
    }
    const bool failed = std::ferror(f) != 0;
    // Taken before fclose, which may change errno.
    if (failed) whyNot = errnoText();
    // A file of exactly limit bytes looks the same as a longer one until another byte is asked
    // for.
    if (!failed && out.size() == limit) more = std::fgetc(f) != EOF;
    std::fclose(f);
    if (failed) return std::nullopt;
    return out;
}

std::optional<std::string> readFile(const std::string& path) {
    bool more = false;
    std::string whyNot;
    return readFilePrefix(path, std::numeric_limits<std::size_t>::max(), more, whyNot);
}

// Until the rename, the old file is untouched, so a failure or a kill before it leaves the earlier
// contents in place.
bool writeFileAtomic(const std::string& path, const std::string& contents) {
    if (path.empty()) {
        logLine("storage: no file name given");
        return false;
    }
    if (!ensureFolderOf(path)) return false;
    const std::string temp = temporaryNameFor(path);
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        logLine("storage: cannot write " + temp + ": " + errnoText());
        return false;
    }
    const bool written = writeAll(f, contents);
    // Closes the file even when writing failed, and counts a failed close as a failed write, so
    // that such a file is not renamed into place.
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed) {
        logLine("storage: writing " + temp + " failed: " + errnoText());
        std::remove(temp.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        logLine("storage: cannot replace " + path + ": " + errnoText());
        std::remove(temp.c_str());
        return false;
    }
    syncFolderOf(path);
    return true;
}

Preferences::Preferences(std::string path) : path_(std::move(path)) { load(); }

void Preferences::load() {
    data_ = Value::object();
    // Comes before the early returns, so leftovers go even when the preferences file itself is
    // missing or unreadable.
    removeStaleTemporaries();
    std::error_code ec;
    const fs::file_status status = fs::status(path_, ec);
    // Looked at before ec, because a missing file may set an error as well and must not count as
    // unreadable.
    if (status.type() == fs::file_type::not_found) return;  // a first start
    bool more = false;
    std::string whyNot = ec ? ec.message() : "";
    std::optional<std::string> text;
    if (!ec) text = readFilePrefix(path_, std::numeric_limits<std::size_t>::max(), more, whyNot);
    if (!text) {
        // Most likely a matter of permissions that a person can put right: what the file holds
        // must still be there when they do.
        held_ = true;
        logLine("preferences: cannot read " + path_ + " (" + whyNot +
                "); it is left as it is, and nothing is saved over it this run");
        return;
    }
    std::string damage;
    Value parsed = parseStored(*text, damage);
    if (damage.empty()) {
        data_ = std::move(parsed);
        return;
    }
    setAside(damage);
}

// The stored object, or the reason it is damaged.
Value Preferences::parseStored(const std::string& text, std::string& damage) {
    // The parser reports the depth of each event, so the nesting is measured during parsing
    // without a second walk. Returning true keeps every value.
    int deepest = 0;
    const Value::parser_callback_t watchDepth = [&deepest](int depth, Value::parse_event_t, Value&) {
        deepest = std::max(deepest, depth);
        return true;
    };
    // The false turns exceptions off: bad syntax gives a discarded value instead. An empty file
    // ends up there too and counts as damaged.
    Value parsed = Value::parse(text, watchDepth, false);
    if (parsed.is_discarded())
        damage = "not JSON";
    else if (!parsed.is_object())
        damage = "not an object of keys and values";
    else if (deepest > kDeepestNesting)
        damage = "nested deeper than " + std::to_string(kDeepestNesting) + " levels";
    return parsed;
}

// Keeps a damaged file for a person to look at; never overwrites it.
void Preferences::setAside(const std::string& damage) {
    std::error_code ec;
    const std::string aside = asideNameFor(path_);
    fs::rename(path_, aside, ec);
    if (ec)
        logLine("preferences: " + path_ + " is damaged (" + damage + ") and cannot be set aside (" + ec.message() +
                "); starting empty");
    else
        logLine("preferences: " + path_ + " is damaged (" + damage + "); kept as " + aside + ", starting empty");
}

// Temporary files of saves that a kill interrupted: their writer is gone, nothing will rename them.
void Preferences::removeStaleTemporaries() const {
    const fs::path file(path_);
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const std::string prefix = file.filename().string() + ".tmp-";
    std::error_code ec;
    int removed = 0;
    // The error-code forms keep a missing or unreadable folder from throwing; the scan simply
    // ends.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::optional<long> writer = writerOfTemporary(name.substr(prefix.size()));
        // A name of another form, or one whose writer still runs, is left alone, since that save
        // may be about to rename it. A pid since reused by another process only delays the removal
        // to a later start.
        if (!writer || isRunning(*writer)) continue;
        // Kept apart from ec, so that one file that cannot be removed does not end the scan.
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) ++removed;
    }
    if (removed > 0)
        logLine("preferences: removed " + std::to_string(removed) + " temporary file" + (removed == 1 ? "" : "s") +
                " left by an interrupted save");
}

// Returns a copy from memory, which may include values that did not reach the file.
std::optional<Value> Preferences::get(const std::string& key) const {
    auto it = data_.find(key);
    if (it == data_.end()) return std::nullopt;
    return *it;
}

// Merges into what is stored: keys not named in values stay as they are. All values are checked
// before the first change, so a refused save leaves memory and file untouched.
bool Preferences::save(const Value& values) {
    if (!values.is_object()) {
        logLine("preferences: save needs an object of keys and values, got " + std::string(values.type_name()));
        return false;
    }
    for (const auto& [key, value] : values.items()) {
        // One level less, because the stored object takes up a level itself. This matches the
        // limit in parseStored; a looser check would save a file that the next start judges
        // damaged.
        if (!fitsWithin(value, kDeepestNesting - 1)) {
            logLine("preferences: the value of \"" + key + "\" is nested deeper than " + std::to_string(kDeepestNesting) +
                    " levels; nothing saved");
            return false;
        }
    }
    for (const auto& [key, value] : values.items()) {
        if (value.is_null())
            data_.erase(key);  // saving nothing under a key forgets it
        else
            data_[key] = value;
    }
    return write();
}

// False means either that the key was absent, in which case nothing is written, or that the write
// failed, in which case the key is already gone from memory.
bool Preferences::remove(const std::string& key) {
    if (data_.erase(key) == 0) return false;
    return write();
}

bool Preferences::write() const {
    if (held_) return false;  // the file could not be read: said once at the start
    // Text is written as UTF-8 without escaping it to ASCII, and invalid bytes are replaced; the
    // default handler would throw on them.
    const std::string text = data_.dump(2, ' ', false, Value::error_handler_t::replace) + "\n";
    if (writeFileAtomic(path_, text)) return true;
    logLine("preferences: not saved to " + path_ + "; values kept for this run");
    return false;
}

}  // namespace engine
