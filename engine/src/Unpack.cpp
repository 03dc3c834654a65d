/*
 * Unpacks a zip archive so that the folder it fills is replaced only once the whole archive has
 * been read. Unpacker writes the entries to a staging folder within the destination, then moveIn()
 * swaps the result into place by renaming. Entry names, kinds, entry count and inflated size are
 * checked on the way, and the first refusal ends the run. Inner steps return an empty string for
 * success or the reason for failure, which run() turns into the result. unpackNow() does the work
 * on the calling thread; unpack() posts it to the worker.
 */
#include "engine/Unpack.hpp"

#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Worker.hpp"

namespace fs = std::filesystem;

namespace engine {
namespace {

struct ZipClose {
    // The archive is only read, so it is closed without writing anything back.
    void operator()(zip_t* z) const { zip_discard(z); }
};
struct ZipFileClose {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};
struct FileClose {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// The name's folders and file, with "" and "." dropped; nothing when it is absolute, holds a
// "..", a backslash or a NUL (a name that means something else elsewhere is no name here).
std::optional<std::vector<std::string>> cleanedSegments(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos)
        return std::nullopt;
    // "a//./b/" gives "a" and "b". A name such as "." gives an empty list, which is not a refusal,
    // so callers have to deal with it.
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The last part has no "/" after it: end becomes the size, and start then passes it and ends
    // the loop.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string part = name.substr(start, end - start);
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") parts.push_back(part);
        start = end + 1;
    }
    return parts;
}

// Compares whole segments, so "packs/ab" is not taken to lie in "packs/a" as it would be with
// plain text. An empty prefix matches any path.
bool startsWith(const std::vector<std::string>& path, const std::vector<std::string>& prefix) {
    if (path.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (path[i] != prefix[i]) return false;
    return true;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& p : parts) out += (out.empty() ? "" : "/") + p;
    return out;
}

enum class Kind { File, Folder, Other };

// What an entry holds, from the attributes its maker wrote; entries of systems without file
// types are files, or folders when their name ends in "/".
Kind kindOf(zip_t* z, zip_uint64_t index, const std::string& name) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    const bool isFolderName = !name.empty() && name.back() == '/';
    if (zip_file_get_external_attributes(z, index, 0, &system, &attributes) == 0 && system == ZIP_OPSYS_UNIX) {
        // Entries made on Unix keep their file mode in the upper 16 bits. If its type bits are 0,
        // the name decides.
        const mode_t mode = static_cast<mode_t>(attributes >> 16);
        if ((mode & S_IFMT) == 0) return isFolderName ? Kind::Folder : Kind::File;
        if (S_ISDIR(mode)) return Kind::Folder;
        if (S_ISREG(mode) && !isFolderName) return Kind::File;
        // Links, devices and the like end here, as does a regular file whose name ends in "/",
        // where mode and name disagree.
        return Kind::Other;
    }
    return isFolderName ? Kind::Folder : Kind::File;
}

// Serves for one run. It keeps a reference to the request, which must outlive it, and bytes_ adds
// up over all entries.
class Unpacker {
public:
    Unpacker(const UnpackRequest& r, const std::atomic<bool>* stopping) : r_(r), stopping_(stopping) {}

    UnpackResult run() {
        UnpackResult result;
        result.archive = r_.archive;
        const auto root = cleanedSegments(r_.under);
        // An empty root would make the destination itself the folder to replace.
        if (!root || root->empty()) return fail(result, "the folder to fill ('" + r_.under + "') is no folder name");
        root_ = *root;
        // The process id keeps two processes apart, the counter two runs within one process.
        // Staging lies under the same destination as the target, so the pack can be renamed rather
        // than copied.
        staging_ = fs::path(r_.into) / (".unpack-" + std::to_string(::getpid()) + "-" + std::to_string(++counter_));
        std::error_code ec;
        fs::create_directories(staging_, ec);
        if (ec) return fail(result, "cannot make " + staging_.string() + ": " + ec.message());
        std::string why = unpackAll(result.files);
        if (why.empty()) why = moveIn();
        // The staging folder is cleared after success and failure alike. A failure to clear it
        // does not change the result.
        fs::remove_all(staging_, ec);
        if (!why.empty()) {
            // Entries counted before the failure were not installed.
            result.files = 0;
            return fail(result, why);
        }
        result.ok = true;
        return result;
    }

private:
    static UnpackResult fail(UnpackResult r, const std::string& why) {
        r.ok = false;
        r.error = why;
        return r;
    }

