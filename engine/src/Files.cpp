// Files by name in the app's folders. Plain POSIX calls, because they tell a read error from
// the end of a file, which streams do not.
#include "engine/Files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/Log.hpp"

namespace engine {
namespace fs = std::filesystem;

// The names go into the log messages below. Temp breaks out to the last return, so a value outside
// the enumerators also yields a string instead of running off the end.
const char* folderName(FileFolder folder) {
    switch (folder) {
        case FileFolder::Resource: return "resource";
        case FileFolder::Data: return "data";
        case FileFolder::Temp: break;
    }
    return "temporary";
}

namespace {

constexpr std::size_t kChunk = 64 * 1024;

// Closes a descriptor when it goes out of scope.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int d) : fd(d) {}
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    // Closes early so that the caller sees the result, as a file system may report a failed write
    // only at close. The field is reset first, so the destructor cannot close the same number
    // again after it may have been given to another file.
    bool closeNow() {
        const int d = fd;
        fd = -1;
        return ::close(d) == 0;
    }
};

// stat follows symbolic links, so a link to a folder counts as one. A path that is missing or
// cannot be examined gives false.
bool isFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The whole contents of an open file; false on a read error.
bool readAll(int fd, std::string& out) {
    char buffer[kChunk];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal arrived before any byte was read. That is not an error of the file, so the read
        // is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        out.append(buffer, static_cast<std::size_t>(n));
    }
}

// Writes `bytes`, stopping as a full disk would once `limit` bytes are written.
bool writeAll(int fd, const std::string& bytes, std::optional<std::size_t> limit) {
    // A write may take fewer bytes than asked, so `done` advances by what was really written. With
    // 200000 bytes and a limit of 100000, the writes ask for 65536 and then 34464, and the next
    // round returns false. A content of exactly `limit` bytes succeeds, because the loop ends
    // before the limit is tested again.
    std::size_t done = 0;
    while (done < bytes.size()) {
        std::size_t want = std::min(kChunk, bytes.size() - done);
        if (limit) {
            if (done >= *limit) return false;
            want = std::min(want, *limit - done);
        }
        const ssize_t n = ::write(fd, bytes.data() + done, want);
        if (n < 0 && errno == EINTR) continue;
        // Zero counts as failure too, otherwise a write that makes no progress would loop forever.
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A name beside `path` that no other copy, in this process or another, is writing.
std::string partNameFor(const std::string& path) {
    // The process id keeps processes apart and the atomic counter keeps threads and successive
    // copies apart. Staying beside the target keeps the later rename within one folder.
    static std::atomic<unsigned> counter{0};
    return path + ".part-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

}  // namespace

const std::string& Files::folderPath(FileFolder folder) const {
    switch (folder) {
        case FileFolder::Resource: return system_.folders.resource;
        case FileFolder::Data: return system_.folders.data;
        case FileFolder::Temp: break;
    }
    return system_.folders.temp;
}

std::optional<std::string> Files::pathOf(const std::string& name, FileFolder folder) const {
    auto path = System::confine(folderPath(folder), name);
    if (!path) logLine(std::string("files: the name '") + name + "' would leave the " + folderName(folder) + " folder");
    return path;
}

std::optional<std::string> Files::writablePathOf(const std::string& name, FileFolder folder, const char* what) const {
    // Every method here that changes a folder gets its path through this check. `what` completes
    // the log sentence, so it has to read well after "cannot".
    if (folder == FileFolder::Resource) {
        logLine(std::string("files: cannot ") + what + " '" + name + "' in the resource folder, which is only read");
        return std::nullopt;
    }
    return pathOf(name, folder);
}

bool Files::exists(const std::string& name, FileFolder folder) const {
    const auto path = pathOf(name, folder);
    // Opening a folder read-only succeeds, so folders are ruled out first. What remains is a test
    // of whether the file can be opened for reading, not merely whether it is there.
    if (!path || isFolder(*path)) return false;
    const Descriptor file(::open(path->c_str(), O_RDONLY | O_CLOEXEC));
    return file.fd >= 0;
}

CopyOutcome Files::copy(const std::string& sourceName, FileFolder sourceFolder, const std::string& destinationName,
                        FileFolder destinationFolder) const {
    const auto from = pathOf(sourceName, sourceFolder);
    const auto to = writablePathOf(destinationName, destinationFolder, "copy to");
    if (!from || !to) return CopyOutcome::Refused;
    // The source is opened before the part file is created, so a missing source leaves nothing to
    // tidy up.
    Descriptor source(::open(from->c_str(), O_RDONLY | O_CLOEXEC));
    if (source.fd < 0) return CopyOutcome::SourceUnreadable;
    const std::string part = partNameFor(*to);
    Descriptor written(::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (written.fd < 0) return CopyOutcome::DestinationUnopened;
    std::string bytes;
    CopyOutcome outcome = CopyOutcome::Copied;
    if (!readAll(source.fd, bytes)) outcome = CopyOutcome::ReadFailed;
    else if (!writeAll(written.fd, bytes, failWritesAfter) || ::fsync(written.fd) != 0 || !written.closeNow() ||
             std::rename(part.c_str(), to->c_str()) != 0)
        outcome = CopyOutcome::WriteFailed;
    if (outcome != CopyOutcome::Copied) ::unlink(part.c_str());
    return outcome;
}

bool Files::remove(const std::string& name, FileFolder folder) const {
    const auto path = writablePathOf(name, folder, "remove");
    if (!path) return false;
    if (::unlink(path->c_str()) == 0) return true;
    // A file that was not there gives false as well, but without a log line.
    if (errno != ENOENT) logLine("files: cannot remove " + *path + ": " + std::strerror(errno));
    return false;
}

bool Files::makeFolder(const std::string& name, FileFolder folder) const {
    const auto path = writablePathOf(name, folder, "make the folder");
    if (!path) return false;
    std::error_code ec;
    fs::create_directories(*path, ec);
    // Success is judged by what is on disk, since create_directories also returns false when the
    // folder already existed. Missing parents are made along the way.
    if (isFolder(*path)) return true;
    logLine("files: cannot make the folder " + *path + (ec ? ": " + ec.message() : std::string(": a file is in its place")));
    return false;
}

}  // namespace engine
