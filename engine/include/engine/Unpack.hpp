#pragma once
// Unpacking a zip archive on the runtime's worker, made safe for archives from outside: only
// regular files (and folders) whose cleaned names lie under one folder are taken; an absolute
// name, a ".." anywhere, a link, a device or any other special entry, an encrypted entry, too
// many entries or too many bytes (counted while inflating, whatever the archive claims) refuse
// the whole archive. Everything is unpacked into a staging folder first and moved into place
// only when every entry has passed, so a refused archive changes nothing; the archive itself
// is never touched.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class Runtime;

struct UnpackLimits {
    std::size_t maxEntries = 4096;
    std::uint64_t maxBytes = 256ull << 20;  // all entries together, inflated
};

struct UnpackRequest {
    std::string archive;  // the zip file
    std::string into;     // the folder the archive's names are relative to
    std::string under;    // the one folder of `into` it may fill ("de/farm"): replaced whole
    UnpackLimits limits;
};

struct UnpackResult {
    bool ok = false;
    std::string archive;
    std::string error;  // why it was refused or failed
    int files = 0;      // regular files written
};

using UnpackDone = std::function<void(const UnpackResult&)>;

// Unpacks on the worker; `done` runs on the frame loop.
void unpack(Runtime& rt, const UnpackRequest& request, UnpackDone done);
// The same work now, on the calling thread (the worker's job).
UnpackResult unpackNow(const UnpackRequest& request, const std::atomic<bool>* stopping = nullptr);

}  // namespace engine