    std::string unpackAll(int& files) {
        int zipError = 0;
        std::unique_ptr<zip_t, ZipClose> z(zip_open(r_.archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &zipError));
        if (!z) {
            zip_error_t e;
            zip_error_init_with_code(&e, zipError);
            std::string why = "cannot open the archive: " + std::string(zip_error_strerror(&e));
            zip_error_fini(&e);
            return why;
        }
        const zip_int64_t count = zip_get_num_entries(z.get(), 0);
        // The count is checked before any entry is written.
        if (count < 0 || static_cast<zip_uint64_t>(count) > r_.limits.maxEntries)
            return "the archive holds more than " + std::to_string(r_.limits.maxEntries) + " entries";
        for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
            // A stop request is noticed between entries; the entry in progress is completed first.
            if (stopping_ && *stopping_) return "stopped";
            std::string why = unpackEntry(z.get(), i, files);
            if (!why.empty()) return why;
        }
        return {};
    }

    std::string unpackEntry(zip_t* z, zip_uint64_t index, int& files) {
        // The name is taken as stored, without conversion, so the checks and the path on disk use
        // the same bytes. A null name becomes "", which cleanedSegments() refuses.
        const char* raw = zip_get_name(z, index, ZIP_FL_ENC_RAW);
        const std::string name = raw ? raw : "";
        const std::string said = "entry '" + name + "'";
        const auto parts = cleanedSegments(name);
        if (!parts) return said + " is absolute or climbs out";
        const Kind kind = kindOf(z, index, name);
        if (kind == Kind::Other) return said + " is a link or a special file";
        // With the root "packs/a", the folders "packs/", "packs/a/" and "packs/a/img/" pass, while
        // "packs/b/" is refused.
        if (kind == Kind::Folder) {
            // The pack's own folder and those above it may be listed; they make nothing.
            if (startsWith(root_, *parts) || startsWith(*parts, root_)) return makeFolder(*parts) ? "" : said + " cannot be made";
            return said + " lies outside " + joined(root_);
        }
        // A file has to lie below the root, not at it: a file named "packs/a" would take the place
        // of the folder itself.
        if (parts->size() <= root_.size() || !startsWith(*parts, root_)) return said + " lies outside " + joined(root_);
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z, index, 0, &st) != 0) return said + " cannot be read";
        // The encryption field means something only when its valid bit is set.
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) return said + " is encrypted";
        std::string why = inflate(z, index, *parts, said);
        if (why.empty()) ++files;
        return why;
    }

    bool makeFolder(const std::vector<std::string>& parts) {
        // A folder that already exists is no error, so entries may list it again or after its
        // files.
        std::error_code ec;
        fs::create_directories(staging_ / joined(parts), ec);
        return !ec;
    }

    std::string inflate(zip_t* z, zip_uint64_t index, const std::vector<std::string>& parts, const std::string& said) {
        const fs::path target = staging_ / joined(parts);
        std::error_code ec;
        // Archives need not list folders, or may list them after the files in them.
        fs::create_directories(target.parent_path(), ec);
        if (ec) return said + " cannot be made";
        std::unique_ptr<zip_file_t, ZipFileClose> in(zip_fopen_index(z, index, 0));
        if (!in) return said + " cannot be read: " + std::string(zip_strerror(z));
        // A second entry of the same name would replace the first: refuse it instead.
        if (fs::exists(target, ec)) return said + " is given twice";
        // The "x" makes opening fail when the file exists, so nothing is overwritten even if the
        // check above could not tell.
        std::unique_ptr<std::FILE, FileClose> out(std::fopen(target.c_str(), "wbx"));
        if (!out) return said + " cannot be written";
        char buffer[64 * 1024];
        for (;;) {
            const zip_int64_t n = zip_fread(in.get(), buffer, sizeof buffer);
            if (n < 0) return said + " is damaged: " + std::string(zip_file_strerror(in.get()));
            if (n == 0) break;
            // Counts the bytes that really come out, not the sizes the archive states, and before
            // they are written. With a limit of 100000, a first chunk of 65536 is written, and a
            // second full one makes 131072 and ends the run.
            bytes_ += static_cast<std::uint64_t>(n);
            if (bytes_ > r_.limits.maxBytes)
                return "the archive inflates to more than " + std::to_string(r_.limits.maxBytes) + " bytes";
            if (std::fwrite(buffer, 1, static_cast<std::size_t>(n), out.get()) != static_cast<std::size_t>(n))
                return said + " cannot be written";
        }
        // Buffered data may fail to reach the disk only now. The closing helper ignores the result
        // of fclose, so this is where such an error is noticed.
        if (std::fflush(out.get()) != 0) return said + " cannot be written";
        return {};
    }

    // The staged pack replaces the one in place (or takes its place when there is none).
    std::string moveIn() {
        const fs::path staged = staging_ / joined(root_);
        const fs::path target = fs::path(r_.into) / joined(root_);
        std::error_code ec;
        // An archive with no entry in the root stages no folder, and the rename below needs one to
        // move.
        if (!fs::is_directory(staged, ec)) fs::create_directories(staged, ec);
        fs::create_directories(target.parent_path(), ec);
        // The old pack waits beside the staging folder, not in it, so that clearing the staging
        // folder cannot delete it.
        const fs::path old = staging_.string() + "-old";
        const bool hadOne = fs::exists(target, ec);
        // A folder cannot be renamed onto one that has content, so the old pack has to leave
        // first.
        if (hadOne) fs::rename(target, old, ec);
        if (ec) return "cannot move the old " + target.string() + " aside: " + ec.message();
        fs::rename(staged, target, ec);
        if (ec) {
            std::error_code back;
            // The old pack goes back to its place, and the error reported is still that of the
            // failed move, since this step has its own error code.
            if (hadOne) fs::rename(old, target, back);
            return "cannot move the pack into " + target.string() + ": " + ec.message();
        }
        // The new pack is in place by now, so failing to delete the old one is not reported.
        if (hadOne) fs::remove_all(old, ec);
        return {};
    }

    const UnpackRequest& r_;
    const std::atomic<bool>* stopping_;
    std::vector<std::string> root_;
    fs::path staging_;
    std::uint64_t bytes_ = 0;
    // Atomic because several unpacks may run on different threads at once.
    static inline std::atomic<unsigned> counter_{0};
};

}  // namespace

UnpackResult unpackNow(const UnpackRequest& request, const std::atomic<bool>* stopping) {
    return Unpacker(request, stopping).run();
}

void unpack(Runtime& rt, const UnpackRequest& request, UnpackDone done) {
    // Request and callback are copied into the job, so the caller's own may go away before it
    // runs. The job returns a closure holding the result, and done is called there, not in the job
    // itself.
    worker(rt).post([request, done](const std::atomic<bool>& stopping) -> Worker::Deliver {
        UnpackResult r = unpackNow(request, &stopping);
        return [r = std::move(r), done] {
            if (done) done(r);
        };
    });
}

}  // namespace engine
