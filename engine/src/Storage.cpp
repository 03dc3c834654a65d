#include "engine/Storage.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/Log.hpp"

namespace engine {
namespace fs = std::filesystem;

namespace {

std::string errnoText() { return std::strerror(errno); }

bool ensureFolderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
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
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string temporaryNameFor(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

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

}  // namespace

std::optional<std::string> readFile(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    std::string out;
    char buf[8192];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return std::nullopt;
    return out;
}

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
    std::error_code ec;
    if (!fs::exists(path_, ec)) return;
    auto text = readFile(path_);
    if (!text) {
        logLine("preferences: cannot read " + path_ + "; starting empty");
        return;
    }
    Value parsed = Value::parse(*text, nullptr, false);
    if (!parsed.is_discarded() && parsed.is_object()) {
        data_ = std::move(parsed);
        return;
    }
    // Keep the damaged file for a person to look at; never overwrite it.
    const std::string aside = asideNameFor(path_);
    fs::rename(path_, aside, ec);
    if (ec)
        logLine("preferences: " + path_ + " is damaged and cannot be set aside (" + ec.message() + "); starting empty");
    else
        logLine("preferences: " + path_ + " is damaged; kept as " + aside + ", starting empty");
}

std::optional<Value> Preferences::get(const std::string& key) const {
    auto it = data_.find(key);
    if (it == data_.end()) return std::nullopt;
    return *it;
}

bool Preferences::save(const Value& values) {
    if (!values.is_object()) {
        logLine("preferences: save needs an object of keys and values, got " + std::string(values.type_name()));
        return false;
    }
    for (const auto& [key, value] : values.items()) {
        if (value.is_null())
            data_.erase(key);  // saving nothing under a key forgets it
        else
            data_[key] = value;
    }
    return write();
}

bool Preferences::remove(const std::string& key) {
    if (data_.erase(key) == 0) return false;
    return write();
}

bool Preferences::write() const {
    const std::string text = data_.dump(2, ' ', false, Value::error_handler_t::replace) + "\n";
    if (writeFileAtomic(path_, text)) return true;
    logLine("preferences: not saved to " + path_ + "; values kept for this run");
    return false;
}

}  // namespace engine
