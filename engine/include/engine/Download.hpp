#pragma once
// Downloads of one address into one file, on the runtime's worker (engine/Worker.hpp). Each
// download writes a part file of its own beside the destination and renames it over the
// destination only once the whole answer has arrived, so two downloads to one name never mix
// and a reader never sees half a file. The result comes back on the frame loop.
//
// Only https with the peer's certificate and name checked, and plain http to a loopback
// address (the tests' own server), are fetched; an answer outside 200-299 is a failure, and so
// is one larger than the size cap or slower than the timeouts.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {

class Runtime;

struct DownloadSettings {
    std::uint64_t maxBytes = 64ull << 20;  // larger answers fail
    long connectTimeoutMs = 15000;
    long totalTimeoutMs = 300000;          // the whole transfer
    long stalledMs = 30000;                // no byte for this long: given up
};

struct DownloadResult {
    bool ok = false;
    std::string url;
    std::string file;    // the destination, written whole (on success only)
    long status = 0;     // the answer's status; 0 when there was none
    std::string error;   // why it failed
};

using DownloadDone = std::function<void(const DownloadResult&)>;

// Why an address would not be fetched, or nothing when it may be.
std::optional<std::string> refusedAddress(const std::string& url);

// Fetches `url` into the file `destination` (a full path in an existing folder). `done` runs
// on the frame loop, also for an address that is refused at once.
void download(Runtime& rt, const std::string& url, const std::string& destination, DownloadDone done,
              const DownloadSettings& settings = {});

}  // namespace engine
