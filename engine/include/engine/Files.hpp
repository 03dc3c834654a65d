#pragma once
// Whole files by name in one of the app's folders: whether a file can be read, copying one,
// removing one, making a folder. Every name goes through System::confine, so none leaves its
// folder ("/L/x" is "L/x" inside it). The resource folder is only read: copies, removals and new
// folders go to the data or the temporary folder.
//
// A copy never leaves a half-written destination: it writes a temporary file beside it and
// renames that over the destination once every byte is written; on any failure the temporary
// file is removed and the destination is as it was.
#include <cstddef>
#include <optional>
#include <string>

#include "engine/System.hpp"

namespace engine {

enum class FileFolder { Resource, Data, Temp };
const char* folderName(FileFolder folder);

enum class CopyOutcome {
    Copied,
    Refused,              // a name that leaves its folder, or a destination in the resource folder
    SourceUnreadable,     // the source does not open for reading
    DestinationUnopened,  // the file beside the destination does not open for writing
    ReadFailed,           // the source opened but could not be read (a folder, a device error)
    WriteFailed,          // a write or the final rename failed
};

class Files {
public:
    explicit Files(const System& system) : system_(system) {}

    // The path of a name in a folder; nothing (and one log line) when the name is refused.
    std::optional<std::string> pathOf(const std::string& name, FileFolder folder) const;
    // True when the name is a file (not a folder) that opens for reading.
    bool exists(const std::string& name, FileFolder folder = FileFolder::Resource) const;
    // Copies a whole file, byte for byte, replacing the destination. Says nothing itself apart
    // from refused names: the caller knows what a failure means to it.
    CopyOutcome copy(const std::string& sourceName, FileFolder sourceFolder, const std::string& destinationName,
                     FileFolder destinationFolder) const;
    // Removes a file; false when there was none (quietly) or it could not go (one log line).
    bool remove(const std::string& name, FileFolder folder = FileFolder::Temp) const;
    // Makes a folder and its parents; true when it is there afterwards.
    bool makeFolder(const std::string& name, FileFolder folder = FileFolder::Temp) const;

    // A fault for tests: copies write this many bytes and then fail, as a full disk would.
    // (Tests run as root in CI, where file modes make no write fail.)
    std::optional<std::size_t> failWritesAfter;

private:
    const std::string& folderPath(FileFolder folder) const;
    std::optional<std::string> writablePathOf(const std::string& name, FileFolder folder, const char* what) const;
    const System& system_;
};

}  // namespace engine
